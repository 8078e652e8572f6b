/*
 * Converts host surface data to STEP surfaces: planes, spheres, cylinders, cones, tori, B-splines
 * and surfaces of revolution. `Export` picks the converter by the dynamic type of the data. Each
 * converter reads and checks its input before it creates its own entities, and answers null when a
 * getter fails or the shape can't be written. Whether the host's surface is reversed is not part
 * of the STEP surface; it goes back through `reversed`, for the caller to apply.
 */
#include "geometry/surface_exporter.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "corvane/math_util.h"
#include "geometry/curve_exporter.h"
#include "geometry/knots.h"
#include "geometry/placements.h"
#include "geometry/surface_frame.h"

namespace corvane {
namespace {

stp_axis2_placement_3d MakePlacement(const SurfaceFrame& frame) {
    // Lengths are dropped here. For cones and cylinders the reference vector's length is the
    // radius, so they take it from the frame and not from the placement.
    return MakeAxis2Placement3d(frame.centre, frame.axis.Normalized(), frame.ref.Normalized());
}

stp_surface ExportPlane(const IPlaneData& plane) {
    SurfaceFrame frame;
    // The getters run in order and stop at the first failure, so `IsProper` sees only a frame that
    // was filled completely.
    if (!Succeeded(plane.Origin(frame.centre)) || !Succeeded(plane.Normal(frame.axis)) ||
        !Succeeded(plane.RefDirection(frame.ref)) || !IsProper(frame)) {
        return nullptr;
    }
    const auto position = MakePlacement(frame);
    return Create<stp_plane>().position(position);
}

stp_surface ExportSphere(const ISphereData& sphere, bool& reversed) {
    double radius = 0;
    const std::optional<SurfaceFrame> frame = ReadFrame(sphere);
    if (!frame || !Succeeded(sphere.Radius(radius)) || !IsProper(*frame) || !IsPositiveLength(radius)) return nullptr;
    reversed = sphere.IsReversed();
    const auto position = MakePlacement(*frame);
    return Create<stp_spherical_surface>().position(position).radius(radius);
}

/// The radius is the length of the reference vector, which must be positive.
stp_surface ExportCylinder(const SurfaceFrame& frame) {
    if (!IsPositiveLength(frame.ref.Length())) return nullptr;
    const auto position = MakePlacement(frame);
    return Create<stp_cylindrical_surface>().position(position).radius(frame.ref.Length());
}

/// A STEP cone widens along its axis, at an acute angle.
stp_surface ExportCone(SurfaceFrame frame, double halfAngle, bool axisForward) {
    // Flipping the axis turns a cone that narrows along it into one that widens, as the angle
    // written below has lost its sign.
    if (!axisForward) frame.axis = -frame.axis;
    const double angle = std::abs(halfAngle);
    // Folds an obtuse angle back into the acute range: -0.3 gives 0.3, and 2.8 gives about 0.34.
    const double semiAngle = angle > MathUtil::kPI / 2 ? std::abs(angle - MathUtil::kPI) : angle;
    const auto position = MakePlacement(frame);
    return Create<stp_conical_surface>().position(position).radius(frame.ref.Length()).semi_angle(semiAngle);
}

stp_surface ExportConeOrCylinder(const IConeData& cone, bool& reversed) {
    double halfAngle = 0;
    // Read for cylinders as well, so a failure here refuses them too, although `ExportCylinder`
    // doesn't use the angle.
    if (!Succeeded(cone.HalfAngle(halfAngle))) return nullptr;
    // Set before the frame is checked, so it can be true although the result is null; it has a
    // meaning only together with a surface.
    reversed = cone.IsReversed();
    SurfaceFrame frame;
    if (!Succeeded(cone.Center(frame.centre)) || !Succeeded(cone.Axis(frame.axis)) ||
        !Succeeded(cone.RefVector(frame.ref)) || !IsProper(frame)) {
        return nullptr;
    }
    return cone.IsCylinder() ? ExportCylinder(frame) : ExportCone(frame, halfAngle, cone.IsAxisForward());
}

stp_surface ExportTorus(const ITorusData& torus, bool& reversed) {
    const std::optional<TorusShape> shape = ReadTorus(torus);
    // A major radius of 0 or less is written as the host gives it; the tube needs a radius.
    if (!shape || !IsProper(shape->frame) || !std::isfinite(shape->major) || !IsPositiveLength(shape->minor)) {
        return nullptr;
    }
    reversed = torus.IsReversed();

    const double major = shape->major;
    const double minor = shape->minor;
    const auto position = MakePlacement(shape->frame);
    // Major 2 with minor 3 makes the tube cross the axis and needs the degenerate type, of which
    // the outer part is selected. Major 5 with minor 2, or equal radii, give an ordinary torus.
    const bool intersectsItself = minor > major && major > 0;
    if (!intersectsItself)
        return Create<stp_toroidal_surface>().position(position).major_radius(major).minor_radius(minor);
    return Create<stp_degenerate_toroidal_surface>()
        .position(position)
        .major_radius(torus.HasNegativeMajorRadius() ? -major : major)
        .minor_radius(minor)
        .select_outer(true);
}

/// The control points of a B-spline surface, row after row; a row has one index in u. There are two rows at least,
/// of two points at least.
struct ControlNet {
    std::size_t rowLength = 0;
    std::vector<Position> points;
    /// Empty unless the surface is rational.
    std::vector<double> weights;
};

std::optional<ControlNet> ReadControlNet(const INurbsSurfaceData& nurbs) {
    int uCount = 0;
    int vCount = 0;
    bool rational = false;
    // At least two each way also means that `rowLength` is never zero, which the divisions by it
    // rely on.
    if (!Succeeded(nurbs.CountUControlPoints(uCount)) || !Succeeded(nurbs.CountVControlPoints(vCount)) ||
        !Succeeded(nurbs.IsRational(rational)) || uCount < 2 || vCount < 2) {
        return std::nullopt;
    }
    ControlNet net;
    net.rowLength = static_cast<std::size_t>(vCount);
    for (int u = 0; u < uCount; ++u) {
        // v runs fastest, so the point (u, v) lies at u * vCount + v: in a net of 4 by 3, (2, 1)
        // has index 7.
        for (int v = 0; v < vCount; ++v) {
            double weight = 1;
            // The getter writes straight into the new element. If it fails, the whole net is
            // dropped, so no half-read point gets out.
            if (!Succeeded(nurbs.ControlPointAt(u, v, net.points.emplace_back(), weight))) return std::nullopt;
            // Weights of a surface that is not rational are ignored, so `weights` is either empty
            // or as long as `points`.
            if (!rational) continue;
            if (!IsProperWeight(weight)) return std::nullopt;
            net.weights.push_back(weight);
        }
    }
    return net;
}

/// The rows borrow from `cells`.
template <class Cell>
std::vector<rose::Members<Cell>> Rows(const std::vector<Cell>& cells, std::size_t rowLength) {
    std::vector<rose::Members<Cell>> rows;
    rows.reserve(cells.size() / rowLength);
    // The number of cells must be a multiple of `rowLength`, or the last `subspan` would run past
    // the end. Twelve cells in rows of 3 start at 0, 3, 6 and 9.
    for (std::size_t first = 0; first < cells.size(); first += rowLength) {
        rows.emplace_back(std::span<const Cell>(cells).subspan(first, rowLength));
    }
    return rows;
}

stp_b_spline_surface_with_knots CreateBSpline(const ControlNet& net) {
    std::vector<stp_cartesian_point> points;
    points.reserve(net.points.size());
    for (const Position& point : net.points) points.push_back(MakeCartesianPoint(point, "Ctrl Pts"));
    // `points` must not grow or go out of scope while `rows` is in use.
    const auto rows = Rows(points, net.rowLength);
    // Only the control points, and the weights if there are any, are set here;
    // `ExportNurbsSurface` adds degrees, knots and flags, which both types have in common.
    if (net.weights.empty()) return Create<stp_b_spline_surface_with_knots>().control_points_list(rows);
    return Create<stp_b_spline_surface_with_knots_and_rational_b_spline_surface>()
        .control_points_list(rows)
        .weights_data(Rows(net.weights, net.rowLength));
}

stp_surface ExportNurbsSurface(const INurbsSurfaceData& nurbs) {
    int uDegree = 0;
    int vDegree = 0;
    bool uClosed = false;
    bool vClosed = false;
    if (!Succeeded(nurbs.UDegree(uDegree)) || !Succeeded(nurbs.VDegree(vDegree)) ||
        !Succeeded(nurbs.IsClosed(uClosed, vClosed))) {
        return nullptr;
    }
    const auto uKnots = ReadKnots(nurbs, &INurbsSurfaceData::CountUKnots, &INurbsSurfaceData::UKnotAt);
    const auto vKnots = ReadKnots(nurbs, &INurbsSurfaceData::CountVKnots, &INurbsSurfaceData::VKnotAt);
    const std::optional<ControlNet> net = ReadControlNet(nurbs);
    if (!uKnots || !vKnots || !net) return nullptr;
    const std::size_t rows = net->points.size() / net->rowLength;
    // The number of rows is the number of points in u, and the row length that in v. A net of 4 by
    // 3 with degrees 3 and 2 needs 4 + 3 + 1 = 8 knots in u and 3 + 2 + 1 = 6 in v, for example
    // with multiplicities 4, 4 and 3, 3.
    if (!FitsBSpline(*uKnots, rows, uDegree) || !FitsBSpline(*vKnots, net->rowLength, vDegree)) return nullptr;

    const stp_b_spline_surface_with_knots surface = CreateBSpline(*net);
    surface.u_multiplicities().append(uKnots->multiplicities);
    surface.v_multiplicities().append(vKnots->multiplicities);
    return surface.u_degree(uDegree)
        .v_degree(vDegree)
        .surface_form(stp_b_spline_surface_form::unspecified)
        .u_closed(uClosed)
        .v_closed(vClosed)
        .u_knots(uKnots->values)
        .v_knots(vKnots->values)
        .knot_spec(stp_knot_type::unspecified);
}

stp_surface ExportRevolvedSurface(const IRevolvedSurfaceData& revolved) {
    Position origin;
    Vector direction;
    const ICurveData* profile = nullptr;
    if (!Succeeded(revolved.AxisOrigin(origin)) || !Succeeded(revolved.AxisDirection(direction)) ||
        !Succeeded(revolved.Profile(profile)) || !IsProperDirection(direction.Normalized())) {
        return nullptr;
    }
    // Exported before the axis is made, so a profile that can't be written leaves no unused axis
    // entities behind.
    const stp_curve curve = STEPCurveExporter(profile).ExportSweptCurve();
    if (!curve) return nullptr;

    const auto location = MakeCartesianPoint(origin, "Origin");
    const auto axis = MakeDirection(direction.Normalized(), "center_axis");
    const auto position = Create<stp_axis1_placement>().location(location).axis(axis);
    return Create<stp_surface_of_revolution>().name("revSrf").swept_curve(curve).axis_position(position);
}

}  // namespace

stp_surface STEPSurfaceExporter::Export(bool& reversed) const {
    // Planes, B-splines and revolved surfaces don't report a reversal, so for them this value
    // stands, as it does for unknown data.
    reversed = false;
    if (const auto* plane = dynamic_cast<const IPlaneData*>(data)) return ExportPlane(*plane);
    if (const auto* sphere = dynamic_cast<const ISphereData*>(data)) return ExportSphere(*sphere, reversed);
    if (const auto* cone = dynamic_cast<const IConeData*>(data)) return ExportConeOrCylinder(*cone, reversed);
    if (const auto* torus = dynamic_cast<const ITorusData*>(data)) return ExportTorus(*torus, reversed);
    if (const auto* nurbs = dynamic_cast<const INurbsSurfaceData*>(data)) return ExportNurbsSurface(*nurbs);
    if (const auto* revolved = dynamic_cast<const IRevolvedSurfaceData*>(data)) return ExportRevolvedSurface(*revolved);
    // Reached for a kind that no cast matches, and for null `data`, on which every cast gives
    // null.
    return nullptr;
}

}  // namespace corvane
