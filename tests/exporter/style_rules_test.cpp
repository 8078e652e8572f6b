#include <gmock/gmock.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;
using testing::ElementsAreArray;

/// A model whose styles the file must write in a form that the schema's rules admit, what the host is told, and the
/// entities of one type that the file holds (each with the entities that it refers to, `depth` levels deep, but only
/// named by their types below that).
struct StyleInput {
    const char* name;
    const char* calls;
    Protocol protocol;
    std::vector<std::string> warnings;
    const char* type;
    int depth;
    std::vector<std::string> written;
};

void PrintTo(const StyleInput& input, std::ostream* out) {
    *out << input.calls;
}

std::filesystem::path Play(const char* calls, Protocol protocol, script::Outcome& outcome) {
    const std::filesystem::path path = OutputPath();
    script::Settings settings;
    settings.protocol = protocol;
    outcome = script::Play(script::Parse(calls), settings, path.string());
    return path;
}

class StyleRules : public testing::TestWithParam<StyleInput> {};

TEST_P(StyleRules, AreKept) {
    const StyleInput& input = GetParam();
    script::Outcome outcome;
    const StepFile file(Play(input.calls, input.protocol, outcome));
    EXPECT_THAT(outcome.warnings, ElementsAreArray(input.warnings));
    EXPECT_THAT(outcome.fileErrors, testing::IsEmpty());
    std::vector<std::string> written;
    for (const Value& entity : file.All(input.type)) written.push_back(entity.Expand(input.depth));
    EXPECT_THAT(written, ElementsAreArray(input.written));
}

#define PART_WITH(leaf) "begin flags=3 | file f ids=p kind=15 flags=1 | " leaf " | end p | end f"
/// The assembly a places the part p by the instance i, whose styles are `styles`.
#define OVERRIDE(styles)                                                                                             \
    "begin flags=3 | style s flags=1 nums=1,0,0 | style t flags=1 nums=0,0,1 | style u flags=33 nums=0,1,0,1,1,2 | " \
    "file root ids=a kind=15 flags=1 | assembly a ids=i flags=1 | part p ids=b | body b | end p | "                  \
    "instance i ref=p " styles " | end a | end root"

constexpr Protocol kAP203 = Protocol::kAP203e2;
constexpr Protocol kAP214 = Protocol::kAP214;
constexpr Protocol kAP242 = Protocol::kAP242;

const char* const kPresentationOfAnOverride =
    "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(STYLED_ITEM,CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM)"
    ","
    "GEOMETRIC_REPRESENTATION_CONTEXT+GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT+GLOBAL_UNIT_ASSIGNED_CONTEXT+"
    "REPRESENTATION_CONTEXT)";
/// The root's own styled item, which the overrides override.
const char* const kNull = "PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))";
const char* const kBlue =
    "PRESENTATION_STYLE_ASSIGNMENT((SURFACE_STYLE_USAGE(.BOTH.,SURFACE_SIDE_STYLE('',(SURFACE_STYLE_FILL_AREA("
    "FILL_AREA_STYLE('t',(FILL_AREA_STYLE_COLOUR('t',COLOUR_RGB('t',0.,0.,1.))))))))))";
const char* const kLineWidthLeftOut = "Style (s) has a line width that is not finite; it was left out";
// The assembly lists no child, so its curve lies in none.
const char* const kCurveUnlisted = "Curve (c) is placed in no component; it was left out";

const StyleInput kInputs[] = {
    // Nothing wears the style, so neither its assignment nor what that holds is written.
    {"AStyleThatNothingWears",
     PART_WITH("style s flags=33 nums=1,0,0,1,1,2 | part p flags=1"),
     kAP214,
     {},
     "PRESENTATION_STYLE_ASSIGNMENT",
     0,
     {}},
    {"AStyleThatNothingWears",
     PART_WITH("style s flags=33 nums=1,0,0,1,1,2 | part p flags=1"),
     kAP242,
     {},
     "CURVE_STYLE",
     0,
     {}},
    // An override of an occurrence stands in the presentation beside the styled items that it overrides.
    {"AnOverrideOfAnOccurrence",
     OVERRIDE("ids=s"),
     kAP203,
     {},
     "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
     0,
     {kPresentationOfAnOverride}},
    {"AnOverrideOfAnOccurrence",
     OVERRIDE("ids=s"),
     kAP214,
     {},
     "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
     0,
     {kPresentationOfAnOverride}},
    {"AnOverrideOfAnOccurrence",
     OVERRIDE("ids=s"),
     kAP242,
     {},
     "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION",
     0,
     {kPresentationOfAnOverride}},
    // An assembly hidden as a whole, by an override of the empty path, has no context for its representation, so
    // the override styles the item that shows the representation: the map that the root's style names.
    {"AnOverrideOfTheWholeAssembly",
     "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a flags=9 | curve c | end a | end root",
     kAP214,
     {kCurveUnlisted},
     "OVER_RIDING_STYLED_ITEM",
     1,
     {"OVER_RIDING_STYLED_ITEM('',(" + std::string(kNull) +
      "),MAPPED_ITEM('',REPRESENTATION_MAP,AXIS2_PLACEMENT_3D),"
      "STYLED_ITEM('',(PRESENTATION_STYLE_ASSIGNMENT),MAPPED_ITEM))"}},
    {"AnOverrideOfTheWholeAssembly",
     "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a flags=9 | curve c | end a | end root",
     kAP242,
     {kCurveUnlisted},
     "INVISIBILITY",
     1,
     {"INVISIBILITY((OVER_RIDING_STYLED_ITEM('',(PRESENTATION_STYLE_ASSIGNMENT),MAPPED_ITEM,STYLED_ITEM)))"}},
    // A nested assembly hidden as a whole is shown by no map of its own, and the root's would hide all that the root
    // holds.
    {"AnOverrideOfANestedAssemblyAsAWhole",
     "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a ids=i flags=1 | assembly s ids=j flags=8 | "
     "part p ids=b | body b | end p | instance j ref=p | end s | instance i ref=s | end a | end root",
     kAP242,
     {"Assembly (s) overrides itself as a whole, which only the root can; it was left out"},
     "OVER_RIDING_STYLED_ITEM",
     0,
     {}},
    // A styled item has one assignment: of two surface styles, the last wins, as readers took the two assignments.
    {"AnOverrideOfTwoStyles",
     OVERRIDE("ids=s,t"),
     kAP203,
     {},
     "PRESENTATION_STYLE_ASSIGNMENT",
     Value::kAllLevels,
     {kNull, kBlue}},
    {"AnOverrideOfTwoStyles",
     OVERRIDE("ids=s,t"),
     kAP214,
     {},
     "PRESENTATION_STYLE_ASSIGNMENT",
     Value::kAllLevels,
     {kNull, kBlue}},
    {"AnOverrideOfTwoStyles",
     OVERRIDE("ids=s,t"),
     kAP242,
     {},
     "PRESENTATION_STYLE_ASSIGNMENT",
     Value::kAllLevels,
     {kNull, kBlue}},
    // A style of lines and one of surfaces make one assignment of both.
    {"AnOverrideOfALineStyleAndASurfaceStyle",
     OVERRIDE("ids=u,s"),
     kAP214,
     {},
     "PRESENTATION_STYLE_ASSIGNMENT",
     1,
     {kNull,
      "PRESENTATION_STYLE_ASSIGNMENT((CURVE_STYLE('u',$,POSITIVE_LENGTH_MEASURE(2.),COLOUR_RGB),"
      "SURFACE_STYLE_USAGE(.BOTH.,SURFACE_SIDE_STYLE)))"}},
    // A line width that is not finite would be written as 0, which is no positive length; a width left out means the
    // viewer's default, as one of 0 does.
    {"AnInfiniteLineWidth",
     PART_WITH("style s flags=33 nums=0,0,0,1,1,inf | part p ids=c flags=1 | curve c ids=s"),
     kAP214,
     {kLineWidthLeftOut},
     "CURVE_STYLE",
     1,
     {"CURVE_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    {"ALineWidthThatIsNotANumber",
     PART_WITH("style s flags=33 nums=0,0,0,1,1,nan | part p ids=c flags=1 | curve c ids=s"),
     kAP242,
     {kLineWidthLeftOut},
     "CURVE_STYLE",
     1,
     {"CURVE_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    {"AZeroLineWidth",
     PART_WITH("style s flags=33 nums=0,0,0,1,1,0 | part p ids=c flags=1 | curve c ids=s"),
     kAP203,
     {},
     "CURVE_STYLE",
     1,
     {"CURVE_STYLE('s',$,$,COLOUR_RGB('s',0.,0.,0.))"}},
    // A curve or point style must say something. Without one, the style is of nothing, and the curve has the null
    // style.
    {"ALineStyleOfNothingButAWidthOf0",
     PART_WITH("style s flags=32 nums=0,0,0,1,1,0 | part p ids=c flags=1 | curve c ids=s"),
     kAP242,
     {},
     "STYLED_ITEM",
     1,
     {"STYLED_ITEM('',(PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.)))),POLYLINE('',(CARTESIAN_POINT,CARTESIAN_"
      "POINT)))"}},
    {"AMarkerStyleOfNothingButANegativeSize",
     PART_WITH("style s flags=8 nums=0,0,0,1,-1 | part p ids=c flags=1 | curve c ids=s"),
     kAP242,
     {"Style (s) has a marker size that is not a positive number; it was left out"},
     "POINT_STYLE",
     1,
     {}},
};

INSTANTIATE_TEST_SUITE_P(Streams, StyleRules, testing::ValuesIn(kInputs), [](const auto& info) {
    return std::string(info.param.name) + "_" + std::to_string(static_cast<int>(info.param.protocol));
});

// A map's origin must be an item of the representation that it maps: it is the origin placement that the root's
// shape representation holds, and the target, as before, a placement of its own at the same place.
TEST(StyleRules, AnOverrideMapsTheRootFromAnOriginAmongItsItems) {
    for (const Protocol protocol : {kAP203, kAP214, kAP242}) {
        SCOPED_TRACE(static_cast<int>(protocol));
        script::Outcome outcome;
        const StepFile file(Play(OVERRIDE("ids=s"), protocol, outcome));
        const Instance map = file.One("REPRESENTATION_MAP");
        EXPECT_THAT(map[1][1].Items(), testing::Contains(map[0]));
        const char* const origin =
            "AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('',(0.,0.,0.)),DIRECTION('axis',(0.,0.,1.)),"
            "DIRECTION('refdir',(1.,0.,0.)))";
        EXPECT_EQ(map[0].Expand(), origin);
        const Instance mapped = file.OneUser(map, "MAPPED_ITEM");
        EXPECT_NE(mapped[2], map[0]);
        EXPECT_EQ(mapped[2].Expand(),
                  "AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('Origin',(0.,0.,0.)),"
                  "DIRECTION('center_axis',(0.,0.,1.)),DIRECTION('ref_axis',(1.,0.,0.)))");
    }
}

}  // namespace
