/*
 * Exports models whose styles, frames and curves differ in one respect at a time, and compares the
 * STEP entities written for them with expected text. Most tests find a frame by its name, go from
 * there to its styled item and read the style assignments in it. They cover which kinds of style
 * the given properties yield, how assignments are shared and merged, and what stands in for a
 * missing style. The last two tests are about the consumer itself: which objects it retains, and
 * that one export leaves no trace in the next.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "host/curves.h"
#include "tests/support/export.h"
#include "tests/support/output.h"

namespace {

using namespace support;
using corvane::LineFontEnum;
using corvane::MarkerEnum;
using corvane::StyleTargetEnum;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr corvane::Color kOrange{1, 0.5, 0};
// These strings are built from one another, and variables of a file are initialised in the order
// of their definition, so each must stay below those it uses. The 'S' in them means that a test
// comparing with them has to name its style S.
const std::string kOrangeRgb = "COLOUR_RGB('S',1.,0.5,0.)";
const std::string kOrangeFill =
    "SURFACE_STYLE_FILL_AREA(FILL_AREA_STYLE('S',(FILL_AREA_STYLE_COLOUR('S'," + kOrangeRgb + "))))";
const std::string kOrangeSurface = "SURFACE_STYLE_USAGE(.BOTH.,SURFACE_SIDE_STYLE('',(" + kOrangeFill + ")))";
const std::string kNullStyle = "PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))";

// Without styles the curve has an empty id list, which lets a test hide an item that has no style
// of its own.
host::Curve Stroke(corvane::IdSet styles, bool visible = true) {
    host::Curve curve{host::PolyLineData({{0, 0, 0}, {1, 0, 0}})};
    curve.styles = std::move(styles);
    curve.visible = visible;
    return curve;
}

/// Adds a frame that is found by its name, and has the given styles.
host::CoordSys& AddFrame(host::Part& part, const corvane::UTF16String& name, corvane::IdSet styles) {
    host::CoordSys& frame = part.Add(name, host::CoordSys());
    frame.styles = std::move(styles);
    return frame;
}

// Goes from the frame back to the styled item that refers to it, whose second attribute is the
// list of assignments. A frame without a styled item has nothing to find here, so tests for that
// case ask for its users instead.
Value AssignmentsOf(const StepFile& file, std::string_view frame) {
    return file.OneUser(file.Named("AXIS2_PLACEMENT_3D", frame), "STYLED_ITEM")[1];
}

// A line property gives a curve style and a marker property a point style. The colour gives a
// surface style if neither is set, or if the target asks for surfaces.
TEST(Styles, ThePropertiesGivenDecideBetweenCurvePointAndSurfaceStyles) {
    const std::string dashed = "DRAUGHTING_PRE_DEFINED_CURVE_FONT('dashed')";
    const std::string plus = "PRE_DEFINED_POINT_MARKER_SYMBOL('plus')";
    const std::string two = "POSITIVE_LENGTH_MEASURE(2.)";
    const std::string three = "POSITIVE_LENGTH_MEASURE(3.)";
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*fill)(host::Style&);
        std::vector<std::string> styles;
    };
    // The second case shows that a target alone changes nothing: without a line property, even
    // kCurve leaves the surface style. Opacity is written as its complement, so 0.25 becomes a
    // transparency of 0.75; without a colour it yields no surface style, and the null style
    // remains.
    const Case cases[] = {
        {[](host::Style&) {}, {kOrangeSurface}},
        {[](host::Style& s) { s.target = StyleTargetEnum::kCurve; }, {kOrangeSurface}},
        {[](host::Style& s) { s.lineWidth = 2; }, {"CURVE_STYLE('S',$," + two + "," + kOrangeRgb + ")"}},
        {[](host::Style& s) { s.lineFont = LineFontEnum::kDashed, s.target = StyleTargetEnum::kCurve; },
         {"CURVE_STYLE('S'," + dashed + ",$," + kOrangeRgb + ")"}},
        {[](host::Style& s) { s.markerSize = 3; }, {"POINT_STYLE('S',$," + three + "," + kOrangeRgb + ")"}},
        {[](host::Style& s) {
             // With properties of both kinds and surfaces as the target, all three styles are
             // expected, in the order curve, point, surface.
             s.lineFont = LineFontEnum::kDashed, s.lineWidth = 2, s.marker = MarkerEnum::kPlus, s.markerSize = 3;
             s.target = StyleTargetEnum::kSurface;
         },
         {"CURVE_STYLE('S'," + dashed + "," + two + "," + kOrangeRgb + ")",
          "POINT_STYLE('S'," + plus + "," + three + "," + kOrangeRgb + ")", kOrangeSurface}},
        {[](host::Style& s) {
             // Without a colour the surface target has nothing to write, while the curve and point
             // styles remain and leave their colour unset as $.
             s.color.reset();
             s.lineWidth = 2, s.marker = MarkerEnum::kPlus, s.target = StyleTargetEnum::kSurface;
         },
         {"CURVE_STYLE('S',$," + two + ",$)", "POINT_STYLE('S'," + plus + ",$,$)"}},
        {[](host::Style& s) { s.opacity = 0.25; },
         {"SURFACE_STYLE_USAGE(.BOTH.,SURFACE_SIDE_STYLE('',(" + kOrangeFill +
          ",SURFACE_STYLE_RENDERING_WITH_PROPERTIES($," + kOrangeRgb + ",(SURFACE_STYLE_TRANSPARENT(0.75))))))"}},
        {[](host::Style& s) { s.color.reset(), s.opacity = 0.25; }, {"NULL_STYLE(.NULL.)"}},
    };

    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        host::Style& style = model.AddStyle(kOrange);
        style.name = u"S";
        cases[i].fill(style);
        // The number of letters tells the cases apart: case 0 is the frame "F", case 2 is "FFF".
        // The styles cannot serve for that, as they are all named S.
        AddFrame(part, std::u16string(i + 1, u'F'), {style.id});
    }
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const Value assignments = AssignmentsOf(file, std::string(i + 1, 'F'));
            // Stops the test before the next line reads the first assignment of a list that may be
            // empty.
            ASSERT_EQ(assignments.Size(), 1U) << "case " << i;
            // The first index picks the assignment, the second its list of styles.
            EXPECT_THAT(Expand(assignments[0][0].Items()), ElementsAreArray(cases[i].styles)) << "case " << i;
        }
    }
}

TEST(Styles, FontsAndMarkersAreNamedByTheirCodesAndShared) {
    // The position in both arrays is the enum's numeric code, so they must stay equally long.
    // Codes 2 to 5 are expected as the continuous font, and markers 7 and 8 as the dot, like code
    // 0.
    const char* const fonts[] = {"continuous", "dashed", "continuous", "continuous",       "continuous",
                                 "continuous", "dotted", "chain",      "chain double dash"};
    const char* const markers[] = {"dot", "x", "plus", "asterisk", "square", "triangle", "circle", "dot", "dot"};
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    for (std::size_t code = 0; code < std::size(fonts); ++code) {
        host::Style& style = model.AddStyle(kOrange);
        style.lineFont = static_cast<LineFontEnum>(code);
        style.marker = static_cast<MarkerEnum>(code);
        AddFrame(part, std::u16string(code + 1, u'F'), {style.id});
    }
    const StepFile file = Export(model).file;

    // Each style is worn by one frame and differs from the others in its code, so there is one
    // assignment per style, expected in the order in which they were added.
    const std::vector<Instance> assignments = file.All("PRESENTATION_STYLE_ASSIGNMENT");
    ASSERT_EQ(assignments.size(), std::size(fonts));
    for (std::size_t code = 0; code < assignments.size(); ++code) {
        const Value styles = assignments[code][0];
        // Entities are compared here, not text: all codes that mean the same font must refer to
        // the one entity of that name. Index 0 is the curve style and 1 the point style, each with
        // its font or marker as second attribute.
        EXPECT_EQ(styles[0][1], file.Named("DRAUGHTING_PRE_DEFINED_CURVE_FONT", fonts[code])) << code;
        EXPECT_EQ(styles[1][1], file.Named("PRE_DEFINED_POINT_MARKER_SYMBOL", markers[code])) << code;
    }
}

TEST(Styles, TheFirstUsableStyleOfAnIdWins) {
    host::Model model;
    host::Style& blank = model.Add(host::Style());
    host::Style& first = model.AddStyle(kOrange);
    first.name = u"S";
    // Assignment runs from right to left, so the blue style and then the orange one take over the
    // id of the blank style. The three share one id in the order blank, orange, blue.
    first.id = model.AddStyle({0, 0, 1}).id = blank.id;
    AddFrame(model.AddPart(u"Part"), u"Frame", {blank.id});
    const StepFile file = Export(model).file;

    // Orange as the only colour in the file shows both that the blank style was passed over and
    // that the later blue one was ignored.
    EXPECT_THAT(Expand(file.All("COLOUR_RGB")), ElementsAre(kOrangeRgb));
    EXPECT_EQ(AssignmentsOf(file, "Frame")[0], file.One("PRESENTATION_STYLE_ASSIGNMENT"));
}

// A styled item takes one assignment, so those of several ids are merged into one, in which the first style of each
// kind wins; items with the same ids share it.
TEST(Styles, ItemsShareAssignmentsAndMergeThoseOfSeveralIdsInTheirOrderSkippingUnknownOnes) {
    host::Model model;
    const corvane::UTF8String first = model.AddStyle(kOrange).id;
    host::Style& second = model.AddStyle({0, 0, 1});
    second.lineWidth = 1;
    host::Part& part = model.AddPart(u"Part");
    AddFrame(part, u"Both", {second.id, "unknown", first});
    AddFrame(part, u"Both again", {second.id, first});
    AddFrame(part, u"One", {first});
    const StepFile file = Export(model).file;

    // Three frames need two assignments: the unknown id drops out before assignments are shared,
    // so "Both" and "Both again" come to the same pair.
    EXPECT_EQ(file.Count("PRESENTATION_STYLE_ASSIGNMENT"), 2U);
    const Value both = AssignmentsOf(file, "Both");
    ASSERT_EQ(both.Size(), 1U);
    EXPECT_EQ(AssignmentsOf(file, "Both again")[0], both[0]);
    const Value one = AssignmentsOf(file, "One");
    ASSERT_EQ(one.Size(), 1U);
    EXPECT_NE(one[0], both[0]);
    // The second style, being one of lines, has a curve style alone; the first adds its surface style.
    const Value styles = both[0][0];
    ASSERT_EQ(styles.Size(), 2U);
    const std::string blue = "COLOUR_RGB('',0.,0.,1.)";
    EXPECT_EQ(styles[0].Expand(), "CURVE_STYLE('',$,POSITIVE_LENGTH_MEASURE(1.)," + blue + ")");
    EXPECT_THAT(styles[1].Expand(), testing::StartsWith("SURFACE_STYLE_USAGE(.BOTH.,"));
    EXPECT_THAT(styles[1].Expand(), testing::HasSubstr("COLOUR_RGB('',1.,0.5,0.)"));
}

TEST(Styles, TheNullStyleStandsInForUnknownStylesAndForThoseThatAHiddenItemLacks) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    AddFrame(part, u"Unknown", {"unknown"});
    // An INVISIBILITY refers to styled items, so a hidden frame needs one even without a style.
    // The visible "Plain" frame below needs none and must get none.
    AddFrame(part, u"Hidden", {}).visible = false;
    AddFrame(part, u"Plain", {});
    for (const bool wanted : {true, false}) {
        Options options;
        options.SetWantNullStyle(wanted);
        const StepFile file = Export(model, options).file;

        // Turning the null style off keeps the styled item and its assignment, but leaves the
        // assignment's list empty.
        const std::string expected = wanted ? kNullStyle : "PRESENTATION_STYLE_ASSIGNMENT(())";
        EXPECT_THAT(Expand(AssignmentsOf(file, "Unknown").Items()), ElementsAre(expected));
        EXPECT_THAT(Expand(AssignmentsOf(file, "Hidden").Items()), ElementsAre(expected));
        EXPECT_THAT(file.Users(file.Named("AXIS2_PLACEMENT_3D", "Plain"), "STYLED_ITEM"), IsEmpty());
    }
}

TEST(Styles, TheHiddenItemsOfAllPartsAreInOneInvisibilityAndKeepTheirStyles) {
    host::Model model;
    host::Style& style = model.AddStyle(kOrange);
    style.name = u"S";
    host::Part& left = model.AddPart(u"Left");
    AddFrame(left, u"Shown", {style.id});
    AddFrame(left, u"Hidden", {style.id}).visible = false;
    // A second part with a hidden curve that has no style: it must join the hidden frame of the
    // first part in the same entity.
    model.AddPart(u"Right").Add(Stroke({}, false));
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;

        const Value hidden = file.One("INVISIBILITY")[0];
        // The order is that of the parts. The shown frame has the same style as the hidden one but
        // must not appear, so hiding goes by item and not by style.
        ASSERT_THAT(hidden.Items(), ElementsAre(file.OneUser(file.Named("AXIS2_PLACEMENT_3D", "Hidden"), "STYLED_ITEM"),
                                                file.OneUser(file.One("POLYLINE"), "STYLED_ITEM")));
        EXPECT_EQ(hidden[0][1].Expand(), "(PRESENTATION_STYLE_ASSIGNMENT((" + kOrangeSurface + ")))");
        EXPECT_EQ(hidden[1][1].Expand(), "(" + kNullStyle + ")");
    }
}

TEST(Registry, OnlyAP242RetainsCamerasAndViews) {
    using Answer = corvane::IConsumer::ConsumptionReturnTypeEnum;
    host::Model model;
    host::Camera& camera = model.Add(host::Camera());
    host::View& view = model.Add(host::View());
    for (const Protocol protocol : kProtocols) {
        Options options(protocol);
        // The consumer is given a pointer to the options, which are declared before it and so
        // outlive it in each round.
        corvane::STEPConsumer consumer(ConsumerPath(ScratchPath(".stp")), &options);
        // The consumer is driven directly, without the Export helper, because the test needs the
        // answer to each single Consume call. These calls stand between BeginProcess and
        // EndProcess, and every protocol gets a new consumer.
        consumer.BeginProcess(nullptr, nullptr, nullptr);
        const bool retains = protocol == Protocol::kAP242;
        EXPECT_EQ(consumer.Consume(&camera) == Answer::kRetained, retains);
        EXPECT_EQ(consumer.Consume(&view) == Answer::kRetained, retains);
        // Styles, layers and groups must not be retained under any protocol, AP242 included.
        EXPECT_NE(consumer.Consume(&model.AddStyle(kOrange)), Answer::kRetained);
        EXPECT_NE(consumer.Consume(&model.AddLayer(u"Layer", 1, {})), Answer::kRetained);
        EXPECT_NE(consumer.Consume(&model.AddGroup(u"Group", {})), Answer::kRetained);
        consumer.EndProcess();
    }
}

TEST(Registry, NothingCarriesOverToTheNextExport) {
    // Both kinds of model use the same style name, font and marker, so an entity remembered from
    // an earlier export would be likely to turn up in a later one. The hidden kind also adds a
    // layer and a group.
    const auto makeModel = [](const corvane::Color& color, bool visible) {
        host::Model model;
        host::Style& style = model.AddStyle(color);
        style.name = u"S";
        style.lineFont = LineFontEnum::kDotted;
        style.marker = MarkerEnum::kCircle;
        host::Part& part = model.AddPart(u"Part");
        const corvane::UTF8String curve = part.Add(Stroke({style.id}, visible)).id;
        if (!visible) {
            model.AddLayer(u"Layer", 1, {curve});
            model.AddGroup(u"Group", {curve});
        }
        return model;
    };
    const StepFile before = Export(makeModel(kOrange, true)).file;
    // The export in between differs in colour and hides its curve; the count confirms that it did
    // write an INVISIBILITY that could carry over.
    EXPECT_EQ(Export(makeModel({0, 0, 1}, false)).file.Count("INVISIBILITY"), 1U);
    const StepFile after = Export(makeModel(kOrange, true)).file;

    // Compares all entities in order, each expanded by one level, so an extra, missing or
    // reordered entity shows up.
    EXPECT_EQ(Expand(after.All(), 1), Expand(before.All(), 1));
    // Equality alone would also hold if both exports were wrong in the same way, so the curve
    // style is checked against its full text too.
    EXPECT_EQ(after.One("CURVE_STYLE").Expand(),
              "CURVE_STYLE('S',DRAUGHTING_PRE_DEFINED_CURVE_FONT('dotted'),$," + kOrangeRgb + ")");
    EXPECT_EQ(after.Count("INVISIBILITY"), 0U);
}

}  // namespace
