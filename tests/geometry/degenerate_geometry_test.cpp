#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "host/body.h"
#include "host/curves.h"
#include "host/shapes.h"
#include "host/surfaces.h"
#include "tests/support/export.h"
#include "tests/support/output.h"
#include "tests/support/step_file.h"
#include "tests/support/stream_script.h"

// Curves, surfaces and bodies whose numbers can't make the entity that they stand for: a zero or parallel direction, a
// radius that is not positive, a list below its schema's minimum. What can't be written is left out, nothing that is
// written refers to it, and the host is told. CI holds each file against the schema in full.
namespace {

using namespace support;

const std::string kCurveLost = "Curve (c) could not be exported";
const std::string kCurvePartlyLost = "Curve (c) could not be exported completely";
const std::string kBodyIncomplete = "B-rep body (b) could not be exported completely";
const std::string kNotFinite = "The model holds numbers that are not finite; they were written as 0";

struct DegenerateStream {
    const char* name;
    /// The calls between the part's start and its end.
    const char* leaf;
    std::vector<std::string> warnings;
    /// An entity type and how many of it the file holds.
    const char* type;
    std::size_t count;
};

void PrintTo(const DegenerateStream& stream, std::ostream* out) {
    *out << stream.leaf;
}

class DegenerateGeometry : public testing::TestWithParam<DegenerateStream> {};

TEST_P(DegenerateGeometry, IsLeftOutWithAWarning) {
    const DegenerateStream& stream = GetParam();
    const std::filesystem::path path = OutputPath();
    const std::string calls = "begin flags=3 | file f ids=p kind=15 flags=1 | part p ids=b,c flags=1 | " +
                              std::string(stream.leaf) + " | end p | end f";
    script::Outcome outcome;
    ASSERT_NO_THROW(outcome = script::Play(script::Parse(calls), {}, path.string()));
    EXPECT_THAT(outcome.warnings, testing::ElementsAreArray(stream.warnings));
    EXPECT_THAT(outcome.fileErrors, testing::IsEmpty());
    EXPECT_EQ(StepFile(path).Count(stream.type), stream.count);
}

// Curve kinds: 0 polyline (nums: points), 1 straight (point, direction), 2 ray, 3 ellipse (centre, normal, major axis,
// ratio), 4 B-spline (ints: degree, point count; nums: points, then knots), 5 composite of a polyline and an ellipse.
// Body kinds: 0 box (two corners), 2 cylinder (base, diameter, height), 6 wire (two ends), 7 to 11 one face on a
// sphere, cone, torus, B-spline or revolved surface (nums 0-8 its corners, 9-11 the centre, 12 the radius, 13 on its
// own).
const DegenerateStream kStreams[] = {
    {"APolylineOfOnePoint", "curve c nums=1,2,3", {kCurveLost}, "POLYLINE", 0},
    {"ALineWithoutDirection", "curve c kind=1 nums=0,0,0,0,0,0", {kCurveLost}, "LINE", 0},
    {"ALineWhoseLengthOverflows", "curve c kind=1 nums=0,0,0,1e+300,1e+300,0", {kCurveLost}, "LINE", 0},
    {"ARayWithoutDirection", "curve c kind=2 nums=1,2,3,0,0,0", {kCurveLost}, "LINE", 0},
    {"AnEllipseWithoutNormal", "curve c kind=3 nums=0,0,0,0,0,0", {kCurveLost}, "CIRCLE", 0},
    {"AnEllipseAlongItsNormal", "curve c kind=3 nums=0,0,0,1,0,0,5,0,0", {kCurveLost}, "CIRCLE", 0},
    {"ACircleWhoseRadiusUnderflows", "curve c kind=3 nums=0,0,0,0,0,1,1e-320,0,0", {kCurveLost}, "CIRCLE", 0},
    {"AnEllipseWithoutMinorAxis", "curve c kind=3 nums=0,0,0,0,0,1,5,0,0,0", {kCurveLost}, "ELLIPSE", 0},
    {"AnEllipseWhoseRatioIsNotANumber", "curve c kind=3 nums=0,0,0,0,0,1,5,0,0,nan", {kCurveLost}, "ELLIPSE", 0},
    {"ABSplineOfOneControlPoint", "curve c kind=4 ints=1,1", {kCurveLost}, "B_SPLINE_CURVE_WITH_KNOTS", 0},
    {"ABSplineWithOneDistinctKnot",
     "curve c kind=4 nums=0,0,0,1,0,0,0.5,0.5,0.5,0.5",
     {kCurveLost},
     "B_SPLINE_CURVE_WITH_KNOTS",
     0},
    // Four knots for six control points of degree 4, which need eleven.
    {"ABSplineWithTooFewKnots", "curve c kind=4 ints=4,6", {kCurveLost}, "B_SPLINE_CURVE_WITH_KNOTS", 0},
    {"ABSplineOfDegreeZero",
     "curve c kind=4 ints=0,3 nums=0,0,0,1,0,0,2,0,0,0,1,2,3",
     {kCurveLost},
     "B_SPLINE_CURVE_WITH_KNOTS",
     0},
    // Degree 1 admits an inner knot once.
    {"ABSplineWithADoubleInnerKnot",
     "curve c kind=4 ints=1,3 nums=0,0,0,1,0,0,2,0,0,0,0,0.5,0.5,1",
     {kCurveLost},
     "B_SPLINE_CURVE_WITH_KNOTS",
     0},
    // Nothing of the composite is made, not even its polyline.
    {"ACompositeWithADegenerateSegment", "curve c kind=5 nums=0,0,0,0,0,0", {kCurveLost}, "POLYLINE", 0},
    // A polyline, then a straight curve without direction.
    {"ACurveWithOneDegenerateSegment", "curve c kind=9 flags=1 nums=0,0,0,0,0,0", {kCurvePartlyLost}, "POLYLINE", 1},

    {"ASphereOfRadiusZero",
     "body b kind=7 nums=0,0,0,10,0,0,0,10,0,0,0,0,0",
     {kBodyIncomplete},
     "SPHERICAL_SURFACE",
     0},
    {"ASolidCylinderOfDiameterZero", "body b kind=2 nums=0,0,0,0,20", {kBodyIncomplete}, "MANIFOLD_SOLID_BREP", 0},
    {"AConeWithoutReferenceVector",
     "body b kind=8 nums=0,0,0,10,0,0,0,10,0,0,0,0,0,0.3",
     {kBodyIncomplete},
     "CONICAL_SURFACE",
     0},
    {"ATorusWithoutTube", "body b kind=9 nums=0,0,0,10,0,0,0,10,0,0,0,0,5,0", {kBodyIncomplete}, "TOROIDAL_SURFACE", 0},
    {"ABSplineSurfaceWithAKnotThatIsNotANumber",
     "body b kind=10 nums=0,0,0,10,0,0,0,10,0,10,10,0,5,nan",
     {kBodyIncomplete},
     "ADVANCED_FACE",
     0},
    // The u knots 0, 0, 0, 1: degree 1 admits an end knot twice.
    {"ABSplineSurfaceWithATripleEndKnot",
     "body b kind=10 nums=0,0,0,10,0,0,0,10,0,10,10,0,5,0",
     {kBodyIncomplete},
     "B_SPLINE_SURFACE_WITH_KNOTS",
     0},
    {"ARevolutionAboutNoAxis",
     "body b kind=11 nums=0,0,0,10,0,0,0,10,0,0,0,0,5,0,0,0",
     {kBodyIncomplete},
     "SURFACE_OF_REVOLUTION",
     0},
    {"ARevolutionOfAPoint",
     "body b kind=11 nums=0,0,0,10,0,0,0,10,0,5,0,0,5",
     {kBodyIncomplete},
     "SURFACE_OF_REVOLUTION",
     0},

    // Every edge has no length, so no face can be bounded.
    {"ABoxOfNoSize", "body b nums=0,0,0,0,0,0", {kBodyIncomplete}, "EDGE_CURVE", 0},
    // The edges along x are too long for their direction to be taken. The two faces across x could be made, but
    // nothing uses them once the solid is given up, and so neither they nor any other piece of the box is written.
    {"ABoxWithAHugeCorner", "body b nums=1e+300,-1,0", {kBodyIncomplete}, "ADVANCED_FACE", 0},
    // The corners at y = -inf go with the solid, and so no number that is not finite is written.
    {"ABoxWithACornerAtInfinity", "body b nums=0,-inf,0", {kBodyIncomplete}, "VERTEX_POINT", 0},
    // Only the face at y = 0 has no edge at infinity, and it goes with the solid.
    {"ABoxFromATinyCornerAtInfinity", "body b nums=5e-324,-inf,5e-324,0,0", {kBodyIncomplete}, "ADVANCED_FACE", 0},
    {"ABoxFromACornerThatIsNotANumber",
     "body b nums=nan,nan,-1.7976931348623157e+308,0,0,0,0,0",
     {kBodyIncomplete},
     "CARTESIAN_POINT",
     1},
    {"AWireEdgeWithoutLength", "body b kind=6 nums=1,2,3,1,2,3", {kBodyIncomplete}, "TRIMMED_CURVE", 0},
    {"AWireEllipseWithoutMajorAxis",
     "body b kind=6 ints=3 nums=0,0,0,0,0,5,0,0,0",
     {kBodyIncomplete},
     "TRIMMED_CURVE",
     0},

    // A circle open at one end is trimmed by its vertices alone, and nothing else is lost.
    {"AWireCircleWithAnOpenEnd", "body b kind=6 ints=3 nums=5,0,0,0,0,1,5,0,0,1,0,inf", {}, "TRIMMED_CURVE", 1},

    // Getters that fail: what is left of a loop, face, shell or model is not made.
    {"ASurfaceBodyWhoseCoedgesFail", "body b ref=CoedgeAt flags=180", {kBodyIncomplete}, "OPEN_SHELL", 0},
    {"ASolidWhoseEdgesFail", "body b ref=Edge", {kBodyIncomplete}, "CLOSED_SHELL", 0},
    {"ASolidWithAMissingLoop", "body b path=loop", {kBodyIncomplete}, "CLOSED_SHELL", 0},
    {"ASolidWithAMissingSurfaceAndVertex",
     "body b ref=DataId path=surface,vertex",
     {kBodyIncomplete},
     "MANIFOLD_SOLID_BREP",
     0},
};

INSTANTIATE_TEST_SUITE_P(Streams, DegenerateGeometry, testing::ValuesIn(kStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// A face that covers a whole torus is cut open along the outer equator, whose radius is major + minor.
TEST(DegenerateSeams, ALooplessTorusWithoutOuterEquatorIsLeftOut) {
    host::Model model;
    host::Body& body = model.AddPart(u"Part").Add(host::Body());
    host::Topology& topology = *body.topology;
    topology.AddLump({topology.MakeShell({topology.MakeFace(host::TorusData({0, 0, 0}, -5, 1), {})})});
    const Exported out = Export(model);
    EXPECT_THAT(out.warnings,
                testing::ElementsAre("B-rep body (" + body.id.Str() + ") could not be exported completely"));
    EXPECT_EQ(out.file.Count("EDGE_LOOP"), 0U);
}

// A plane whose reference direction runs along its normal has no frame; its face and the solid are left out.
TEST(DegenerateSurfaces, APlaneWhoseReferenceIsItsNormalIsLeftOut) {
    host::Model model;
    host::Body& body = model.AddPart(u"Part").Add(host::Box({0, 0, 0}, {1, 1, 1}));
    host::FaceData& face = *body.topology->lumps[0]->shells[0]->faces[0];
    face.surface = host::PlaneData({0, 0, 0}, {0, 0, 1}, {0, 0, 1});
    const Exported out = Export(model);
    EXPECT_THAT(out.warnings,
                testing::ElementsAre("B-rep body (" + body.id.Str() + ") could not be exported completely"));
    EXPECT_EQ(out.file.Count("PLANE"), 0U);
    EXPECT_EQ(out.file.Count("MANIFOLD_SOLID_BREP"), 0U);
}

// A rational B-spline weighs each control point by a positive number.
TEST(DegenerateWeights, ABSplineWithAWeightThatIsNotPositiveIsLeftOut) {
    for (const double weight : {0.0, -1.0, std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(weight);
        host::Model model;
        host::Part& part = model.AddPart(u"Part");
        const host::Curve& curve =
            part.Add(host::Curve{host::NurbsCurveData(1, {{0, 0, 0}, {1, 0, 0}}, {0, 0, 1, 1}, {1, weight})});
        host::Body& body = part.Add(host::Body());
        host::Topology& topology = *body.topology;
        const host::NurbsSurfaceData::Basis linear{1, {0, 0, 1, 1}};
        const host::NurbsSurfaceData surface(linear, linear, {{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}},
                                             {{1, 1}, {1, weight}});
        const host::VertexData* a = topology.MakeVertex({0, 0, 0});
        const host::VertexData* b = topology.MakeVertex({1, 0, 0});
        const host::VertexData* c = topology.MakeVertex({0, 1, 0});
        host::LoopData* loop =
            topology.MakeLoop({host::Forward(topology.MakeLine(a, b)), host::Forward(topology.MakeLine(b, c)),
                               host::Forward(topology.MakeLine(c, a))});
        topology.AddLump({topology.MakeShell({topology.MakeFace(surface, {loop})})});

        const Exported out = Export(model);
        EXPECT_THAT(out.warnings,
                    testing::ElementsAre("Curve (" + curve.id.Str() + ") could not be exported",
                                         "B-rep body (" + body.id.Str() + ") could not be exported completely"));
        EXPECT_EQ(out.file.Count("B_SPLINE_CURVE_WITH_KNOTS"), 0U);
        EXPECT_EQ(out.file.Count("B_SPLINE_SURFACE_WITH_KNOTS"), 0U);
    }
}

}  // namespace
