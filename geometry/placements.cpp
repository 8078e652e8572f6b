/*
 * Builds placements, conics, lines and trimmed curves from plain positions and vectors, and tests
 * whether directions are fit for them. The builders check nothing themselves, so a caller has to
 * test its directions first, as an entity is created at once.
 */
#include "geometry/placements.h"

#include <cmath>

#include "corvane/math_util.h"

namespace corvane {

bool IsProperDirection(const Vector& ratios) {
    // The comparison with zero is exact: a tiny vector passes, since only the ratios count.
    const bool finite = std::isfinite(ratios.x) && std::isfinite(ratios.y) && std::isfinite(ratios.z);
    return finite && (ratios.x != 0 || ratios.y != 0 || ratios.z != 0);
}

bool IsProperFrame(const Vector& axis, const Vector& ref) {
    // The cross product of parallel vectors is zero: (0, 0, 1) with (0, 0, 5) is refused, though
    // each is proper alone.
    return IsProperDirection(axis) && IsProperDirection(ref) && IsProperDirection(axis.Cross(ref));
}

void FillAxis2PlacementLocationAndAxis(const Position& origin, const Vector& axis, stp_axis2_placement_3d placement) {
    placement.location(MakeCartesianPoint(origin, "Origin")).axis(MakeDirection(axis, "center_axis"));
}

void FillAxis2Placement3d(const Position& origin, const Vector& axis, const Vector& ref,
                          stp_axis2_placement_3d placement) {
    FillAxis2PlacementLocationAndAxis(origin, axis, placement);
    placement.ref_direction(MakeDirection(ref, "ref_axis"));
}

stp_axis2_placement_3d MakeAxis2Placement3d(const Position& origin, const Vector& axis, const Vector& ref) {
    const auto placement = Create<stp_axis2_placement_3d>();
    FillAxis2Placement3d(origin, axis, ref, placement);
    return placement;
}

stp_axis2_placement_3d MakeAxis2Placement3dFromMatrix(const Matrix3d& matrix) {
    const Transf& transform = matrix.CorvaneTransf();
    // Row 2 is the image of the z axis and row 0 that of the x axis. The y axis is not passed on,
    // since a placement derives it from the other two, always right-handed.
    return MakeAxis2Placement3d(Position{} + transform.Translation(), transform.Affine().Row(2),
                                transform.Affine().Row(0));
}

stp_conic MakeConic(const Position& centre, const Vector& axis, const Vector& ref, double radius, double ratio) {
    const stp_axis2_placement_3d position = MakeAxis2Placement3d(centre, axis, ref);
    // The tolerance lets a ratio that rounding moved slightly off 1 still give a circle. Radius 10
    // with ratio 0.5 gives an ellipse with semi-axes 10 and 5.
    if (MathUtil::IsEqual(ratio, 1.0, MathUtil::kLINEARTOLERANCE)) {
        return Create<stp_circle>().position(position).radius(radius);
    }
    return Create<stp_ellipse>().position(position).semi_axis_1(radius).semi_axis_2(radius * ratio);
}

stp_line MakeLine(const Position& point, const Vector& vector) {
    const stp_cartesian_point origin = MakeCartesianPoint(point);
    const stp_direction orientation = MakeDirection(vector.Normalized());
    // The length goes into the magnitude, so the line keeps its parametrisation: (3, 0, 4) becomes
    // the direction (0.6, 0, 0.8) with magnitude 5.
    const auto step = Create<stp_vector>().orientation(orientation).magnitude(MathUtil::VectorLength(vector));
    return Create<stp_line>().pnt(origin).dir(step);
}

stp_trimmed_curve MakeTrimmedCurve(stp_curve basis, double parameter1, double parameter2, const Position& point1,
                                   const Position& point2, bool sense, bool withParameters) {
    const auto parameter = [&](double value) {
        // Without parameters both numbers are ignored and the select stays empty.
        return withParameters ? stp_trimming_select(stp_parameter_value(value)) : stp_trimming_select();
    };
    return Create<stp_trimmed_curve>()
        .basis_curve(basis)
        .trim_1({MakeCartesianPoint(point1, ""), parameter(parameter1)})
        .trim_2({MakeCartesianPoint(point2, ""), parameter(parameter2)})
        .sense_agreement(sense)
        .master_representation(withParameters ? stp_trimming_preference::parameter
                                              : stp_trimming_preference::cartesian);
}

}  // namespace corvane
