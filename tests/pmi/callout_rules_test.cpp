#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;
using testing::ElementsAre;
using testing::StartsWith;

constexpr std::uint32_t kExplicit = 2;
constexpr std::uint32_t kTessellated = 3;

/// A callout whose form a rule of the protocol's schema decides, streamed in one or more parts of a file.
struct RuleCase {
    const char* name;
    /// The parts' calls, within the file.
    const char* calls;
    Protocol protocol;
    std::uint32_t presentation;
    std::vector<std::string> warnings;
    std::function<void(const StepFile&)> check;
};

void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << rule.calls;
}

class CalloutRules : public testing::TestWithParam<RuleCase> {};

TEST_P(CalloutRules, WriteTheFormThatTheSchemaAdmits) {
    const RuleCase& rule = GetParam();
    script::Settings settings;
    settings.protocol = rule.protocol;
    settings.presentation = rule.presentation;
    const std::filesystem::path path = OutputPath();
    const script::Outcome outcome = script::Play(
        script::Parse(std::string("begin flags=3 | file f ids=p,q kind=15 flags=1 | ") + rule.calls + " | end f"),
        settings, path.string());
    EXPECT_THAT(outcome.warnings, testing::ElementsAreArray(rule.warnings));
    rule.check(StepFile(path));
}

constexpr const char* kLineInAPlane =
    "part p ids=c flags=1 | callout c ids=w,e ref=w | plane w | element e ids=k | curve k kind=0 | end e | end c | "
    "end p";
constexpr const char* kLineAlone =
    "part p ids=c flags=1 | callout c ids=e | element e ids=k | curve k kind=0 | end e | end c | end p";
constexpr const char* kFilledAlone =
    "part p ids=c flags=1 | callout c ids=e | element e ids=k,q | curve k kind=3 | point q nums=1,0,0 | end e | "
    "end c | end p";

/// An occurrence has one style, the null style when its element has none.
auto HasOneStyle(const char* occurrence) {
    return [occurrence](const StepFile& file) {
        const Value found = file.One(occurrence);
        // An occurrence that is a geometric item too is a complex instance.
        const Value styles = found.Is("TESSELLATED_ANNOTATION_OCCURRENCE") ? found[1] : found.Record("STYLED_ITEM")[0];
        EXPECT_EQ(styles.Expand(), "(PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.))))") << occurrence;
    };
}

/// The type of each instance that refers to the one instance of this type.
std::vector<std::string> HoldersOf(const StepFile& file, const char* type) {
    std::vector<std::string> holders;
    for (const Value& user : file.Users(file.One(type))) holders.push_back(user.Type());
    return holders;
}

const RuleCase kCases[] = {
    // A styled item has a style, so an element without styles takes the null style.
    {"AnUnstyledTessellatedElementUnderAP242",
     kLineInAPlane,
     Protocol::kAP242,
     kTessellated,
     {},
     HasOneStyle("TESSELLATED_ANNOTATION_OCCURRENCE")},
    {"AnUnstyledExplicitElementUnderAP214",
     kLineInAPlane,
     Protocol::kAP214,
     kExplicit,
     {},
     HasOneStyle("ANNOTATION_CURVE_OCCURRENCE")},
    {"AnUnstyledFilledAreaUnderAP203",
     kFilledAlone,
     Protocol::kAP203e2,
     kExplicit,
     {},
     HasOneStyle("ANNOTATION_FILL_AREA_OCCURRENCE")},

    // AP214's draughting model lists no callout among its items, so one without a plane leaves its elements there.
    {"ACalloutWithoutAPlaneUnderAP214",
     kLineAlone,
     Protocol::kAP214,
     kExplicit,
     {"Annotation callout (c) has no plane, and a model may not hold it under this protocol; its elements were placed "
      "without it"},
     [](const StepFile& file) {
         EXPECT_EQ(file.Count("DRAUGHTING_CALLOUT"), 0U);
         EXPECT_THAT(HoldersOf(file, "ANNOTATION_CURVE_OCCURRENCE"), ElementsAre("DRAUGHTING_MODEL"));
     }},
    {"ACalloutWithoutAPlaneUnderAP203",
     kLineAlone,
     Protocol::kAP203e2,
     kExplicit,
     {},
     [](const StepFile& file) { EXPECT_THAT(HoldersOf(file, "DRAUGHTING_CALLOUT"), ElementsAre("DRAUGHTING_MODEL")); }},
    {"ACalloutWithoutAPlaneUnderAP242",
     kLineAlone,
     Protocol::kAP242,
     kTessellated,
     {},
     [](const StepFile& file) { EXPECT_THAT(HoldersOf(file, "DRAUGHTING_CALLOUT"), ElementsAre("DRAUGHTING_MODEL")); }},
    {"ACalloutInAPlaneUnderAP214",
     kLineInAPlane,
     Protocol::kAP214,
     kExplicit,
     {},
     [](const StepFile& file) { EXPECT_THAT(HoldersOf(file, "DRAUGHTING_CALLOUT"), ElementsAre("ANNOTATION_PLANE")); }},

    // Nor does it list a tessellated occurrence, which is no entity of AP214, so the elements that stand in the
    // model are drawn by curves, and a mesh is lost.
    {"ATessellatedCalloutWithoutAPlaneUnderAP214",
     "part p ids=c flags=1 | callout c ids=e,g | element e ids=k | curve k kind=0 | end e | element g ids=m | "
     "mesh m nums=0,0,0,1,0,0,0,1,0 ints=3,0,1,2 | end g | end c | end p",
     Protocol::kAP214,
     kTessellated,
     {"Annotation callout element (g) could not be exported completely",
      "Annotation callout (c) has no plane, and a model may not hold it under this protocol; its elements were placed "
      "without it"},
     [](const StepFile& file) {
         EXPECT_EQ(file.Count("TESSELLATED_ANNOTATION_OCCURRENCE"), 0U);
         EXPECT_THAT(HoldersOf(file, "ANNOTATION_CURVE_OCCURRENCE"), ElementsAre("DRAUGHTING_MODEL"));
         EXPECT_EQ(file.One("ANNOTATION_CURVE_OCCURRENCE").Record("STYLED_ITEM")[1].Expand(),
                   "GEOMETRIC_CURVE_SET('c',(POLYLINE('',(CARTESIAN_POINT('polyline point',(0.,0.,0.)),"
                   "CARTESIAN_POINT('polyline point',(1.,0.,0.))))))");
     }},
    {"ATessellatedCalloutInAPlaneUnderAP214",
     kLineInAPlane,
     Protocol::kAP214,
     kTessellated,
     {},
     [](const StepFile& file) {
         EXPECT_THAT(HoldersOf(file, "TESSELLATED_ANNOTATION_OCCURRENCE"), ElementsAre("DRAUGHTING_CALLOUT"));
     }},

    // complex_triangulated_surface_set WR2, WR3: a set has triangles, so a mesh without one is left out.
    {"AMeshWhoseOnlyPolygonHasAnUnknownVertex",
     "part p ids=c flags=1 | callout c ids=w,e,g ref=w | plane w | element e ids=m | mesh m nums=0,0,0,1,0,0,0,1,0 "
     "ints=3,0,1,7 | end e | element g ids=k | curve k kind=0 | end g | end c | end p",
     Protocol::kAP242,
     kTessellated,
     {"Annotation callout element (e) could not be exported completely"},
     [](const StepFile& file) {
         EXPECT_EQ(file.Count("COMPLEX_TRIANGULATED_SURFACE_SET"), 0U);
         EXPECT_EQ(file.Count("COORDINATES_LIST"), 1U);
         EXPECT_EQ(file.One("TESSELLATED_GEOMETRIC_SET")[1].Expand(0), "(TESSELLATED_CURVE_SET)");
     }},

    // A draughting model is known by its name, so the second part's model takes a number.
    {"TwoPartsWithACalloutEach",
     "part p ids=c flags=1 | callout c ids=w,e ref=w | plane w | element e ids=k | curve k kind=0 | end e | end c | "
     "end p | part q ids=d flags=1 | callout d ids=v,g ref=v | plane v | element g ids=j | curve j kind=0 | end g | "
     "end d | end q",
     Protocol::kAP242,
     kExplicit,
     {},
     [](const StepFile& file) {
         std::vector<std::string> names;
         for (const Value& model : file.All("DRAUGHTING_MODEL")) names.push_back(model[0].Text());
         EXPECT_THAT(names, testing::UnorderedElementsAre("", "_1"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Streams, CalloutRules, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
