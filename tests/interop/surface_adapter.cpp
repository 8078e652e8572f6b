/*
 * Turns the surface under a face into the framework's own surface data. AdaptSurface strips trims
 * and simple offsets, measures the rectangle of parameters that the face occupies, and switches on
 * the kind of surface that is left. Planes, cones, cylinders, spheres, most tori and surfaces of
 * revolution keep their analytic form; the rest pass through ToSpline and AdaptSpline. The
 * rectangle travels with the surface in a Patch, since an infinite or periodic surface has to be
 * cut to suit the face.
 */
#include "tests/interop/surface_adapter.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxSurface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Precision.hxx>
#include <algorithm>
#include <cmath>
#include <utility>

#include "tests/interop/curve_adapter.h"

namespace interop {
namespace {

using corvane::Interval;

constexpr int kMaxSegments = 1000;
constexpr int kMaxDegree = 9;

/// The surface without its trims, and an offset as the plain surface that it equals, where there is one.
Handle(Geom_Surface) BasisOf(const Handle(Geom_Surface) & surface) {
    // Trims and offsets can be nested, so the function calls itself until neither can be removed.
    if (const auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface)) {
        return BasisOf(trimmed->BasisSurface());
    }
    const auto offset = Handle(Geom_OffsetSurface)::DownCast(surface);
    // Surface() is null for an offset with no plain equivalent. Such an offset is returned as it
    // is, and ToSpline approximates it later.
    return offset && offset->Surface() ? BasisOf(offset->Surface()) : surface;
}

/// A surface, and the rectangle of its parameters that a face occupies.
struct Patch {
    // BRep_Tool::Surface applies the location of the face, so the geometry is already in place and
    // nothing later has to move it.
    explicit Patch(const TopoDS_Face& face) : surface(BasisOf(BRep_Tool::Surface(face))) {
        BRepTools::UVBounds(face, u.start, u.end, v.start, v.end);
    }

    Handle(Geom_Surface) surface;
    Interval u;
    Interval v;
};

/// Mirroring a left-handed frame in its xz-plane leaves the surface where it is, and turns its normal round.
template <class Data>
AdaptedSurface Place(Data data, const gp_Ax3& frame) {
    data.axis = ToVector(frame.Direction());
    data.reference = ToVector(frame.XDirection());
    // With Z = (0, 0, 1), X = (1, 0, 0) and Y = (0, -1, 0) the frame isn't direct. The data keeps
    // Z and X, which imply the opposite Y, and the result is marked as flipped.
    return {std::move(data), !frame.Direct()};
}

// A plane's normal is X cross Y, which runs against the frame's direction when the frame is
// left-handed. The data is given the direction, so flipped records the difference.
AdaptedSurface AdaptPlane(const gp_Ax3& frame) {
    return {host::PlaneData(ToPosition(frame.Location()), ToVector(frame.Direction()), ToVector(frame.XDirection())),
            !frame.Direct()};
}

/// The framework's cone ends at its apex, so a face beyond the apex gets the mirror image.
AdaptedSurface AdaptCone(const gp_Cone& cone, Interval v) {
    // The signed radius at v is RefRadius + v * sin(SemiAngle), and its sign at the middle of the
    // face tells the side of the apex. With radius 5, 30 degrees and v from -20 to -12 it is 5 - 8
    // = -3, so the face lies beyond the apex.
    const bool beyondApex = cone.RefRadius() + std::sin(cone.SemiAngle()) * (v.start + v.end) / 2 < 0;
    const gp_Pnt center = beyondApex ? cone.Location().Mirrored(cone.Apex()) : cone.Location();
    host::ConeData data(ToPosition(center), cone.RefRadius(), std::abs(cone.SemiAngle()));
    // A positive angle widens the cone along its axis, and the mirror image widens the other way,
    // so the two conditions cancel when both hold.
    data.axisForward = (cone.SemiAngle() > 0) != beyondApex;
    if (cone.RefRadius() > Precision::Confusion()) return Place(data, cone.Position());

    // The reference vector has the length of the radius, and at the apex it would have no direction.
    const double slant = std::max(std::abs(v.start), std::abs(v.end));
    // Moves the centre from the apex to the end of the face farthest from it. For v from 2 to 10
    // at 30 degrees, slant is 10, the centre moves 8.66 along the axis and the radius becomes 5.
    data.center = data.center +
                  (data.axisForward ? slant : -slant) * std::cos(data.halfAngle) * ToVector(cone.Axis().Direction());
    data.radius = slant * std::sin(data.halfAngle);
    return Place(data, cone.Position());
}

/// What to keep of one parameter's `whole` range for a face that occupies `used`.
Interval Window(Interval whole, Interval used, bool periodic) {
    // A periodic range starts where the face starts, so the face never crosses the seam: with a
    // period of 6.28, a face from 5.5 to 7 keeps 5.5 to 7. The minimum stops the window from
    // exceeding one period.
    if (periodic) return {used.start, std::min(used.end, used.start + (whole.end - whole.start))};
    // Otherwise a finite bound is kept as it is, even where the face is smaller, and only an
    // infinite one gives way to the bound of the face.
    return {Precision::IsInfinite(whole.start) ? used.start : whole.start,
            Precision::IsInfinite(whole.end) ? used.end : whole.end};
}

Patch Windowed(Patch patch) {
    Interval u;
    Interval v;
    patch.surface->Bounds(u.start, u.end, v.start, v.end);
    patch.u = Window(u, patch.u, patch.surface->IsUPeriodic());
    patch.v = Window(v, patch.v, patch.surface->IsVPeriodic());
    return patch;
}

AdaptedSurface AdaptRevolution(const Patch& patch) {
    const auto revolution = Handle(Geom_SurfaceOfRevolution)::DownCast(patch.surface);
    // In Open CASCADE, v runs along the curve that is revolved and u is the angle. Only the v
    // window is needed, and it gives an endless line finite ends.
    const Interval v = Windowed(patch).v;
    return {host::RevolvedSurfaceData(AdaptCurve(revolution->BasisCurve(), v.start, v.end),
                                      ToPosition(revolution->Location()), ToVector(revolution->Direction()))};
}

Handle(Geom_Surface) Trim(const Patch& patch) {
    return new Geom_RectangularTrimmedSurface(patch.surface, patch.u.start, patch.u.end, patch.v.start, patch.v.end);
}

Handle(Geom_BSplineSurface) ToSpline(const Patch& patch) {
    if (patch.surface->IsKind(STANDARD_TYPE(Geom_OffsetSurface))) {
        // The approximation covers just the rectangle of the face, with C1 continuity asked for in
        // both directions.
        return GeomConvert_ApproxSurface(Trim(patch), kApproximationTolerance, GeomAbs_C1, GeomAbs_C1, kMaxDegree,
                                         kMaxDegree, kMaxSegments, /*PrecisCode=*/1)
            .Surface();
    }
    Patch window = Windowed(patch);
    // Segment below changes a spline in place, so a spline is copied first to leave the shape's
    // own geometry alone.
    auto spline = Handle(Geom_BSplineSurface)::DownCast(patch.surface->Copy());
    if (!spline) {
        spline = GeomConvert::SurfaceToBSplineSurface(Trim(window));
        // The converted spline may have other parameters than its source, so the window is read
        // again from the spline before it can be used to cut it.
        spline->Bounds(window.u.start, window.u.end, window.v.start, window.v.end);
    }
    // Cutting to the window removes the period. AdaptSpline needs this, because a periodic spline
    // doesn't store the poles that wrap round.
    if (spline->IsUPeriodic() || spline->IsVPeriodic()) {
        spline->Segment(window.u.start, window.u.end, window.v.start, window.v.end);
    }
    return spline;
}

host::NurbsSurfaceData AdaptSpline(const Geom_BSplineSurface& spline) {
    // One rational direction is enough to need a weight for each pole. Otherwise the weights stay
    // empty.
    const bool rational = spline.IsURational() || spline.IsVRational();
    host::NurbsSurfaceData nurbs({spline.UDegree(), ToList(spline.UKnotSequence()), spline.IsUClosed()},
                                 {spline.VDegree(), ToList(spline.VKnotSequence()), spline.IsVClosed()}, {});
    // Open CASCADE counts poles from 1, while the rows start at 0: Pole(u, v) lands in points[u -
    // 1][v - 1].
    for (int u = 1; u <= spline.NbUPoles(); ++u) {
        nurbs.points.emplace_back();
        if (rational) nurbs.weights.emplace_back();
        for (int v = 1; v <= spline.NbVPoles(); ++v) {
            nurbs.points.back().push_back(ToPosition(spline.Pole(u, v)));
            if (rational) nurbs.weights.back().push_back(spline.Weight(u, v));
        }
    }
    return nurbs;
}

}  // namespace

AdaptedSurface AdaptSurface(const TopoDS_Face& face) {
    const Patch patch(face);
    const GeomAdaptor_Surface surface(patch.surface);
    switch (surface.GetType()) {
        case GeomAbs_Plane: return AdaptPlane(surface.Plane().Position());
        case GeomAbs_Cone: return AdaptCone(surface.Cone(), patch.v);
        case GeomAbs_SurfaceOfRevolution: return AdaptRevolution(patch);
        case GeomAbs_Cylinder: {
            const gp_Cylinder cylinder = surface.Cylinder();
            return Place(host::ConeData(ToPosition(cylinder.Location()), cylinder.Radius()), cylinder.Position());
        }
        case GeomAbs_Sphere: {
            const gp_Sphere sphere = surface.Sphere();
            return Place(host::SphereData(ToPosition(sphere.Location()), sphere.Radius()), sphere.Position());
        }
        case GeomAbs_Torus: {
            const gp_Torus torus = surface.Torus();
            // A torus with radii 5 and 3 stays a torus. With 5 and 5 the tube touches the axis,
            // the test holds, and the break leads to the spline below.
            if (torus.MajorRadius() < torus.MinorRadius() + Precision::Confusion()) break;
            return Place(host::TorusData(ToPosition(torus.Location()), torus.MajorRadius(), torus.MinorRadius()),
                         torus.Position());
        }
        default: break;
    }
    return {AdaptSpline(*ToSpline(patch))};
}

}  // namespace interop
