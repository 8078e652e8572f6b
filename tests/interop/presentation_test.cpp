#include <gmock/gmock.h>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/shapes.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"
#include "tests/support/presentation_rules.h"
#include "tests/support/styles.h"

namespace interop {
namespace {

using corvane::Color;
using corvane::Position;
using support::LineStyle;
using support::MarkerStyle;
using testing::DoubleNear;
using testing::Eq;
using testing::Field;
using testing::Matcher;

/// What a viewer shows of a solid or a curve's edge at a position.
struct Shown {
    Position at;
    std::optional<Color> color;
    double alpha = 1;
    std::optional<Color> curveColor;
    bool visible = true;
};

/// A model whose presentation holds a form that breaks a rule of the presentation on purpose
/// (tests/accepted-rules.txt), and what Open CASCADE shows of it.
struct PresentationRow {
    const char* name;
    std::function<void(host::Model&)> build;
    /// What the file holds against the rules (tests/support/presentation_rules.h), each cause once.
    std::vector<std::string> departures;
    std::vector<Shown> solids;
    std::vector<Shown> edges;
};

void PrintTo(const PresentationRow& row, std::ostream* out) {
    *out << row.name;
}

constexpr Color kTeal{0.1, 0.5, 0.6};
constexpr Color kOrange{0.9, 0.4, 0.2};

const char* const kNullStyle = "NULL_STYLE in a style assignment";
const char* const kNoWidth = "a curve style without a positive width";

Position CenterOf(const TopoDS_Shape& shape) {
    GProp_GProps properties;
    if (shape.ShapeType() == TopAbs_EDGE) {
        BRepGProp::LinearProperties(shape, properties);
    } else {
        BRepGProp::VolumeProperties(shape, properties);
    }
    const gp_Pnt center = properties.CentreOfMass();
    return {center.X(), center.Y(), center.Z()};
}

Matcher<std::optional<Color>> IsColorOrNone(const std::optional<Color>& expected) {
    if (expected) return IsColor(*expected);
    return Eq(std::nullopt);
}

/// The shapes at the positions, each once, with what a viewer shows of them. Edges that a solid shares count once.
void ExpectShown(const std::vector<ColoredShape>& found, const std::vector<Shown>& expected) {
    for (const Shown& shown : expected) {
        SCOPED_TRACE(testing::PrintToString(shown.at.x) + ", " + testing::PrintToString(shown.at.y) + ", " +
                     testing::PrintToString(shown.at.z));
        std::vector<const ColoredShape*> there;
        for (const ColoredShape& shape : found) {
            const bool same =
                std::ranges::any_of(there, [&](const ColoredShape* seen) { return seen->shape.IsSame(shape.shape); });
            if (!same && testing::Value(CenterOf(shape.shape), IsAt(shown.at))) there.push_back(&shape);
        }
        ASSERT_EQ(there.size(), 1U);
        EXPECT_THAT(*there.front(),
                    testing::AllOf(Field("color", &ColoredShape::color, IsColorOrNone(shown.color)),
                                   Field("alpha", &ColoredShape::alpha, DoubleNear(shown.alpha, 1e-6)),
                                   Field("curveColor", &ColoredShape::curveColor, IsColorOrNone(shown.curveColor)),
                                   Field("visible", &ColoredShape::visible, shown.visible)));
    }
}

/// A line from the origin to (10, 0, 0) that wears the style.
void StyledLine(host::Model& model, const host::Style& style) {
    model.AddPart(u"Wire").Add(u"Edge", host::Curve{host::StraightData::Between({0, 0, 0}, {10, 0, 0})}).styles = {
        style.id};
}

/// A teal block of 2 mm placed twice by an assembly, 10 mm apart; the second instance is given back.
host::Instance& TwoPlacedBlocks(host::Model& model) {
    host::Part& part = model.AddPart(u"Block");
    part.Add(host::Box({0, 0, 0}, {2, 2, 2})).styles = {model.AddStyle(kTeal).id};
    host::Assembly& shelf = model.AddAssembly(u"Shelf");
    shelf.Place(part);
    return shelf.Place(part, corvane::Matrix3d::Translation({10, 0, 0}));
}

const PresentationRow kRows[] = {
    // The hidden body's styled item holds the null style, so that its invisibility has an item to name.
    {"AHiddenBesideAPaintedBody",
     [](host::Model& model) {
         host::Part& part = model.AddPart(u"Blocks");
         part.Add(host::Box({0, 0, 0}, {2, 2, 2})).visible = false;
         part.Add(host::Box({10, 0, 0}, {12, 2, 2})).styles = {model.AddStyle(kTeal).id};
     },
     {kNullStyle},
     {{.at = {1, 1, 1}, .visible = false}, {.at = {11, 1, 1}, .color = kTeal}}},
    // Only a rendering with properties holds the transparency. Open CASCADE reads its complement as the alpha.
    {"ATransparentBody",
     [](host::Model& model) {
         host::Style& glass = model.AddStyle(kTeal);
         glass.opacity = 0.4;
         model.AddPart(u"Block").Add(host::Box({0, 0, 0}, {2, 2, 2})).styles = {glass.id};
     },
     {"SURFACE_STYLE_RENDERING_WITH_PROPERTIES in a side style"},
     {{.at = {1, 1, 1}, .color = kTeal, .alpha = 0.4}}},
    {"ACurveWithAColourAndAFontButNoWidth",
     [](host::Model& model) {
         StyledLine(model, LineStyle(model, kOrange, corvane::LineFontEnum::kDashed, std::nullopt));
     },
     {kNoWidth},
     {},
     {{.at = {5, 0, 0}, .curveColor = kOrange}}},
    {"ACurveWithAColourAndAWidthOf0",
     [](host::Model& model) { StyledLine(model, LineStyle(model, kOrange, corvane::LineFontEnum::kDashed, 0)); },
     {kNoWidth},
     {},
     {{.at = {5, 0, 0}, .curveColor = kOrange}}},
    // The curve style without a colour gives the viewer's own.
    {"ACurveWithAWidthButNoColour",
     [](host::Model& model) { StyledLine(model, LineStyle(model, std::nullopt, corvane::LineFontEnum::kDashed, 0.5)); },
     {"a curve style without a colour"},
     {},
     {{.at = {5, 0, 0}}}},
    // Open CASCADE reads no point style, so the curve shows no colour from the marker's.
    {"ACurveWithAMarkerOfAColourButNoSize",
     [](host::Model& model) { StyledLine(model, MarkerStyle(model, kOrange, std::nullopt)); },
     {"a point style without a positive size"},
     {},
     {{.at = {5, 0, 0}}}},
    // The hidden occurrence's styled map holds the null style, and the invisibility names the override of that map in
    // the occurrence's context. Open CASCADE 7.6 reads no override that targets a representation, so it shows both
    // occurrences, as the part has them.
    {"AHiddenBesideAShownOccurrence",
     [](host::Model& model) { TwoPlacedBlocks(model).visible = false; },
     {kNullStyle},
     {{.at = {1, 1, 1}, .color = kTeal}, {.at = {11, 1, 1}, .color = kTeal}}},
    // The root's styled map that the override overrides holds the null style. As above, Open CASCADE reads no such
    // override, and both occurrences keep the part's colour.
    {"AnOverrideOfOneOccurrence",
     [](host::Model& model) { TwoPlacedBlocks(model).styles = {model.AddStyle(kOrange).id}; },
     {kNullStyle},
     {{.at = {1, 1, 1}, .color = kTeal}, {.at = {11, 1, 1}, .color = kTeal}}},
};

class InteropPresentation : public testing::TestWithParam<PresentationRow> {};

TEST_P(InteropPresentation, IsReadInTheFormThatTheFileKeeps) {
    const PresentationRow& row = GetParam();
    host::Model model;
    row.build(model);
    for (const support::Protocol protocol : support::kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const support::Exported out = support::Export(model, support::Options(protocol));
        EXPECT_THAT(out.warnings, testing::IsEmpty());
        std::vector<std::string> departures;
        for (const support::RuleFinding& finding : support::PresentationRuleFindings(out.file)) {
            if (std::ranges::find(departures, finding.cause) == departures.end()) departures.push_back(finding.cause);
        }
        EXPECT_THAT(departures, testing::UnorderedElementsAreArray(row.departures));
        const Colors found = ReadColors(out.path);
        EXPECT_EQ(found.solids.size(), row.solids.size());
        ExpectShown(found.solids, row.solids);
        ExpectShown(found.edges, row.edges);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, InteropPresentation, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace interop
