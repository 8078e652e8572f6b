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

/// What the host made but no representation came to hold, what the host is told, and what the file holds of one
/// type (each entity with the entities that it names by their types alone).
struct UnplacedInput {
    const char* name;
    const char* calls;
    Protocol protocol;
    bool persistentIds;
    std::vector<std::string> warnings;
    const char* type;
    std::vector<std::string> written;
};

void PrintTo(const UnplacedInput& input, std::ostream* out) {
    *out << input.calls;
}

class UnplacedItems : public testing::TestWithParam<UnplacedInput> {};

TEST_P(UnplacedItems, AreLeftOutWithWhatNamesThem) {
    const UnplacedInput& input = GetParam();
    script::Settings settings;
    settings.protocol = input.protocol;
    settings.persistentIds = input.persistentIds;
    const std::filesystem::path path = OutputPath();
    const script::Outcome outcome = script::Play(script::Parse(input.calls), settings, path.string());
    EXPECT_THAT(outcome.warnings, testing::ElementsAreArray(input.warnings));
    std::vector<std::string> written;
    for (const Value& entity : StepFile(path).All(input.type)) written.push_back(entity.Expand(1));
    EXPECT_THAT(written, testing::ElementsAreArray(input.written));
}

#define IN_FILE(calls) "begin flags=3 | file f ids=p kind=15 flags=1 | " calls " | end f"
#define PART_WITH(calls) IN_FILE("part p ids=b flags=1 | body b | " calls " | end p")

constexpr Protocol kAP203 = Protocol::kAP203e2;
constexpr Protocol kAP214 = Protocol::kAP214;
constexpr Protocol kAP242 = Protocol::kAP242;

const char* const kCurveUnplaced = "Curve (c) is placed in no component; it was left out";
const char* const kPlacedBody = "MANIFOLD_SOLID_BREP('b',CLOSED_SHELL)";

const UnplacedInput kInputs[] = {
    // A layer or a group names what it holds, but places nothing in a representation: a leaf that no component lists
    // goes, and with it the layer's or group's reference, or the whole assignment when it had nothing else.
    {"ACurveThatNoComponentListsOnALayer",
     IN_FILE("part p flags=1 | end p | curve c | layer l kind=1 ids=c"),
     kAP214,
     false,
     {kCurveUnplaced},
     "PRESENTATION_LAYER_ASSIGNMENT",
     {}},
    {"ACurveThatNoComponentListsOnALayerWithABodyThatOneDoes",
     PART_WITH("curve c | layer l kind=1 ids=b,c"),
     kAP214,
     false,
     {kCurveUnplaced},
     "PRESENTATION_LAYER_ASSIGNMENT",
     {"PRESENTATION_LAYER_ASSIGNMENT('1','l',(" + std::string(kPlacedBody) + "))"}},
    {"ACurveThatNoComponentListsOnAHiddenLayer",
     PART_WITH("curve c | layer l kind=1 ids=c | layer m kind=2 ids=b flags=1"),
     kAP242,
     false,
     {kCurveUnplaced},
     "INVISIBILITY",
     {"INVISIBILITY((PRESENTATION_LAYER_ASSIGNMENT('2','m',(MANIFOLD_SOLID_BREP))))"}},
    {"ACoordinateSystemThatNoComponentListsInAGroup",
     IN_FILE("part p flags=1 | end p | coordsys s | group g ids=s"),
     kAP203,
     false,
     {"Coordinate system (s) is placed in no component; it was left out"},
     "APPLIED_GROUP_ASSIGNMENT",
     {}},
    {"ABodyThatNoComponentListsInAGroupWithOneThatOneDoes",
     PART_WITH("body d | group g ids=d,b"),
     kAP214,
     false,
     {"B-rep body (d) is placed in no component; it was left out"},
     "APPLIED_GROUP_ASSIGNMENT",
     {"APPLIED_GROUP_ASSIGNMENT(GROUP('g',$),(" + std::string(kPlacedBody) + "))"}},
    // A leaf of a component that the stream never ends is placed nowhere either, and its style goes with it.
    {"AStyledBodyOfAnAssemblyThatIsNeverEnded",
     "begin flags=3 | assembly | body a",
     kAP214,
     false,
     {"B-rep body (a) is placed in no component; it was left out"},
     "STYLED_ITEM",
     {}},
    // The id attribute of a face goes with the face: a body with a hole in a loop is left out.
    {"AFaceWithPersistentIds",
     IN_FILE("part p ids=b flags=1 | body b flags=512 | end p"),
     kAP242,
     true,
     {},
     "ID_ATTRIBUTE",
     {"ID_ATTRIBUTE('1,2',ADVANCED_FACE('',(FACE_OUTER_BOUND),PLANE,.T.))"}},
    {"AFaceWithPersistentIdsInABodyWithAHoleInALoop",
     IN_FILE("part p ids=b flags=1 | body b path=loop flags=512 | end p"),
     kAP242,
     true,
     {"B-rep body (b) could not be exported completely"},
     "ID_ATTRIBUTE",
     {}},
    {"ABodyThatNoComponentListsWithPersistentIds",
     IN_FILE("part p flags=1 | end p | body b"),
     kAP242,
     true,
     {"B-rep body (b) is placed in no component; it was left out"},
     "ID_ATTRIBUTE",
     {}},
    // A callout that the stream never ends is placed nowhere, nor its planes, however many it was given.
    {"ACalloutThatIsNeverEnded",
     IN_FILE("part p ids=c flags=1 | callout c ref=w | plane w | end p"),
     kAP242,
     false,
     {"Annotation callout (c) was not ended; it was left out"},
     "ANNOTATION_PLANE",
     {}},
    {"ACalloutThatIsNeverEndedWithTwoPlanes",
     IN_FILE("part p ids=c flags=1 | callout c ref=w | plane w | plane v | end p"),
     kAP214,
     false,
     {"Annotation callout (c) was not ended; it was left out"},
     "ANNOTATION_PLANE",
     {}},
    {"ACalloutThatIsNeverEndedInAStreamThatEndsNoFile",
     "begin flags=3 | callout c ref=w | plane w | plane v",
     kAP203,
     false,
     {"Annotation callout (c) was not ended; it was left out"},
     "ANNOTATION_PLANE",
     {}},
};

#undef PART_WITH
#undef IN_FILE

INSTANTIATE_TEST_SUITE_P(Streams, UnplacedItems, testing::ValuesIn(kInputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
