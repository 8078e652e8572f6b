/*
 * Checks the small constructors for curves, placements, relationships and views by the records
 * they write. Each test passes a callable to a helper that runs it while an exporter is alive,
 * lets the exporter go out of scope, and then parses the finished file. The expectations compare
 * expanded record text, so they also fix attribute order and which values are left unset.
 */
#include "geometry/placements.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "tests/support/export.h"
#include "tests/support/loose_items.h"
#include "tests/support/output.h"

namespace {

using namespace corvane;
using namespace support;
using testing::ElementsAre;

/// The file of an exporter in whose design `make` ran.
template <class Make>
StepFile FileOf(const std::filesystem::path& path, const Make& make, const EventManager* events = nullptr) {
    {
        // The inner block ends the exporter's life before the file at the same path is read back.
        const Options options = Ap242();
        STEPExporter exporter(ConsumerPath(path), options);
        // Events are optional; a test that doesn't look at warnings leaves this null.
        exporter.SetEventManager(events);
        make();
        HoldEveryItem();
    }
    return StepFile(path);
}

TEST(Placements, MakeConicsLinesAndTrims) {
    const StepFile file = FileOf(OutputPath(), [] {
        // A ratio within 1e-9 of 1 counts as equal radii and gives a circle. The axis of length 2
        // is written as given, not normalized.
        MakeConic({1, 2, 3}, {0, 0, 2}, {1, 0, 0}, 4, 1 + 1e-9);
        // The second radius is the first times the ratio: 4 * 0.5 = 2.
        MakeConic({}, {0, 0, 1}, {1, 0, 0}, 4, 0.5);
        // The vector is split into a unit direction and a magnitude, here (0,0,1) and 5.
        const stp_line line = MakeLine({1, 2, 3}, {0, 0, 5});
        // The parameters count in lengths of the line's vector, so 2 lies at z = 3 + 2 * 5 = 13,
        // the same place as the end point.
        MakeTrimmedCurve(line, 0, 2, {1, 2, 3}, {1, 2, 13}, true, true);
        // With both flags off the parameters are dropped, and the points alone trim the curve.
        MakeTrimmedCurve(line, 0, 2, {1, 2, 3}, {1, 2, 13}, false, false);
        // The origin comes first, then the x, y and z axes. The placement takes z as its center
        // axis and x as its reference, while y is implied.
        MakeAxis2Placement3dFromMatrix(Matrix3d::FromAxes({7, 8, 9}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0})).name("turned");
    });
    EXPECT_EQ(file.One("CIRCLE").Expand(),
              "CIRCLE('',AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('Origin',(1.,2.,3.)),"
              "DIRECTION('center_axis',(0.,0.,2.)),DIRECTION('ref_axis',(1.,0.,0.))),4.)");
    EXPECT_EQ(file.One("ELLIPSE").Expand(0), "ELLIPSE('',AXIS2_PLACEMENT_3D,4.,2.)");
    EXPECT_EQ(file.One("LINE").Expand(),
              "LINE('',CARTESIAN_POINT('',(1.,2.,3.)),VECTOR('',DIRECTION('',(0.,0.,1.)),5.))");
    EXPECT_THAT(Expand(file.All("TRIMMED_CURVE"), 0),
                ElementsAre("TRIMMED_CURVE('',LINE,(CARTESIAN_POINT,PARAMETER_VALUE(0.)),"
                            "(CARTESIAN_POINT,PARAMETER_VALUE(2.)),.T.,.PARAMETER.)",
                            "TRIMMED_CURVE('',LINE,(CARTESIAN_POINT),(CARTESIAN_POINT),.F.,.CARTESIAN.)"));
    EXPECT_EQ(file.Named("AXIS2_PLACEMENT_3D", "turned").Expand(),
              "AXIS2_PLACEMENT_3D('turned',CARTESIAN_POINT('Origin',(7.,8.,9.)),"
              "DIRECTION('center_axis',(1.,0.,0.)),DIRECTION('ref_axis',(0.,1.,0.)))");
}

TEST(Placements, NumbersThatAreNotFiniteAreWrittenAsZeroWithOneWarning) {
    using Limits = std::numeric_limits<double>;
    EventLog events;
    const StepFile file = FileOf(
        OutputPath(),
        [] {
            // Two bad coordinates in one point must still give a single warning, and the finite 1
            // between them must survive.
            MakeCartesianPoint({Limits::quiet_NaN(), 1, Limits::infinity()});
        },
        &events);
    EXPECT_EQ(file.One("CARTESIAN_POINT").Expand(), "CARTESIAN_POINT('',(0.,1.,0.))");
    EXPECT_THAT(events.warnings, ElementsAre("The model holds numbers that are not finite; they were written as 0"));
    EXPECT_THAT(events.fileErrors, testing::IsEmpty());
}

TEST(Constructors, SetBothEndsOfARelationshipOrNeither) {
    const StepFile file = FileOf(FaultyOutputPath(), [] {
        const stp_draughting_model model = MakeDraughtingModel("model");
        MakeShapeRepresentationRelationship("both", "", Create<stp_shape_representation>(), model);
        // A shape relationship needs a shape at one end, so those without ends are plain ones.
        using Plain = stp_representation_relationship;
        // One missing end clears the other too: the valid model is also written as $.
        MakeRepresentationRelationship<Plain>("null", "", model, nullptr);
        // A point is an item, not a representation, so it can't be an end. The empty braces leave
        // the description unset, written $, where "" is written as ''.
        MakeRepresentationRelationship<Plain>("item", {}, model, MakeCartesianPoint({}));
    });
    EXPECT_THAT(Expand(file.All("SHAPE_REPRESENTATION_RELATIONSHIP"), 0),
                ElementsAre("SHAPE_REPRESENTATION_RELATIONSHIP('both','',SHAPE_REPRESENTATION,DRAUGHTING_MODEL)"));
    // The shape relationship isn't listed here, so All matches the exact record type and leaves
    // out subtypes.
    EXPECT_THAT(Expand(file.All("REPRESENTATION_RELATIONSHIP"), 0),
                ElementsAre("REPRESENTATION_RELATIONSHIP('null','',$,$)", "REPRESENTATION_RELATIONSHIP('item',$,$,$)"));
}

TEST(Constructors, MakeAViewOnlyOfAModelAndACameraAndPlaceOnlyADefaultOne) {
    const StepFile file = FileOf(FaultyOutputPath(), [] {
        // Each view has a camera of its own among the model's items, as a sound file has.
        const std::array cameras{Create<stp_camera_model_d3>().name("camera"),
                                 Create<stp_camera_model_d3>().name("camera"),
                                 Create<stp_camera_model_d3>().name("camera")};
        const auto space = Create<stp_geometric_representation_context>()
                               .context_identifier("")
                               .context_type("3D")
                               .coordinate_space_dimension(3);
        const stp_draughting_model model = MakeDraughtingModel("model", {cameras[0], cameras[1], cameras[2]}, space);
        const auto shape = Create<stp_product_definition_shape>().definition(Create<stp_product_definition>());
        MakeModelGeometricView("default", true, model, cameras[0], shape);
        // Without a shape the view is still written as a default one, with $ in the shape's place.
        MakeModelGeometricView("unplaced", true, model, cameras[1]);
        // A view that isn't the default has no attribute for a shape, so the one passed here
        // leaves no trace.
        MakeModelGeometricView("plain", false, model, cameras[2], shape);
        // A view without a camera or without a model is not written at all, whether or not it is a
        // default one.
        MakeModelGeometricView("no camera", true, model, nullptr, shape);
        MakeModelGeometricView("no model", false, nullptr, cameras[2]);
    });
    EXPECT_THAT(
        Expand(file.All("DEFAULT_MODEL_GEOMETRIC_VIEW"), 0),
        ElementsAre("DEFAULT_MODEL_GEOMETRIC_VIEW('default',$,CAMERA_MODEL_D3,DRAUGHTING_MODEL,'default',$,"
                    "PRODUCT_DEFINITION_SHAPE,*)",
                    "DEFAULT_MODEL_GEOMETRIC_VIEW('unplaced',$,CAMERA_MODEL_D3,DRAUGHTING_MODEL,'unplaced',$,$,*)"));
    EXPECT_THAT(Expand(file.All("MODEL_GEOMETRIC_VIEW"), 0),
                ElementsAre("MODEL_GEOMETRIC_VIEW('plain',$,CAMERA_MODEL_D3,DRAUGHTING_MODEL)"));
}

}  // namespace
