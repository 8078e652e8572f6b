// Builds a small clamp in the bundled in-memory host, and exports it under each application protocol.
//
//     clamp [output folder]

#include <filesystem>
#include <iostream>
#include <vector>

#include "corvane/events.h"
#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"
#include "corvane/values.h"
#include "host/callouts.h"
#include "host/curves.h"
#include "host/model.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "step_consumer.h"

namespace {

namespace pmi = corvane::PMI3DAExtensionData;
using corvane::Matrix3d;
using corvane::Position;
using corvane::STEPConsumerOptions;
using Protocol = STEPConsumerOptions::ApplicationProtocalEnum;

pmi::Measure Millimetres(double value) {
    return {value, corvane::UnitTypeEnum::kMillimetre};
}

/// A callout is what a viewer draws: here a frame of 16 x 6 and its leader, in an upright plane that faces the front.
host::Callout& AddCallout(host::Part& part, const host::Style& ink, const corvane::UTF16String& name, Position center,
                          const std::vector<Position>& leader) {
    // These are half extents. For Datum A, centred at {40, 25, -11}, the frame runs from {32, 25,
    // -14} to {48, 25, -8}, and its leader ends on the upper edge at z = -8.
    const corvane::Vector right{8, 0, 0};
    const corvane::Vector up{0, 0, 3};
    const Position corner = center - right - up;
    // The first corner is repeated to close the line, so five points draw four sides.
    const host::PolyLineData frame({corner, center + right - up, center + right + up, center - right + up, corner});

    host::Callout& callout = part.Add(name, host::Callout());
    // The normal points along negative y, towards the camera that MakeClamp puts at y = -100.
    callout.AddPlane(host::WorkPlane(center, /*normal=*/{0, -1, 0}, /*x=*/{1, 0, 0}));
    callout.AddElement(host::Curve{frame}, host::Curve{host::PolyLineData(leader)}).styles = {ink.id};
    return callout;
}

/// Each callout carries its meaning as PMI objects. They refer to each other by id, and to faces through shape aspects.
void Annotate(host::Part& plate, host::Body& body, const host::Style& ink) {
    // The first argument is the id by which other objects refer to this one, so the spelling must
    // match exactly. "bottom face" is used again by the datum and by the note.
    host::AddPMI(body, pmi::DatumFeature("bottom face", {host::Target(body, "bottom")}));
    host::AddPMI(body, pmi::ShapeAspect("top face", {host::Target(body, "top")}));
    // Holes are numbered in the order in which MakeClamp lists them for the plate, so hole0 is the
    // one at x = 15. Reordering that list would attach the PMI to the wrong holes.
    host::AddPMI(body, pmi::ShapeAspect("left hole", {host::Target(body, "hole0")}));
    host::AddPMI(body, pmi::ShapeAspect("right hole", {host::Target(body, "hole1")}));

    host::AddPMI(AddCallout(plate, ink, u"Datum A", {40, 25, -11}, {{40, 25, 0}, {40, 25, -8}}),
                 pmi::Datum("datum A", "A", "bottom face"));

    // The leader starts on the top face at z = 10 and ends at the lower edge of the frame, 23 - 3
    // = 20.
    host::AddPMI(AddCallout(plate, ink, u"Flatness", {40, 25, 23}, {{40, 25, 10}, {40, 25, 20}}),
                 pmi::FlatnessTolerance("flatness", "top face", Millimetres(0.05)));

    // The lower deviation comes first. Around a diameter of 8 it allows 7.9 to 8.1.
    const pmi::PlusMinusTolerance plusMinus(Millimetres(-0.1), Millimetres(0.1));
    pmi::DimensionalSize diameter("diameter", "left hole", {Millimetres(8), plusMinus});
    diameter.SetDimensionalSizeSubtype(pmi::DimensionalSize::DimensionalSizeSubtypeEnum::kDiameter);
    // The leader starts at the rim of the left hole, 15 - 4 = 11, and ends at the lower right
    // corner of the frame, where x = -5 + 8 = 3 and z = 23 - 3 = 20.
    host::AddPMI(AddCallout(plate, ink, u"Diameter", {-5, 25, 23}, {{11, 25, 10}, {3, 25, 20}}), diameter);

    // The reference is the id of the datum object, not its letter or the face that it stands on.
    pmi::PositionTolerance position("position", "right hole", Millimetres(0.2), {"datum A"});
    position.SetToleranceZoneForm(pmi::GeometricTolerance::ToleranceZoneFormTypeEnum::kCylindricalOrCircular);
    host::AddPMI(AddCallout(plate, ink, u"Position", {85, 25, 23}, {{69, 25, 10}, {77, 25, 20}}), position);

    // Runs down from one hole axis, along the lower edge of the frame at z = -25, and up to the
    // other axis. The axes are 65 - 15 = 50 apart. That number is typed in below, so moving a hole
    // means changing it too.
    const std::vector<Position> betweenAxes{{15, 25, 0}, {15, 25, -25}, {65, 25, -25}, {65, 25, 0}};
    host::AddPMI(AddCallout(plate, ink, u"Distance", {40, 25, -22}, betweenAxes),
                 pmi::DimensionalLocation("distance", "left hole", "right hole", Millimetres(50)));

    host::AddPMI(AddCallout(plate, ink, u"Note", {85, 25, -11}, {{73, 25, 0}, {77, 25, -8}}),
                 pmi::SimpleNote("note", "bottom face", u"Do not paint this face"));
}

host::Model MakeClamp() {
    host::Model model(u"Clamp");
    // References to styles, parts and bodies are used after more objects have been added, so the
    // model must keep its objects in place as it grows.
    const host::Style& grey = model.AddStyle({0.6, 0.6, 0.6});
    const host::Style& brass = model.AddStyle({0.71, 0.65, 0.26});
    const host::Style& red = model.AddStyle({1.0, 0.0, 0.0});
    const host::Style& black = model.AddStyle({0.0, 0.0, 0.0});

    host::Part& plate = model.AddPart(u"Plate");
    const host::Hole leftHole{.x = 15, .y = 25, .diameter = 8};
    const host::Hole rightHole{.x = 65, .y = 25, .diameter = 8};
    host::Body& plateBody = plate.Add(u"Plate", host::Plate({0, 0, 0}, {80, 50, 10}, {leftHole, rightHole}));
    plateBody.styles = {grey.id};
    plate.SetMaterial(u"Steel", /*density=*/7850, u"kg/m^3");
    model.AddProperty(plate, u"Finish", corvane::ValueWString(u"Ground on both sides"));
    Annotate(plate, plateBody, black);

    host::Camera front;
    front.name = u"Front";
    // Stands at the middle of the 80 wide plate and looks along positive y, square onto the
    // callout planes.
    front.position = {40, -100, 0};
    front.direction = {0, 1, 0};
    front.up = {0, 0, 1};
    front.aspectRatio = 1.5;
    model.AddView(plate, u"Front", front).active = true;

    host::Part& pin = model.AddPart(u"Pin");
    host::Body& pinBody = pin.Add(u"Pin", host::Cylinder({0, 0, 0}, /*diameter=*/8, /*height=*/30));
    pinBody.styles = {brass.id};

    // Two bodies are enough for three occurrences, because both pins are placements of the same
    // part.
    model.AddLayer(u"Machined", /*number=*/1, {plateBody.id, pinBody.id});

    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    clamp.Place(plate).name = u"Plate";
    // The pin is modelled at the origin, so the translations repeat the hole centres, {15, 25} and
    // {65, 25}. A hole that moves needs its translation changed as well.
    clamp.Place(pin, Matrix3d::Translation({15, 25, 0})).name = u"Left pin";
    host::Instance& rightPin = clamp.Place(pin, Matrix3d::Translation({65, 25, 0}));
    rightPin.name = u"Right pin";
    // The path names a single occurrence, so only the right pin turns red. The left one shares the
    // same body and stays brass.
    clamp.OverrideStyles(/*path=*/{rightPin.id}, {red.id});
    return model;
}

/// Warnings and failures reach a host as events, never as return values.
struct ProblemPrinter : corvane::EventListener {
    bool sawProblem = false;

    void OnEvent(const corvane::Event& event) override {
        // The cast gives null for other kinds of event, which are passed over.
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
    // The extension decides, and the comparison is case-sensitive: clamp-ap242.stpz is compressed,
    // clamp-ap242.stp is not.
    options.SetWantCompression(path.extension() == ".stpz");

    // Declared before the event manager, so it is destroyed after the manager that it is
    // registered with.
    ProblemPrinter printer;
    corvane::EventManager events;
    events.AddListener(printer);

    corvane::STEPConsumer consumer(path.u16string(), &options);
    model.Stream(consumer, &events);
    // Even a warning counts as failure here. The return also comes before file_size, which throws
    // if there is no file.
    if (printer.sawProblem) return false;
    std::cout << "wrote " << path.string() << " (" << std::filesystem::file_size(path) << " bytes)\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) try {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "out";
    // A folder that already exists is no error. Other failures throw, and the handler of this
    // function turns them into exit code 1.
    std::filesystem::create_directories(folder);

    const host::Model clamp = MakeClamp();
    // The chain stops at the first failure: if the AP214 export fails, neither AP242 file is
    // attempted.
    const bool written = Export(clamp, folder / "clamp-ap203.stp", Protocol::kAP203e2) &&
                         Export(clamp, folder / "clamp-ap214.stp", Protocol::kAP214) &&
                         Export(clamp, folder / "clamp-ap242.stp", Protocol::kAP242) &&
                         Export(clamp, folder / "clamp-ap242.stpz", Protocol::kAP242);
    return written ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
