#include <gmock/gmock.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "host/mesh.h"
#include "host/model.h"
#include "tests/support/export.h"
#include "tests/support/output.h"
#include "tests/support/stream_script.h"

// Numbers that are not finite and directions that can't orient anything, streamed into leaves, cameras, views and
// occurrences. Every file must conform in full; what can't be written is left out, and the host is told.
namespace {

using namespace support;
using script::Settings;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

constexpr char kNotFinite[] = "The model holds numbers that are not finite; they were written as 0";
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Settings kAp214 = {};
const Settings kAp242 = {Protocol::kAP242};

struct DegenerateStream {
    const char* name;
    std::string calls;
    Settings settings;
    std::vector<std::string> warnings;
    /// Text that the file holds, and text that it lacks; empty for none.
    std::string holds = {};
    std::string lacks = {};
    /// An entity type, when given, and how many of it the file holds.
    const char* type = nullptr;
    std::size_t count = 0;
};

void PrintTo(const DegenerateStream& stream, std::ostream* out) {
    *out << stream.calls;
}

class DegenerateStreams : public testing::TestWithParam<DegenerateStream> {};

TEST_P(DegenerateStreams, AreLeftOutOrWrittenAsZeroAndReported) {
    const DegenerateStream& stream = GetParam();
    const std::filesystem::path path = OutputPath();
    const script::Outcome outcome = script::Play(script::Parse(stream.calls), stream.settings, path.string());
    EXPECT_THAT(outcome.warnings, ElementsAreArray(stream.warnings));
    EXPECT_THAT(outcome.fileErrors, testing::IsEmpty());
    const StepFile file(path);
    if (!stream.holds.empty()) {
        EXPECT_THAT(file.Contents(), HasSubstr(stream.holds));
    }
    if (!stream.lacks.empty()) {
        EXPECT_THAT(file.Contents(), Not(HasSubstr(stream.lacks)));
    }
    if (stream.type) {
        EXPECT_EQ(file.Count(stream.type), stream.count);
    }
}

/// A part p of the root file, holding the leaf x.
std::string InPart(const std::string& leaf) {
    return "begin flags=3 | file root ids=p kind=15 flags=1 | part p ids=x flags=1 | " + leaf + " | end p | end root";
}

/// The part p holds the body b and the view v, which shows it with the camera c.
std::string Viewed(const std::string& camera, const std::string& view) {
    return "begin flags=3 | file root ids=p kind=15 flags=1 | " + camera + " | " + view +
           " | part p ids=b path=v flags=1 | body b | end p | end root";
}

/// The assembly a of the root file places the part p by the instance i.
std::string Placed(const std::string& instance) {
    return "begin flags=3 | file root ids=a kind=15 flags=1 | assembly a ids=i flags=1 | part p ids=b | body b | "
           "end p | " +
           instance + " | end a | end root";
}

const DegenerateStream kStreams[] = {
    // A point at 0 is a valid point; the one warning says where it came from.
    {"APointThatIsNotFinite", InPart("point x nums=nan,1,2"), kAp214, {kNotFinite}, "CARTESIAN_POINT('',(0.,1.,2.))"},
    {"ACloudPointThatIsNotFinite",
     InPart("cloud x nums=inf,5,6,1,2,3"),
     kAp214,
     {kNotFinite},
     "CARTESIAN_POINT('',(0.,5.,6.))"},
    {"ACoordinateSystemAtAnOriginThatIsNotFinite",
     InPart("coordsys x nums=nan,1,2"),
     kAp214,
     {kNotFinite},
     "CARTESIAN_POINT('Origin',(0.,1.,2.))"},
    {"ACoordinateSystemWithParallelAxes",
     InPart("coordsys x nums=0,0,0,1,0,0,2,0,0"),
     kAp214,
     {"Coordinate system (x) has no proper axes and was not exported"},
     {},
     "center_axis"},
    {"ACoordinateSystemWithoutAYDirection",
     InPart("coordsys x nums=0,0,0,1,0,0,0,0,0"),
     kAp214,
     {"Coordinate system (x) has no proper axes and was not exported"},
     {},
     "center_axis"},
    {"ACoordinateSystemWithAnXDirectionThatIsNotFinite",
     InPart("coordsys x nums=0,0,0,nan,0,0,0,1,0"),
     kAp214,
     {"Coordinate system (x) has no proper axes and was not exported"},
     {},
     "center_axis"},

    // A view shows nothing without a camera.
    {"ACameraThatLooksAlongItsUpDirection",
     Viewed("camera c nums=0,0,100,0,1,0,0,1,0", "view v ids=c"),
     kAp242,
     {"Camera (c) has no proper axes and was not exported", "Saved view (v) has no proper camera and was not exported"},
     {},
     "CAMERA_MODEL_D3"},
    {"ACameraWithoutADirection",
     Viewed("camera c nums=0,0,100,0,0,0", "view v ids=c"),
     kAp242,
     {"Camera (c) has no proper axes and was not exported", "Saved view (v) has no proper camera and was not exported"},
     {},
     "CAMERA_MODEL_D3"},
    {"ACameraWithAnUpDirectionThatIsNotFinite",
     Viewed("camera c nums=0,0,100,0,0,-1,nan,1,0", "view v ids=c"),
     kAp242,
     {"Camera (c) has no proper axes and was not exported", "Saved view (v) has no proper camera and was not exported"},
     {},
     "CAMERA_MODEL_D3"},
    {"ACameraThatTwoViewsShareIsReportedOnce",
     "begin flags=3 | file root ids=p kind=15 flags=1 | camera c nums=0,0,100,0,0,0 | view v ids=c | view w ids=c | "
     "part p ids=b path=v,w flags=1 | body b | end p | end root",
     kAp242,
     {"Camera (c) has no proper axes and was not exported", "Saved view (v) has no proper camera and was not exported",
      "Saved view (w) has no proper camera and was not exported"},
     {},
     "DRAUGHTING_MODEL('w'"},
    // A view whose camera is missing is dropped without a word: nothing was refused.
    {"AViewWithoutACamera", Viewed("camera c", "view v ids=d"), kAp242, {}, {}, "CAMERA_MODEL_D3"},
    {"ACameraAtAPositionThatIsNotFinite",
     Viewed("camera c nums=inf,0,100", "view v ids=c"),
     kAp242,
     {kNotFinite},
     "CARTESIAN_POINT('Origin',(0.,0.,10.))"},
    {"ACameraWithAViewHeightThatIsNotFinite",
     Viewed("camera c nums=0,0,100,0,0,-1,0,1,0,0,1,nan", "view v ids=c"),
     kAp242,
     {kNotFinite},
     "PLANAR_BOX('view window',0.,0.,"},

    // A view override places a body with its transform's z and x axes. The one mapped item left maps the part's shape
    // into its own draughting model.
    {"AViewOverrideWithParallelAxes",
     Viewed("camera c", "view v ids=c flags=2 path=b nums=1,0,0,0,1,0,1,0,0"),
     kAp242,
     {"Override of (b) in saved view (v) has no proper axes and was not exported"},
     {},
     {},
     "MAPPED_ITEM",
     1},
    {"AViewOverrideWithAnAxisThatIsNotFinite",
     Viewed("camera c", "view v ids=c flags=2 path=b nums=1,0,0,0,1,0,0,nan,1"),
     kAp242,
     {"Override of (b) in saved view (v) has no proper axes and was not exported"},
     {},
     {},
     "MAPPED_ITEM",
     1},
    {"AViewOverrideWithATranslationThatIsNotFinite",
     Viewed("camera c", "view v ids=c flags=2 path=b nums=1,0,0,0,1,0,0,0,1,nan,2,3"),
     kAp242,
     {kNotFinite},
     "CARTESIAN_POINT('Origin',(0.,2.,3.))"},

    // An occurrence is placed by the transform's scaled z axis and its x axis.
    {"AnInstanceWithParallelAxes",
     Placed("instance i ref=p nums=1,0,0,0,1,0,1,0,0"),
     kAp214,
     {"Instance (i) has no proper axes and was not exported"},
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE"},
    {"AnInstanceScaledToNothing",
     Placed("instance i ref=p nums=1,0,0,0,1,0,0,0,1,0,0,0,0"),
     kAp214,
     {"Instance (i) has no proper axes and was not exported"},
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE"},
    {"AnInstanceWithAnAxisThatIsNotFinite",
     Placed("instance i ref=p nums=inf,0,0,0,1,0,0,0,1"),
     kAp214,
     {"Instance (i) has no proper axes and was not exported"},
     {},
     "NEXT_ASSEMBLY_USAGE_OCCURRENCE"},
    {"AnInstanceWithATranslationThatIsNotFinite",
     Placed("instance i ref=p nums=1,0,0,0,1,0,0,0,1,4,-inf,6"),
     kAp214,
     {kNotFinite},
     "CARTESIAN_POINT('',(4.,0.,6.))"},
    // An override finds no occurrence to style along a path through an instance that was left out.
    {"AStyleOverrideOfAnInstanceThatWasNotExported",
     "begin flags=3 | style s flags=1 | file root ids=a kind=15 flags=1 | assembly a ids=i flags=5 ref=s path=i | "
     "part p ids=b | body b | end p | instance i ref=p nums=1,0,0,0,1,0,1,0,0 | end a | end root",
     kAp214,
     {"Instance (i) has no proper axes and was not exported"},
     {},
     "OVER_RIDING_STYLED_ITEM"},
    {"AViewOfAnAssemblyWithAnInstanceThatWasNotExported",
     "begin flags=3 | file root ids=a kind=15 flags=1 | camera c | view v ids=c | assembly a ids=i path=v flags=1 | "
     "part p ids=b | body b | end p | instance i ref=p nums=1,0,0,0,1,0,1,0,0 | end a | end root",
     kAp242,
     {"Instance (i) has no proper axes and was not exported"},
     "CAMERA_MODEL_D3",
     {},
     "MAPPED_ITEM",
     1},
};

INSTANTIATE_TEST_SUITE_P(Calls, DegenerateStreams, testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

/// A face's normals are written all or none, so a normal that is zero or not finite costs its face all of them.
TEST(DegenerateLeaves, AMeshFaceWithANormalThatIsNotProperHasNone) {
    const struct {
        std::vector<corvane::Vector> normals;
        host::Mesh::Indices ofCorners;
        /// Of the faces of the first and the second polygon.
        const char* written[2];
    } cases[] = {
        {{{0, 0, 1}, {0, 0, 0}}, {0, 1, 0}, {"()", "()"}},
        {{{0, 0, 1}, {kNaN, 0, 1}}, {0, 0, 1}, {"()", "()"}},
        {{{0, 0, 0}}, {0, 0, 0}, {"()", "()"}},
        // Only the face that uses the zero normal loses its normals.
        {{{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 0}}, {0, 1, 2}, {"((0.,0.,1.),(0.,0.,1.),(0.,0.,1.))", "()"}},
    };
    for (const auto& [normals, ofCorners, written] : cases) {
        host::Model model;
        host::Mesh& mesh = model.AddPart(u"Part").Add(host::Mesh());
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        mesh.normals = normals;
        mesh.AddPolygon({0, 1, 2}, ofCorners);
        mesh.AddPolygon({0, 1, 3}, {3, 3, 3});
        mesh.segments = {{0}, {1}};
        const Exported out = Export(model, Ap242());
        const std::vector<Instance> faces = out.file.All("COMPLEX_TRIANGULATED_FACE");
        ASSERT_EQ(faces.size(), 2U);
        EXPECT_EQ(faces[0][3].Expand(), written[0]);
        EXPECT_EQ(faces[1][3].Expand(), written[1]);
        EXPECT_THAT(out.warnings, ElementsAreArray({"Polygon mesh (" + mesh.id.Str() +
                                                    ") has no proper normals and was exported without them"}));
    }
}

}  // namespace
