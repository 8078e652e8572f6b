/*
 * Cuts a full sphere or torus open with circular edges and returns a loop that uses each edge once
 * in either direction. Both builders read and check the shape first, then make vertices, circles
 * and seam edges in that order, because each entity refers to the one before.
 */
#include "geometry/seam_loops.h"

#include <optional>

#include "geometry/placements.h"
#include "geometry/surface_frame.h"

namespace corvane {
namespace {

/// The two uses of one edge.
struct Seam {
    stp_oriented_edge forward;
    stp_oriented_edge reversed;
};

stp_vertex_point MakeVertex(const Position& position) {
    const auto point = MakeCartesianPoint(position);
    return Create<stp_vertex_point>().vertex_geometry(point);
}

stp_curve MakeCircle(const Position& centre, const Vector& axis, const Vector& ref, double radius) {
    return MakeConic(centre, axis, ref, radius, /*ratio=*/1);
}

Seam MakeSeamEdge(stp_vertex_point start, stp_vertex_point end, stp_curve curve) {
    // Both uses share this one edge, which is what marks the cut as a seam and not as a gap
    // between two borders.
    const auto edge = Create<stp_edge_curve>().edge_start(start).edge_end(end).edge_geometry(curve).same_sense(true);
    const auto forward = Create<stp_oriented_edge>().edge_element(edge).orientation(true);
    const auto reversed = Create<stp_oriented_edge>().edge_element(edge).orientation(false);
    return {forward, reversed};
}

}  // namespace

stp_edge_loop MakeSphereSeamLoop(const ISphereData& sphere) {
    double radius = 0;
    const std::optional<SurfaceFrame> frame = ReadFrame(sphere);
    if (!frame || !Succeeded(sphere.Radius(radius)) || !IsProper(*frame) || !IsPositiveLength(radius)) return nullptr;

    // Must have unit length, as it is scaled by the radius to reach the poles.
    const Vector up = frame->axis.Normalized();
    const auto south = MakeVertex(frame->centre - radius * up);
    const auto north = MakeVertex(frame->centre + radius * up);
    // The circle's reference direction is `-axis`, so it starts at the south pole and reaches the
    // north pole after half a turn. With the axis along z and the reference along x, it passes
    // through the -x side.
    const auto meridian = MakeCircle(frame->centre, up.Cross(frame->ref.Normalized()), -frame->axis, radius);
    const Seam seam = MakeSeamEdge(south, north, meridian);
    return Create<stp_edge_loop>().edge_list({seam.forward, seam.reversed});
}

stp_edge_loop MakeTorusSeamLoop(const ITorusData& torus) {
    const std::optional<TorusShape> shape = ReadTorus(torus);
    // The equator is the tube's outer rim, of radius major + minor.
    if (!shape || !IsProper(shape->frame) || !IsPositiveLength(shape->minor) ||
        !IsPositiveLength(shape->major + shape->minor)) {
        return nullptr;
    }

    const auto& [centre, axis, ref] = shape->frame;
    const double major = shape->major;
    const double minor = shape->minor;
    const Vector outward = ref.Normalized();
    const auto vertex = MakeVertex(centre + (major + minor) * outward);
    // With major 5 and minor 2, the vertex lies 7 from the centre and this circle is centred at 5.
    // It starts at the vertex and first rises towards the axis direction.
    const auto tubeCircle = MakeCircle(centre + major * outward, outward.Cross(axis.Normalized()), ref, minor);
    const auto equatorCircle = MakeCircle(centre, -axis, ref, major + minor);
    const Seam tube = MakeSeamEdge(vertex, vertex, tubeCircle);
    const Seam equator = MakeSeamEdge(vertex, vertex, equatorCircle);
    // The order matters: with the angle round the axis across and the angle round the tube
    // upwards, the loop runs up the right side, back along the top, down the left and forward
    // along the bottom. That is anticlockwise only because the equator circle turns about `-axis`.
    return Create<stp_edge_loop>().edge_list({tube.forward, equator.forward, tube.reversed, equator.reversed});
}

}  // namespace corvane
