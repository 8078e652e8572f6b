// Builds a small clamp in the bundled in-memory host, and exports it under each application protocol.
//
//     clamp [output folder]

#include <filesystem>
#include <iostream>

#include "corvane/events.h"
#include "host/model.h"
#include "host/shapes.h"
#include "step_consumer.h"

namespace {

using corvane::Matrix3d;
using corvane::STEPConsumerOptions;
using Protocol = STEPConsumerOptions::ApplicationProtocalEnum;

host::Model MakeClamp() {
    host::Model model(u"Clamp");
    const host::Style& grey = model.AddStyle({0.6, 0.6, 0.6});
    const host::Style& brass = model.AddStyle({0.71, 0.65, 0.26});

    host::Part& plate = model.AddPart(u"Plate");
    const host::Hole leftHole{.x = 15, .y = 25, .diameter = 8};
    const host::Hole rightHole{.x = 65, .y = 25, .diameter = 8};
    plate.Add(u"Plate", host::Plate({0, 0, 0}, {80, 50, 10}, {leftHole, rightHole})).styles = {grey.id};

    host::Part& pin = model.AddPart(u"Pin");
    pin.Add(u"Pin", host::Cylinder({0, 0, 0}, /*diameter=*/8, /*height=*/30)).styles = {brass.id};

    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(plate).name = u"Plate";
    clamp.Place(pin, Matrix3d::Translation({15, 25, 0})).name = u"Left pin";
    clamp.Place(pin, Matrix3d::Translation({65, 25, 0})).name = u"Right pin";
    return model;
}

/// Warnings and failures reach a host as events, never as return values.
struct ProblemPrinter : corvane::EventListener {
    bool sawProblem = false;

    void OnEvent(const corvane::Event& event) override {
        if (const auto* problem = dynamic_cast<const corvane::ExceptionEvent*>(&event)) {
            std::cerr << problem->Exception().Message().Str() << '\n';
            sawProblem = true;
        }
    }
};

bool Export(const host::Model& model, const std::filesystem::path& path, Protocol protocol) {
    STEPConsumerOptions options;
    options.SetApplicationProtocal(protocol);
    options.SetDescription(u"A plate and two pins");
    options.SetWantSemanticPMI(true);
    options.SetWantCompression(path.extension() == ".stpz");

    ProblemPrinter printer;
    corvane::EventManager events;
    events.AddListener(printer);

    corvane::STEPConsumer consumer(path.u16string(), &options);
    model.Stream(consumer, &events);
    if (printer.sawProblem) return false;
    std::cout << "wrote " << path.string() << " (" << std::filesystem::file_size(path) << " bytes)\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "out";
    std::filesystem::create_directories(folder);

    const host::Model clamp = MakeClamp();
    const bool written = Export(clamp, folder / "clamp-ap203.stp", Protocol::kAP203e2) &&
                         Export(clamp, folder / "clamp-ap214.stp", Protocol::kAP214) &&
                         Export(clamp, folder / "clamp-ap242.stp", Protocol::kAP242) &&
                         Export(clamp, folder / "clamp-ap242.stpz", Protocol::kAP242);
    return written ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
