// Streams an Open CASCADE shape through the plug-in, and prints what the export alone cost: its time, and how far it
// raised the peak of resident memory. Linux only.
//
//     stream_brep IN.brep OUT.stp

#include <Standard_Failure.hxx>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "corvane/events.h"
#include "step_consumer.h"
#include "tests/interop/peak_memory.h"
#include "tests/interop/shape_adapter.h"

namespace {

using interop::PeakResidentBytes;
using interop::ResetPeak;

// Problems reach this program as events, so the listener decides which of them count as failure.
// Each exception event is printed to standard error, and only a FileException sets the flag; after
// another kind of problem the run still reports its figures and succeeds.
struct ProblemPrinter : corvane::EventListener {
    bool fileFailed = false;

    void OnEvent(const corvane::Event& event) override {
        const auto* problem = dynamic_cast<const corvane::ExceptionEvent*>(&event);
        if (problem == nullptr) return;
        std::cerr << problem->Exception().Message().Str() << '\n';
        if (dynamic_cast<const corvane::FileException*>(&problem->Exception()) != nullptr) fileFailed = true;
    }
};

bool Stream(const host::Model& model, const std::filesystem::path& path) {
    ProblemPrinter printer;
    corvane::EventManager events;
    events.AddListener(printer);
    corvane::STEPConsumerOptions options;
    corvane::STEPConsumer consumer(path.u16string(), &options);

    // The model and the consumer exist before this point, so reading them in or setting them up
    // adds nothing to the figures. The reset has to come before the first reading, or an earlier,
    // higher peak would hide the growth.
    ResetPeak();
    const std::int64_t peakBefore = PeakResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    model.Stream(consumer, &events);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    const std::int64_t growth = PeakResidentBytes() - peakBefore;

    // Without a written file the figures mean nothing, so no JSON is printed and main returns 1.
    if (printer.fileFailed) return false;
    std::cout << "{\"seconds\": " << time.count() << ", \"bytes\": " << growth << "}\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: stream_brep IN.brep OUT.stp\n";
        return 2;
    }
    const std::filesystem::path input = argv[1];
    // The stem becomes the part's name, so parts/gear.brep gives "gear".
    const host::Model model = interop::AdaptShape(interop::ReadBrep(input), input.stem().u16string());
    return Stream(model, argv[2]) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
} catch (const Standard_Failure& failure) {
    std::cerr << failure << '\n';
    return 1;
}
