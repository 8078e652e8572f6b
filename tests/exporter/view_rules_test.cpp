#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

// Saved views whose form a rule of AP242 decides; the files are held against the rules as they stand.
namespace {

using namespace support;
using Protocol = corvane::STEPConsumerOptions::ApplicationProtocalEnum;
using testing::ElementsAre;

struct ViewCase {
    const char* name;
    /// The cameras and views, streamed before the part p that shows them all and holds the body b.
    const char* calls;
    /// The views of the part.
    const char* views;
    std::vector<std::string> warnings;
    std::function<void(const StepFile&)> check;
};

void PrintTo(const ViewCase& view, std::ostream* out) {
    *out << view.calls;
}

class ViewRules : public testing::TestWithParam<ViewCase> {};

TEST_P(ViewRules, WriteTheFormThatTheSchemaAdmits) {
    const ViewCase& row = GetParam();
    const std::filesystem::path path = OutputPath();
    const std::string calls = std::string("begin flags=3 | file root ids=p kind=15 flags=1 | ") + row.calls +
                              " | part p ids=b path=" + row.views + " flags=1 | body b | end p | end root";
    const script::Outcome outcome = script::Play(script::Parse(calls), {Protocol::kAP242}, path.string());
    EXPECT_THAT(outcome.warnings, testing::ElementsAreArray(row.warnings));
    EXPECT_THAT(outcome.fileErrors, testing::IsEmpty());
    row.check(StepFile(path));
}

/// The view window of the one camera, in which the view plane lies: in cm, as the part is, from a camera in mm.
std::string Window(const char* sizes, const char* corner) {
    return std::string("PLANAR_BOX('view window',") + sizes + ",AXIS2_PLACEMENT_3D('view window',CARTESIAN_POINT(" +
           "'Origin',(" + corner + ")),DIRECTION('center_axis',(0.,0.,1.)),DIRECTION('ref_axis',(1.,0.,0.))))";
}

/// Both names of a default view are the view's, and it is an aspect of the part's shape.
void IsTheDefaultViewOf(const StepFile& file, const Value& view, const char* camera) {
    EXPECT_EQ(view[0].Text(), "v");
    EXPECT_EQ(view[4].Text(), "v");
    EXPECT_EQ(view[2], file.Named("CAMERA_MODEL_D3", camera));
    EXPECT_EQ(view[3], file.Named("DRAUGHTING_MODEL", "v"));
    EXPECT_EQ(view[6], file.One("PRODUCT_DEFINITION_SHAPE"));
}

/// The mapped items of the view's model that place the body's sub-shape, and the maps of that sub-shape.
struct Placed {
    explicit Placed(const StepFile& file) {
        const Value shape = file.Named("ADVANCED_BREP_SHAPE_REPRESENTATION", "v");
        for (const Value& item : file.Named("DRAUGHTING_MODEL", "v")[1].Items()) {
            if (item.Is("MAPPED_ITEM") && item[1][1] == shape) mapped.push_back(item);
        }
        maps = file.Users(shape, "REPRESENTATION_MAP");
    }

    std::vector<Value> mapped;
    std::vector<Value> maps;
};

const ViewCase kCases[] = {
    // default_model_geometric_view WR1: the name of the view is that of the aspect too.
    {"AnActiveView",
     "camera c | view v ids=c flags=1",
     "v",
     {},
     [](const StepFile& file) { IsTheDefaultViewOf(file, file.One("DEFAULT_MODEL_GEOMETRIC_VIEW"), "c"); }},
    {"AViewOfTwoCameras",
     "camera c | camera d nums=0,0,50 | view v ids=c,d flags=1",
     "v",
     {},
     [](const StepFile& file) {
         IsTheDefaultViewOf(file, file.One("DEFAULT_MODEL_GEOMETRIC_VIEW"), "c");
         EXPECT_EQ(file.One("MODEL_GEOMETRIC_VIEW").Expand(0),
                   "MODEL_GEOMETRIC_VIEW('v',$,CAMERA_MODEL_D3,DRAUGHTING_MODEL)");
         EXPECT_EQ(file.One("MODEL_GEOMETRIC_VIEW")[2], file.Named("CAMERA_MODEL_D3", "d"));
     }},
    // characterized_item_within_representation UR1: one view of each camera in each model.
    {"AViewThatNamesItsCameraTwice",
     "camera c | view v ids=c,c flags=1",
     "v",
     {},
     [](const StepFile& file) {
         IsTheDefaultViewOf(file, file.One("DEFAULT_MODEL_GEOMETRIC_VIEW"), "c");
         EXPECT_EQ(file.Count("MODEL_GEOMETRIC_VIEW"), 0U);
     }},
    // view_volume INVERSE: the volume belongs to the one camera that both views share.
    {"TwoViewsOfOneCamera",
     "camera c | view v ids=c flags=1 | view w ids=c",
     "v,w",
     {},
     [](const StepFile& file) {
         const Value camera = file.One("CAMERA_MODEL_D3");
         EXPECT_EQ(file.Users(camera, "DRAUGHTING_MODEL"),
                   (std::vector<Value>{file.Named("DRAUGHTING_MODEL", "v"), file.Named("DRAUGHTING_MODEL", "w")}));
         EXPECT_EQ(file.Users(file.One("VIEW_VOLUME")), std::vector<Value>{camera});
         EXPECT_EQ(file.One("MODEL_GEOMETRIC_VIEW")[3], file.Named("DRAUGHTING_MODEL", "w"));
     }},
    // view_volume WR2: the window lies in the view plane, also when it has no size.
    {"ACameraOfZeroViewHeight",
     "camera c nums=0,0,100,0,0,-1,0,1,0,5,1,0 | view v ids=c",
     "v",
     {},
     [](const StepFile& file) {
         EXPECT_EQ(file.One("VIEW_VOLUME").Expand(),
                   "VIEW_VOLUME(.PARALLEL.,CARTESIAN_POINT('',(0.,0.,0.)),0.5,0.,.F.,0.,"
                   ".F.,.F.," +
                       Window("0.,0.", "0.,0.,0.5") + ")");
     }},
    {"ACentralCameraWithAViewPlaneDistance",
     "camera c kind=1 nums=0,0,100,0,0,-1,0,1,0,5,2,10 | view v ids=c",
     "v",
     {},
     [](const StepFile& file) {
         EXPECT_EQ(file.One("VIEW_VOLUME").Expand(),
                   "VIEW_VOLUME(.CENTRAL.,CARTESIAN_POINT('',(0.,0.,0.)),0.5,0.,.F.,0.,"
                   ".F.,.F.," +
                       Window("2.,1.", "-1.,-0.5,0.5") + ")");
     }},
    // representation_map WR1: the only map of the view's sub-shape is the view's own, whose origin it places; a
    // view without a unit moves it in the unit of the part.
    {"AViewThatMovesTheBody",
     "camera c | view v ids=c flags=2 path=b nums=1,0,0,0,1,0,0,0,1,5,0,0",
     "v",
     {},
     [](const StepFile& file) {
         const Placed placed(file);
         ASSERT_EQ(placed.mapped.size(), 1U);
         EXPECT_EQ(placed.maps, std::vector<Value>{placed.mapped[0][1]});
         EXPECT_EQ(placed.mapped[0][2], placed.mapped[0][1][0]);
         EXPECT_EQ(placed.mapped[0][2][1].Expand(), "CARTESIAN_POINT('Origin',(5.,0.,0.))");
         EXPECT_EQ(file.Count("CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM"), 0U);
     }},
    // context_dependent_over_riding_styled_item WR1: the styles hold where the view's mapped item places the body.
    {"AViewThatStylesTheBody",
     "style s flags=1 nums=1,0,0 | camera c | view v ids=c flags=2 path=b ref=s nums=1,0,0,0,1,0,0,0,1",
     "v",
     {},
     [](const StepFile& file) {
         const Placed placed(file);
         ASSERT_EQ(placed.mapped.size(), 1U);
         const Value styled = file.One("CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM");
         EXPECT_EQ(styled[2], file.Named("ADVANCED_BREP_SHAPE_REPRESENTATION", "v"));
         EXPECT_EQ(styled[4].Items(), placed.mapped);
     }},
};

INSTANTIATE_TEST_SUITE_P(Streams, ViewRules, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
