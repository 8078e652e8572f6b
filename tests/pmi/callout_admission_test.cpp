/*
 * Plays short scripts of export calls, each with one callout or two, and checks the STEP file that
 * comes out. A CalloutCase names the calls, the protocol and the presentation, along with the
 * warnings, entity counts and holder to expect. The parameterized test wraps the calls in a file
 * and a part, plays them, compares the warnings and only then reads the file back. A last test,
 * outside the table, follows a filled area into the layer and the group of its callout.
 */
#include <gmock/gmock.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

namespace {

using namespace support;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;

// These two numbers go into Settings::presentation as they are, so they have to match what the
// script player takes for the option.
constexpr std::uint32_t kExplicit = 2;
constexpr std::uint32_t kTessellated = 3;

/// A callout of a part, streamed under one protocol, and what the file must hold.
struct CalloutCase {
    // Becomes the test's name through the generator at the instantiation, so it must be unique and
    // hold only letters, digits and underscores.
    const char* name;
    /// The callout's calls, from its start to its end.
    const char* calls;
    // The cases are aggregates filled by position, so a new field belongs at the end or every row
    // shifts.
    Protocol protocol = Protocol::kAP214;
    std::uint32_t presentation = kExplicit;
    // All the warnings of the run, in the order they arrive. An empty list demands that there are
    // none.
    std::vector<std::string> warnings;
    /// Entity types and how many of each the file holds.
    std::vector<std::pair<const char*, std::size_t>> counts;
    /// An entity type of which the file holds one, and the type of the one instance that refers to it.
    std::pair<const char*, const char*> heldBy = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the script for a failed case;
// without it the parameter would show as raw bytes.
void PrintTo(const CalloutCase& callout, std::ostream* out) {
    *out << callout.calls;
}

class CalloutAdmission : public testing::TestWithParam<CalloutCase> {};

TEST_P(CalloutAdmission, WritesOnlyWhatTheProtocolAdmitsAndSaysWhatItLeftOut) {
    const CalloutCase& callout = GetParam();
    // The part lists both c and d because one case streams two callouts. A case's calls stand
    // between the part's start and its end, so they must close what they open and nothing more.
    const std::string calls = std::string("begin flags=3 | file f ids=p kind=15 flags=1 | part p ids=c,d flags=1 | ") +
                              callout.calls + " | end p | end f";
    script::Settings settings;
    settings.protocol = callout.protocol;
    settings.presentation = callout.presentation;
    const std::filesystem::path path = OutputPath();
    const script::Outcome outcome = script::Play(script::Parse(calls), settings, path.string());
    // Order and number count here: a plane reported twice, or a warning that no case expects,
    // fails the test.
    EXPECT_THAT(outcome.warnings, testing::ElementsAreArray(callout.warnings));
    const StepFile file(path);
    // A count of zero matters as much as the others: it shows that a rejected piece left no stray
    // entity behind, such as a PLANE without its ANNOTATION_PLANE.
    for (const auto& [type, count] : callout.counts) EXPECT_EQ(file.Count(type), count) << type;
    // A case that leaves heldBy out gets two null pointers, and the null member skips this check.
    // Rows that expect no callout and no plane at all rely on that.
    if (const auto [member, holder] = callout.heldBy; member) {
        // ElementsAre with a single matcher demands exactly one reference, so an area that stood
        // both in the plane and in the model would fail. The expansion starts with the holder's
        // type, which is why a prefix is enough.
        EXPECT_THAT(Expand(file.Users(file.One(member)), 0), testing::ElementsAre(testing::StartsWith(holder)));
    }
}

// An element that fills a circle, and one that draws a line.
constexpr const char* kFilledInAPlane =
    "callout c ids=w,e,g ref=w | plane w | element e ids=k,q | curve k kind=3 | point q nums=1,0,0 | end e | "
    "element g ids=j | curve j kind=0 | end g | end c";
// The same filled circle with neither a plane nor a second element. Once the older protocols move
// the area into the model, nothing remains for the callout, so those cases expect no
// DRAUGHTING_CALLOUT.
constexpr const char* kFilledAlone =
    "callout c ids=e | element e ids=k,q | curve k kind=3 | point q nums=1,0,0 | end e | end c";

// Holds the ids c and w of the scripts, so a case that uses it must keep these names. The case
// with two callouts spells out its second warning for d.
const char* const kPlaneLeftOut =
    "Annotation callout (c) has a work plane (w) without a proper frame; the plane was left out";
// Holds the id e, so the piece that can't be drawn has to stand in element e. It is expected once
// for the element.
const char* const kElementIncomplete = "Annotation callout element (e) could not be exported completely";

// Many rows pair a bad curve k with a plain line j, so that one POLYLINE shows the rest of the
// element survived. The numbers are chosen to fail in one way each: an x direction of 0,0,-2 is
// parallel to the normal 0,0,1 and spans no frame with it, and a mesh with nine numbers has the
// vertices 0 to 2, so the polygon 3,0,1,7 names one that doesn't exist while 3,0,1,2 before it is
// still drawn.
const CalloutCase kCases[] = {
    // Only AP242 lists a filled area among the elements of a callout; the older protocols show it in the callout's
    // plane, or without one in the model, beside the callout.
    {"AFilledAreaIsAnElementUnderAP242",
     kFilledInAPlane,
     Protocol::kAP242,
     kExplicit,
     {},
     {{"DRAUGHTING_CALLOUT", 1}},
     {"ANNOTATION_FILL_AREA_OCCURRENCE", "DRAUGHTING_CALLOUT"}},
    {"AFilledAreaStandsInThePlaneUnderAP214",
     kFilledInAPlane,
     Protocol::kAP214,
     kExplicit,
     {},
     {{"DRAUGHTING_CALLOUT", 1}, {"ANNOTATION_CURVE_OCCURRENCE", 1}},
     {"ANNOTATION_FILL_AREA_OCCURRENCE", "ANNOTATION_PLANE"}},
    {"AFilledAreaStandsInThePlaneUnderAP203",
     kFilledInAPlane,
     Protocol::kAP203e2,
     kExplicit,
     {},
     {{"DRAUGHTING_CALLOUT", 1}},
     {"ANNOTATION_FILL_AREA_OCCURRENCE", "ANNOTATION_PLANE"}},
    {"AFilledAreaAloneStandsInTheModelUnderAP214",
     kFilledAlone,
     Protocol::kAP214,
     kExplicit,
     {},
     {{"DRAUGHTING_CALLOUT", 0}},
     {"ANNOTATION_FILL_AREA_OCCURRENCE", "DRAUGHTING_MODEL"}},
    {"AFilledAreaAloneStandsInTheModelUnderAP203",
     kFilledAlone,
     Protocol::kAP203e2,
     kExplicit,
     {},
     {{"DRAUGHTING_CALLOUT", 0}},
     {"ANNOTATION_FILL_AREA_OCCURRENCE", "DRAUGHTING_MODEL"}},

    // A work plane that can't place a plane leaves the callout to be drawn straight into the model.
    {"AWorkPlaneWithoutANormal",
     "callout c ids=w,e ref=w | plane w nums=0,0,0,0,0,0 | element e ids=k | curve k kind=0 | end e | end c",
     Protocol::kAP203e2,
     kExplicit,
     {kPlaneLeftOut},
     {{"ANNOTATION_PLANE", 0}, {"PLANE", 0}},
     {"DRAUGHTING_CALLOUT", "DRAUGHTING_MODEL"}},
    {"AWorkPlaneWithANormalThatIsNotFinite",
     "callout c ids=w,e ref=w | plane w nums=0,0,0,nan,0,1 | element e ids=k | curve k kind=0 | end e | end c",
     Protocol::kAP203e2,
     kExplicit,
     {kPlaneLeftOut},
     {{"ANNOTATION_PLANE", 0}},
     {"DRAUGHTING_CALLOUT", "DRAUGHTING_MODEL"}},
    {"AWorkPlaneWhoseXDirectionRunsAlongItsNormal",
     "callout c ids=w,e ref=w | plane w nums=0,0,0,0,0,1,0,0,-2 flags=1 | element e ids=k | curve k kind=0 | end e | "
     "end c",
     Protocol::kAP242,
     kExplicit,
     {kPlaneLeftOut},
     {{"ANNOTATION_PLANE", 0}},
     {"DRAUGHTING_CALLOUT", "DRAUGHTING_MODEL"}},
    {"AWorkPlaneWithAZeroXDirection",
     "callout c ids=w ref=w | plane w nums=0,0,0,0,0,1,0,0,0 flags=1 | end c",
     Protocol::kAP214,
     kExplicit,
     {kPlaneLeftOut},
     {{"ANNOTATION_PLANE", 0}, {"DRAUGHTING_MODEL", 0}}},

    {"ADegenerateWorkPlaneOfTwoCallouts",
     "callout c ids=w ref=w | plane w nums=0,0,0,0,0,0 | end c | callout d ids=w ref=w | plane w nums=0,0,0,0,0,0 | "
     "end d",
     Protocol::kAP214,
     kExplicit,
     {kPlaneLeftOut, "Annotation callout (d) has a work plane (w) without a proper frame; the plane was left out"},
     {{"ANNOTATION_PLANE", 0}}},

    // A piece that can't be drawn is left out, and nothing of it is made; what remains of the element is drawn.
    {"AnExplicitPolylineOfOnePoint",
     "callout c ids=e | element e ids=k,j | curve k kind=0 nums=0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP203e2,
     kExplicit,
     {kElementIncomplete},
     {{"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnElementWithNothingLeftToDraw",
     "callout c ids=w,e ref=w | plane w | element e ids=k | curve k kind=0 nums=0,0,0 | end e | end c",
     Protocol::kAP203e2,
     kExplicit,
     {kElementIncomplete},
     {{"POLYLINE", 0}, {"DRAUGHTING_CALLOUT", 0}},
     {"ANNOTATION_PLANE", "DRAUGHTING_MODEL"}},
    {"AnExplicitNurbsCurve",
     "callout c ids=e | element e ids=k | curve k kind=4 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"B_SPLINE_CURVE_WITH_KNOTS", 0}, {"DRAUGHTING_CALLOUT", 0}}},
    {"AnExplicitCircleWithoutANormal",
     "callout c ids=e | element e ids=k,j | curve k kind=3 nums=0,0,0,0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"CIRCLE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnExplicitCircleWhoseAxisRunsAlongItsNormal",
     "callout c ids=e | element e ids=k,j | curve k kind=3 nums=0,0,0,0,0,1,0,0,5 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"CIRCLE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnExplicitCircleOfNoRadius",
     "callout c ids=e | element e ids=k,j | curve k kind=3 nums=0,0,0,0,0,1,0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"CIRCLE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnExplicitEllipse",
     "callout c ids=e | element e ids=k,j | curve k kind=3 nums=0,0,0,0,0,1,5,0,0,0.5 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"ELLIPSE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnExplicitRayWithoutADirection",
     "callout c ids=e | element e ids=k,j | curve k kind=2 nums=0,0,0,0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"LINE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"AnExplicitCompositeCurve",
     "callout c ids=e | element e ids=k,j | curve k kind=5 nums=0,0,0,0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kExplicit,
     {kElementIncomplete},
     {{"COMPOSITE_CURVE", 0}, {"POLYLINE", 1}, {"DRAUGHTING_CALLOUT", 1}}},
    {"ATessellatedPolylineOfOnePoint",
     "callout c ids=e | element e ids=k,j | curve k kind=0 nums=0,0,0 | curve j kind=0 | end e | end c",
     Protocol::kAP242,
     kTessellated,
     {kElementIncomplete},
     {{"TESSELLATED_CURVE_SET", 1}, {"COORDINATES_LIST", 1}}},
    {"ATessellatedStraightWhoseRootCantBeRead",
     "callout c ids=e | element e ids=k | curve k kind=1 ref=RootPoint | end e | end c",
     Protocol::kAP242,
     kTessellated,
     {kElementIncomplete},
     {{"TESSELLATED_CURVE_SET", 0}, {"COORDINATES_LIST", 0}, {"DRAUGHTING_CALLOUT", 0}}},
    {"AMeshOfTwoVertices",
     "callout c ids=e | element e ids=m | mesh m nums=0,0,0,1,0,0 ints=3,0,1,1 | end e | end c",
     Protocol::kAP242,
     kTessellated,
     {kElementIncomplete},
     {{"COMPLEX_TRIANGULATED_SURFACE_SET", 0}, {"COORDINATES_LIST", 0}, {"DRAUGHTING_CALLOUT", 0}}},
    {"AMeshWithAPolygonOfAnUnknownVertex",
     "callout c ids=e | element e ids=m | mesh m nums=0,0,0,1,0,0,0,1,0 ints=3,0,1,2,3,0,1,7 | end e | end c",
     Protocol::kAP242,
     kTessellated,
     {kElementIncomplete},
     {{"COMPLEX_TRIANGULATED_SURFACE_SET", 1}, {"DRAUGHTING_CALLOUT", 1}}},
};

// The generator replaces the index in the test's name, so a case can be picked by a filter on its
// own name. Duplicate names would be refused when the tests are registered.
INSTANTIATE_TEST_SUITE_P(Streams, CalloutAdmission, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A filled area that stands beside its callout is still the callout's: it goes onto the callout's layer, which hides
// it, and into the callout's group.
TEST(CalloutAdmission, AFilledAreaBesideItsCalloutSharesItsLayerAndGroup) {
    // AP242 is not among them because there the area is an element of the callout and does not
    // stand beside it.
    for (const Protocol protocol : {Protocol::kAP203e2, Protocol::kAP214}) {
        script::Settings settings;
        settings.protocol = protocol;
        // Both files come from one test, so each protocol has its own suffix and the second run
        // doesn't overwrite the first.
        const std::filesystem::path path = OutputPath(protocol == Protocol::kAP214 ? "-ap214.stp" : "-ap203.stp");
        // The layer and the group name only the callout c, and they are streamed before the part
        // that holds it. The area has no id in their lists, so it can reach them only by way of
        // its callout.
        const script::Outcome outcome = script::Play(
            script::Parse(
                "begin flags=3 | file f ids=p kind=15 flags=1 | layer l kind=4 ids=c flags=1 | group g ids=c | "
                "part p ids=c flags=1 | "
                "callout c ids=e | element e ids=k,q | curve k kind=3 | point q nums=1,0,0 | end e | end c | "
                "end p | end f"),
            settings, path.string());
        // Moving the area out of the callout loses nothing, so no warning may come of it.
        EXPECT_THAT(outcome.warnings, testing::IsEmpty());

        const StepFile file(path);
        // A superset, since other entities refer to the area as well, among them the draughting
        // model in which it stands.
        EXPECT_THAT(Expand(file.Users(file.One("ANNOTATION_FILL_AREA_OCCURRENCE")), 0),
                    testing::IsSupersetOf({testing::StartsWith("APPLIED_GROUP_ASSIGNMENT"),
                                           testing::StartsWith("PRESENTATION_LAYER_ASSIGNMENT")}));
    }
}

}  // namespace
