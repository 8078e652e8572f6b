#include <gmock/gmock.h>

#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/shapes.h"
#include "tests/support/export.h"
#include "tests/support/output.h"
#include "tests/support/presentation_rules.h"
#include "tests/support/stream_script.h"
#include "tests/support/styles.h"

namespace {

using namespace support;
using corvane::Color;
using corvane::UTF8String;
using testing::ElementsAreArray;

/// A model whose presentation the file holds, and what of it breaks the presentation's rules under every protocol,
/// each cause once: only departures that the writer keeps on purpose.
struct PresentationInput {
    const char* name;
    std::function<void(host::Model&)> build;
    std::vector<std::string> causes;
    bool nullStyle = true;
    /// Views are written for AP242 alone.
    std::vector<Protocol> protocols = {std::begin(kProtocols), std::end(kProtocols)};
};

void PrintTo(const PresentationInput& input, std::ostream* out) {
    *out << input.name;
}

constexpr Color kTeal{0.1, 0.5, 0.6};
constexpr Color kOrange{0.9, 0.4, 0.2};

host::Curve& AddLine(host::Part& part) {
    return part.Add(u"Edge", host::Curve{host::StraightData::Between({0, 0, 0}, {10, 0, 0})});
}

/// A part with a box that wears the style, placed by an assembly.
host::Body& PlacedBox(host::Model& model, const UTF8String& styleId) {
    host::Part& part = model.AddPart(u"Block");
    host::Body& box = part.Add(host::Box({0, 0, 0}, {2, 2, 2}));
    box.styles = {styleId};
    model.AddAssembly(u"Shelf").Place(part, corvane::Matrix3d::Translation({0, 0, 100}));
    return box;
}

const char* const kNullStyle = "NULL_STYLE in a style assignment";
const char* const kNoWidth = "a curve style without a positive width";

const PresentationInput kInputs[] = {
    {"APaintedBodyWithAPaintedFace",
     [](host::Model& model) {
         host::Body& box = PlacedBox(model, model.AddStyle(kTeal).id);
         box.subEntityStyles.SetStyles("top", {model.AddStyle(kOrange).id});
     },
     {}},
    {"ATransparentBody",
     [](host::Model& model) {
         host::Style& glass = model.AddStyle(kTeal);
         glass.opacity = 0.4;
         PlacedBox(model, glass.id);
     },
     {"SURFACE_STYLE_RENDERING_WITH_PROPERTIES in a side style"}},
    {"ACurveWithAColourAFontAndAWidth",
     [](host::Model& model) {
         AddLine(model.AddPart(u"Wire")).styles = {LineStyle(model, kTeal, corvane::LineFontEnum::kDashed, 0.35).id};
     },
     {}},
    // A width of 0 stands for the viewer's default line, and is left out.
    {"ACurveWithAWidthOf0",
     [](host::Model& model) {
         AddLine(model.AddPart(u"Wire")).styles = {LineStyle(model, kTeal, corvane::LineFontEnum::kChain, 0).id};
     },
     {kNoWidth}},
    {"ACurveWithAWidthAlone",
     [](host::Model& model) {
         AddLine(model.AddPart(u"Wire")).styles = {LineStyle(model, std::nullopt, std::nullopt, 0.5).id};
     },
     {"a curve style without a colour", "a curve style without a font"}},
    // A colour alone is a surface style, which a curve wears as it is.
    {"ACurveWithAColourAlone",
     [](host::Model& model) { AddLine(model.AddPart(u"Wire")).styles = {model.AddStyle(kOrange).id}; },
     {}},
    // Points take no styles; a curve wears a marker style as its point style.
    {"AMarkerWithItsSizeAndAColour",
     [](host::Model& model) { AddLine(model.AddPart(u"Wire")).styles = {MarkerStyle(model, kTeal, 2).id}; },
     {}},
    {"AMarkerAlone",
     [](host::Model& model) {
         AddLine(model.AddPart(u"Wire")).styles = {MarkerStyle(model, std::nullopt, std::nullopt).id};
     },
     {"a point style without a positive size", "a point style without a colour"}},
    {"AHiddenBody",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Block");
         part.Add(host::Box({0, 0, 0}, {2, 2, 2})).visible = false;
     },
     {kNullStyle}},
    // Its assignment holds no style, which the rule admits and the header notes.
    {"AHiddenBodyWithoutTheNullStyle",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Block");
         part.Add(host::Box({0, 0, 0}, {2, 2, 2})).visible = false;
     },
     {},
     false},
    // The root's styled map that an override overrides has the null style.
    {"AnOverrideOfAnOccurrence",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Block");
         part.Add(host::Box({0, 0, 0}, {2, 2, 2}));
         model.AddAssembly(u"Shelf").Place(part).styles = {model.AddStyle(kOrange).id};
     },
     {kNullStyle}},
    {"AHiddenOccurrence",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Block");
         part.Add(host::Box({0, 0, 0}, {2, 2, 2}));
         model.AddAssembly(u"Shelf").Place(part).visible = false;
     },
     {kNullStyle}},
    {"AViewThatRestylesABody",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Block");
         const UTF8String box = part.Add(host::Box({0, 0, 0}, {2, 2, 2})).id;
         host::View& view = model.AddView(part, u"Front");
         view.overrides.push_back({{box}, true, {model.AddStyle(kOrange).id}});
     },
     {kNullStyle},
     true,
     {Protocol::kAP242}},
};

class PresentationRules : public testing::TestWithParam<PresentationInput> {};

TEST_P(PresentationRules, AreKeptButForKnownDepartures) {
    const PresentationInput& input = GetParam();
    host::Model model;
    input.build(model);
    for (const Protocol protocol : input.protocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        Options options(protocol);
        options.SetWantNullStyle(input.nullStyle);
        const Exported out = Export(model, options);
        EXPECT_THAT(out.warnings, testing::IsEmpty());
        std::vector<std::string> causes;
        for (const RuleFinding& finding : PresentationRuleFindings(out.file)) {
            EXPECT_THAT(KnownDeparture(finding.cause), testing::Not(testing::IsEmpty()))
                << "#" << finding.instance << " breaks " << finding.rule << ": " << finding.cause;
            if (std::ranges::find(causes, finding.cause) == causes.end()) causes.push_back(finding.cause);
        }
        EXPECT_THAT(causes, testing::UnorderedElementsAreArray(input.causes));
    }
}

INSTANTIATE_TEST_SUITE_P(Streams, PresentationRules, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

// A surface of revolution is the one user of an axis placement; its dimension is that of the shape's context.
TEST(PresentationRules, AnAxisOfRevolutionIsIn3D) {
    for (const Protocol protocol : kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const std::filesystem::path path = OutputPath();
        script::Settings settings;
        settings.protocol = protocol;
        const script::Outcome outcome = script::Play(
            script::Parse("begin flags=3 | file f ids=p kind=15 flags=1 | part p ids=b flags=1 | body b kind=11 | "
                          "end p | end f"),
            settings, path.string());
        EXPECT_THAT(outcome.warnings, testing::IsEmpty());
        const StepFile file(path);
        EXPECT_EQ(file.Count("AXIS1_PLACEMENT"), 1U);
        EXPECT_THAT(PresentationRuleFindings(file), testing::IsEmpty());
    }
}

}  // namespace
