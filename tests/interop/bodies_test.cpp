/*
 * Builds solids face by face, exports them and checks the volume and centre that Open CASCADE
 * measures against exact formulas. The helpers share one skew frame: At turns a radius and a
 * height into a point, and the rims, flat ends and side walls are placed through it. Each body is
 * read both healed and as oriented, because healing could hide a wrong orientation. One test flips
 * a face to show that the second way of reading does notice.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <string>

#include "host/shapes.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

namespace interop {
namespace {

using corvane::Position;
using corvane::Vector;
using host::Backward;
using host::Body;
using host::EdgeData;
using host::FaceData;
using host::Forward;
using host::Topology;
using std::numbers::pi;

// Round bodies stand askew and off the origin, so that a mixed-up axis shows.
constexpr Position kBase{5, -7, 11};
// Both directions have length 1, as 4 + 9 + 36 = 49, and are at right angles, as 6 - 18 + 12 = 0.
// At relies on this for true radii and heights.
constexpr Vector kAxis{2. / 7, 3. / 7, 6. / 7};
constexpr Vector kRadial{3. / 7, -6. / 7, 2. / 7};

Position At(double radius, double height) {
    return kBase + radius * kRadial + height * kAxis;
}

template <class Surface>
Surface Askew(Surface surface) {
    surface.axis = kAxis;
    surface.reference = kRadial;
    return surface;
}

// A body of one face with no loops, which works for surfaces that close on themselves, such as a
// sphere or a torus.
template <class Surface>
Body Loopless(Surface surface) {
    Body body;
    Topology& topology = *body.topology;
    topology.AddLump({topology.MakeShell({topology.MakeFace(Askew(surface), {})})});
    return body;
}

// A full circle as one edge that starts and ends at the same vertex. The vertex lies in the
// direction of kRadial, where a seam can meet it.
const EdgeData* MakeRim(Topology& topology, double radius, double height) {
    const host::VertexData* vertex = topology.MakeVertex(At(radius, height));
    return topology.MakeEdge(vertex, vertex, host::EllipseData(At(0, height), kAxis, radius * kRadial));
}

// The plane's normal points down, out of the body, so the rim is run backwards here and forwards
// by the side wall.
FaceData* MakeBottom(Topology& topology, const EdgeData* rim) {
    return topology.MakeFace(host::PlaneData(kBase, -kAxis, kRadial), {topology.MakeLoop({Backward(rim)})});
}

/// A side wall between two flat ends. The seam runs upwards.
Body Turned(const host::AnySurface& side, const host::AnyCurve& seamCurve, double bottomRadius, double topRadius,
            double height) {
    // The seam curve has to run from At(bottomRadius, 0) to At(topRadius, height), since its edge
    // takes the rims' vertices. Each edge is used once in either direction, the seam twice within
    // the side's loop. The side must stay the last face, because ShowsAFlippedFace picks it by
    // position.
    Body body;
    Topology& topology = *body.topology;
    const EdgeData* bottom = MakeRim(topology, bottomRadius, 0);
    const EdgeData* top = MakeRim(topology, topRadius, height);
    const EdgeData* seam = topology.MakeEdge(bottom->start, top->start, seamCurve);
    topology.AddLump({topology.MakeShell({
        MakeBottom(topology, bottom),
        topology.MakeFace(host::PlaneData(At(0, height), kAxis, kRadial), {topology.MakeLoop({Forward(top)})}),
        topology.MakeFace(side, {topology.MakeLoop({Forward(bottom), Forward(seam), Backward(top), Backward(seam)})}),
    })});
    return body;
}

/// Radius 6 and height 8. The apex is a loop of one edge without a curve.
Body PointedCone() {
    Body body;
    Topology& topology = *body.topology;
    // The negative angle narrows the cone upwards: the radius loses 6/8 for each unit of height
    // and reaches 0 at 8.
    host::ConeData cone = Askew(host::ConeData(kBase, 6, -std::atan(6. / 8)));
    cone.axisForward = false;
    const EdgeData* rim = MakeRim(topology, 6, 0);
    const host::VertexData* apex = topology.MakeVertex(At(0, 8));
    FaceData* side = topology.MakeFace(
        cone, {topology.MakeLoop({Forward(rim)}), topology.MakeLoop({Forward(topology.MakeEdge(apex, apex, {}))})});
    topology.AddLump({topology.MakeShell({MakeBottom(topology, rim), side})});
    return body;
}

/// Widens from radius 3 to 6 over a height of 4.
Body Frustum() {
    return Turned(Askew(host::ConeData(kBase, 3, std::atan(3. / 4))), host::StraightData::Between(At(3, 0), At(6, 4)),
                  3, 6, 4);
}

/// The radius is 10 + 20 t (1 - t) at the height 20 t.
Body Barrel() {
    const host::NurbsCurveData profile(2, {At(10, 0), At(20, 10), At(10, 20)}, {0, 0, 0, 1, 1, 1});
    return Turned(host::RevolvedSurfaceData(profile, kBase, kAxis), profile, 10, 10, 20);
}

Body BoxWithVoid() {
    Body body = host::Box({0, 0, 0}, {10, 10, 10});
    // The void is a second shell in the same lump, so the body still counts as one solid.
    body.topology->lumps[0]->shells.push_back(host::BoxShell(*body.topology, {1, 2, 3}, {5, 7, 8}, "void-"));
    return body;
}

TEST(InteropReader, ShowsAFlippedFace) {
    Body body = Frustum();
    // Reverses the side wall, which then disagrees with both flat ends.
    body.topology->lumps[0]->shells[0]->faces.back()->reversed = true;
    host::Model model;
    model.AddPart(u"Part").Add(body);
    EXPECT_FALSE(Measure(ReadShapeAsOriented(support::Export(model).path)).valid);
}

struct Solid {
    std::string name;
    Body body;
    double volume;
    Position centerOfMass;
};

class HandBuiltBody : public testing::TestWithParam<Solid> {};

TEST_P(HandBuiltBody, ReadsBackWithItsAnalyticVolume) {
    const Solid& solid = GetParam();
    host::Model model;
    model.AddPart(u"Part").Add(solid.body);
    const support::Exported exported = support::Export(model);
    EXPECT_THAT(exported.warnings, testing::IsEmpty());

    // Both readers must agree with the formula; the trace tells which of them failed.
    for (const auto read : {ReadShape, ReadShapeAsOriented}) {
        SCOPED_TRACE(read == ReadShape ? "healed" : "as oriented");
        const Measures found = Measure(read(exported.path));
        EXPECT_EQ(found.solids, 1);
        EXPECT_TRUE(found.valid);
        // The tolerance grows with the volume, as the solids range from about 100 pi to 3600 pi.
        EXPECT_NEAR(found.volume, solid.volume, 1e-6 * solid.volume);
        EXPECT_THAT(found.centerOfMass, IsAt(solid.centerOfMass));
    }
}

// The frustum has pi * 4 / 3 * (9 + 18 + 36) = 84 pi. The barrel's squared radius averages 180
// over its height of 20, hence 3600 pi. The box loses 4 * 5 * 5 = 100 to a void centred at (3,
// 4.5, 5.5), so x is (5000 - 300) / 900 = 47 / 9.
INSTANTIATE_TEST_SUITE_P(Interop, HandBuiltBody,
                         testing::Values(Solid{"LooplessSphere", Loopless(host::SphereData(kBase, 3)), 36 * pi, kBase},
                                         Solid{"LooplessTorus", Loopless(host::TorusData(kBase, 10, 2)), 80 * pi* pi,
                                               kBase},
                                         Solid{"PointedCone", PointedCone(), 96 * pi, At(0, 2)},
                                         Solid{"Frustum", Frustum(), 84 * pi, At(0, 17. / 7)},
                                         Solid{"SolidOfRevolution", Barrel(), 3600 * pi, At(0, 10)},
                                         Solid{"BoxWithVoid", BoxWithVoid(), 900, {47. / 9, 45.5 / 9, 44.5 / 9}}),
                         [](const testing::TestParamInfo<Solid>& row) { return row.param.name; });

}  // namespace
}  // namespace interop
