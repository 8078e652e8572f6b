/*
 * Checks how host surfaces are written as STEP surfaces, and how a face without loops gets a seam
 * loop. Small builders make surface data, a body wraps it in a single face, and the export is
 * parsed again so that a test can index into the records. Bodies with a triangular bound serve the
 * surface tests, while loopless ones make the exporter cut the closed surface itself. The last
 * test makes one getter fail at a time and expects no partial geometry.
 */
#include "host/surfaces.h"

#include <gmock/gmock.h>

#include <numbers>
#include <string>
#include <vector>

#include "host/body.h"
#include "tests/support/export.h"

namespace {

using namespace host;
using namespace support;
using std::numbers::pi;
using testing::ElementsAre;

constexpr Position kCentre{1, 2, 3};
// The axis and the reference are perpendicular but have lengths 2 and 3, so the expected text
// shows where a direction is normalized and where it is copied.
constexpr Vector kAxis{0, 2, 0};
constexpr Vector kReference{0, 0, 3};

/// One face that covers its whole surface.
Body Loopless(AnySurface surface, bool faceReversed = false) {
    Body body;
    Topology& topology = *body.topology;
    FaceData* face = topology.MakeFace(std::move(surface), {});
    face->reversed = faceReversed;
    topology.AddLump({topology.MakeShell({face})});
    return body;
}

/// One face with a triangular bound, which need not lie on the surface.
Body Patch(AnySurface surface, bool faceReversed = false) {
    Body body = Loopless(std::move(surface), faceReversed);
    Topology& topology = *body.topology;
    const VertexData* a = topology.MakeVertex({0, 0, 0});
    const VertexData* b = topology.MakeVertex({1, 0, 0});
    const VertexData* c = topology.MakeVertex({0, 1, 0});
    // The lines run a to b to c and back to a, so the loop closes. Having a bound keeps the seam
    // code out of the surface tests.
    topology.lumps[0]->shells[0]->faces[0]->loops = {topology.MakeLoop(
        {Forward(topology.MakeLine(a, b)), Forward(topology.MakeLine(b, c)), Forward(topology.MakeLine(c, a))})};
    return body;
}

StepFile FileOf(const Body& body, Input input = Input::kSound) {
    Model model;
    model.AddPart(u"Part").Add(body);
    // Faulty input goes through an export call of its own.
    return (input == Input::kSound ? Export(model) : ExportFaulty(model)).file;
}

Value SurfaceOf(AnySurface surface) {
    // The attributes of ADVANCED_FACE are name, bounds, surface and sense, so index 2 is the
    // surface.
    return FileOf(Patch(std::move(surface))).One("ADVANCED_FACE")[2];
}

// Field is deduced from the member pointer alone, because type_identity_t blocks deduction from
// the value. That lets callers pass nullptr or a braced list. Owner is separate from Data so that
// a field inherited from a base also works.
template <class Data, class Field, class Owner>
Data With(Field Owner::*field, std::type_identity_t<Field> value, Data data) {
    data.*field = value;
    return data;
}

template <class Data>
Data Tilted(Data data) {
    data.axis = kAxis;
    data.reference = kReference;
    return data;
}

PlaneData Plane() {
    return {kCentre, kAxis, kReference};
}
SphereData Sphere() {
    return Tilted(SphereData(kCentre, 5));
}
ConeData Cone(double halfAngle = 0.5) {
    return Tilted(ConeData(kCentre, 4, halfAngle));
}
TorusData Torus(double major = 10, double minor = 2) {
    return Tilted(TorusData(kCentre, major, minor));
}
NurbsSurfaceData Spline() {
    // Degree 1 with two rows needs 4 knots in u, and degree 2 with three columns needs 6 in v. The
    // u knots 0 and 5e-11 are close enough to be written as one knot of multiplicity 2.
    return {{1, {0, 5e-11, 1, 1}, true},
            {2, {2, 2, 2, 7, 7, 7}},
            {{{0, 0, 0}, {0, 1, 1}, {0, 2, 0}}, {{1, 0, 0}, {1, 1, 2}, {1, 2, 0}}}};
}
RevolvedSurfaceData Revolved() {
    return {StraightData::Between({4, 0, 0}, {5, 6, 0}), kCentre, kAxis};
}

std::string Placement(const std::string& origin, const std::string& axis, const std::string& ref) {
    return "AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('Origin',(" + origin + ")),DIRECTION('center_axis',(" + axis +
           ")),DIRECTION('ref_axis',(" + ref + ")))";
}

TEST(Surfaces, AnalyticKindsHaveUnitAxesAndTheirOwnMeasures) {
    const std::string along = "(''," + Placement("1.,2.,3.", "0.,1.,0.", "0.,0.,1.");
    const std::string against = "(''," + Placement("1.,2.,3.", "0.,-1.,0.", "0.,0.,1.");
    // A half angle of 0 gives a cylinder, for which axisForward changes nothing. Other angles are
    // brought to a positive acute one: -0.5 becomes 0.5 and pi - 0.25 becomes 0.25. A torus is
    // degenerate when its major radius is above 0 but below the minor one, so equal radii and a
    // major radius of 0 stay plain. The negative flag shows only in the degenerate form, as -1.
    const std::pair<AnySurface, std::string> cases[] = {
        {Plane(), "PLANE" + along + ")"},
        {Sphere(), "SPHERICAL_SURFACE" + along + ",5.)"},
        {With(&ConeData::axisForward, false, Cone(0)), "CYLINDRICAL_SURFACE" + along + ",4.)"},
        {Cone(-0.5), "CONICAL_SURFACE" + along + ",4.,0.5)"},
        {Cone(pi - 0.25), "CONICAL_SURFACE" + along + ",4.,0.25)"},
        {With(&ConeData::axisForward, false, Cone()), "CONICAL_SURFACE" + against + ",4.,0.5)"},
        {With(&TorusData::negativeMajorRadius, true, Torus()), "TOROIDAL_SURFACE" + along + ",10.,2.)"},
        {Torus(2, 2), "TOROIDAL_SURFACE" + along + ",2.,2.)"},
        {Torus(0, 1), "TOROIDAL_SURFACE" + along + ",0.,1.)"},
        {Torus(1, 2), "DEGENERATE_TOROIDAL_SURFACE" + along + ",1.,2.,.T.)"},
        {With(&TorusData::negativeMajorRadius, true, Torus(1, 2)),
         "DEGENERATE_TOROIDAL_SURFACE" + along + ",-1.,2.,.T.)"},
    };
    for (const auto& [surface, expected] : cases) EXPECT_EQ(SurfaceOf(surface).Expand(), expected);
}

TEST(Surfaces, SplineHasARowForEachIndexInU) {
    const Value plain = SurfaceOf(Spline());
    EXPECT_EQ(plain.Expand(0),
              "B_SPLINE_SURFACE_WITH_KNOTS('',1,2,((CARTESIAN_POINT,CARTESIAN_POINT,CARTESIAN_POINT),"
              "(CARTESIAN_POINT,CARTESIAN_POINT,CARTESIAN_POINT)),.UNSPECIFIED.,.T.,.F.,.U.,"
              "(2,2),(3,3),(0.,1.),(2.,7.),.UNSPECIFIED.)");
    // Row 0, column 2: the outer index runs in u and the inner one in v.
    EXPECT_EQ(plain[3][0][2].Expand(), "CARTESIAN_POINT('Ctrl Pts',(0.,2.,0.))");

    const Value rational = SurfaceOf(With(&NurbsSurfaceData::weights, {{1, 2, 3}, {4, 5, 6}}, Spline()));
    EXPECT_EQ(rational.Record("RATIONAL_B_SPLINE_SURFACE")[0].Expand(), "((1.,2.,3.),(4.,5.,6.))");
    // In the complex record the name belongs to another part, so the control points move from
    // index 3 to index 2.
    EXPECT_EQ(rational.Record("B_SPLINE_SURFACE")[2].Expand(), plain[3].Expand());
}

// A swept surface takes a line, conic, polyline or B-spline; the face's loops bound it.
TEST(Surfaces, RevolutionSweepsTheBasisOfItsProfile) {
    const Value surface = SurfaceOf(Revolved());
    EXPECT_EQ(surface.Expand(0), "SURFACE_OF_REVOLUTION('revSrf',LINE,AXIS1_PLACEMENT)");
    // The indices lead from the surface to its line, the line's point and its coordinates. The
    // profile's start is the line's origin.
    EXPECT_THAT(surface[1][1][1].Reals(), ElementsAre(4, 0, 0));
    EXPECT_EQ(surface[2].Expand(),
              "AXIS1_PLACEMENT('',CARTESIAN_POINT('Origin',(1.,2.,3.)),DIRECTION('center_axis',(0.,1.,0.)))");
}

TEST(Surfaces, AReversedSurfaceAndAReversedFaceCancelOut) {
    const auto senses = [](const AnySurface& surface) {
        const auto sense = [&](bool reversed) {
            return FileOf(Patch(surface, reversed)).One("ADVANCED_FACE")[3].Word();
        };
        // The first letter is for a face in its surface's sense, the second for a reversed face.
        // An inward surface gives "FT": reversing the face as well brings the sense back to T.
        return sense(false) + sense(true);
    };
    const AnySurface outward[] = {Plane(), Sphere(), Cone(), Torus(), Spline(), Revolved()};
    for (const AnySurface& surface : outward) EXPECT_EQ(senses(surface), "TF");

    const AnySurface inward[] = {With(&SphereData::reversed, true, Sphere()), With(&ConeData::reversed, true, Cone(0)),
                                 With(&ConeData::reversed, true, Cone()), With(&TorusData::reversed, true, Torus())};
    for (const AnySurface& surface : inward) EXPECT_EQ(senses(surface), "FT");
}

/// The oriented edges of the one bound.
Value SeamOf(const StepFile& file) {
    const Value bound = file.One("FACE_OUTER_BOUND");
    // The outer bound must be the face's sole bound.
    EXPECT_THAT(file.One("ADVANCED_FACE")[1].Items(), ElementsAre(bound));
    EXPECT_EQ(bound[2].Word(), "T");
    // Index 1 of the bound is its loop, and index 1 of the loop is the list of oriented edges.
    return bound[1][1];
}

std::string Orientations(const Value& uses) {
    std::string words;
    // An oriented edge keeps its edge at index 3 and its orientation at index 4.
    for (const Value use : uses) words += use[4].Word();
    return words;
}

TEST(SeamLoops, WholeSphereIsCutFromPoleToPole) {
    const StepFile file = FileOf(Loopless(Sphere()));
    const Value uses = SeamOf(file);
    // One meridian is used forward and then backward, so the loop closes without a second edge.
    ASSERT_EQ(Orientations(uses), "TF");
    const Value edge = file.One("EDGE_CURVE");
    for (const Value use : uses) EXPECT_EQ(use[3], edge);
    // The poles lie one radius from the centre along y: 2 - 5 = -3 and 2 + 5 = 7.
    EXPECT_THAT(edge[1][1][1].Reals(), ElementsAre(1, -3, 3));
    EXPECT_THAT(edge[2][1][1].Reals(), ElementsAre(1, 7, 3));
    // The circle's reference points against the sphere's axis, so its parameter starts at the pole
    // where the edge starts.
    EXPECT_EQ(edge[3].Expand(), "CIRCLE(''," + Placement("1.,2.,3.", "1.,0.,0.", "0.,-2.,0.") + ",5.)");
    EXPECT_EQ(edge[4].Word(), "T");
}

TEST(SeamLoops, WholeTorusIsCutAroundTubeAndEquator) {
    const StepFile file = FileOf(Loopless(Torus()));
    const Value uses = SeamOf(file);
    // The loop runs around the tube, around the equator, then back along both, so each edge occurs
    // once in either sense.
    ASSERT_EQ(Orientations(uses), "TTFF");
    EXPECT_EQ(uses[0][3], uses[2][3]);
    EXPECT_EQ(uses[1][3], uses[3][3]);
    // Both circles start and end at one vertex on the outer equator, at z = 3 + 10 + 2 = 15.
    EXPECT_THAT(file.One("VERTEX_POINT")[1][1].Reals(), ElementsAre(1, 2, 15));
    // The tube circle is centred at the major radius, z = 3 + 10 = 13. The equator has radius 10 +
    // 2 = 12.
    EXPECT_EQ(uses[0][3][3].Expand(), "CIRCLE(''," + Placement("1.,2.,13.", "-1.,0.,0.", "0.,0.,3.") + ",2.)");
    EXPECT_EQ(uses[1][3][3].Expand(), "CIRCLE(''," + Placement("1.,2.,3.", "0.,-2.,0.", "0.,0.,3.") + ",12.)");
}

template <class Data>
void ExpectNothingWhenOneFails(Data data, std::initializer_list<std::string_view> getters) {
    for (const std::string_view getter : getters) {
        SCOPED_TRACE(getter);
        // Each round overwrites the getter of the round before, so exactly one is set to fail.
        data.failingGetter = getter;
        const StepFile file = FileOf(Loopless(data), Input::kFaulty);
        EXPECT_EQ(file.Count("ADVANCED_FACE"), 0U);
        EXPECT_EQ(file.Count("EDGE_LOOP"), 0U);
        // Points and directions are sought by the names that surface pieces carry, to catch any
        // made before the getter failed.
        EXPECT_THAT(file.AllNamed("CARTESIAN_POINT", "Ctrl Pts"), testing::IsEmpty());
        EXPECT_THAT(file.AllNamed("DIRECTION", "center_axis"), testing::IsEmpty());
    }
}

TEST(Surfaces, AFailingGetterLeavesNoSurfaceNoSeamAndNoLoosePieces) {
    ExpectNothingWhenOneFails(Plane(), {"Origin", "Normal", "RefDirection"});
    ExpectNothingWhenOneFails(Sphere(), {"Radius", "Center", "Axis", "RefDirection"});
    ExpectNothingWhenOneFails(Cone(), {"HalfAngle", "Center", "Axis", "RefVector"});
    ExpectNothingWhenOneFails(Torus(), {"MajorRadius", "MinorRadius", "Center"});
    ExpectNothingWhenOneFails(Spline(), {"UDegree", "VDegree", "IsClosed", "IsRational", "UKnotAt", "CountVKnots",
                                         "CountUControlPoints", "CountVControlPoints", "ControlPointAt"});
    ExpectNothingWhenOneFails(Revolved(), {"AxisOrigin", "AxisDirection", "Profile"});
    // The null profile is the failure here; the text makes the loop run once and labels the trace.
    ExpectNothingWhenOneFails(With(&RevolvedSurfaceData::profile, nullptr, Revolved()), {"no profile"});
}

}  // namespace
