#pragma once

#include "corvane/transform.h"
#include "corvane/vectors.h"
#include "step/schema.h"

// The small geometric entities that every writer needs, made in the current design. Directions are written as they are
// given; only `MakeLine` normalises.

namespace corvane {

inline stp_cartesian_point MakeCartesianPoint(const Position& point, rose::Text name = {}) {
    return Create<stp_cartesian_point>().name(name).coordinates({point.x, point.y, point.z});
}

inline stp_direction MakeDirection(const Vector& ratios, rose::Text name = {}) {
    return Create<stp_direction>().name(name).direction_ratios({ratios.x, ratios.y, ratios.z});
}

/// Whether a reader can take the ratios for a direction: each is finite, and not all are zero. An object whose
/// direction is not one is left out, and the host is told; no zero direction reaches a file.
bool IsProperDirection(const Vector& ratios);

/// Whether an axis and a reference direction can place something: both are proper, and they are not parallel.
bool IsProperFrame(const Vector& axis, const Vector& ref);

void FillAxis2PlacementLocationAndAxis(const Position& origin, const Vector& axis, stp_axis2_placement_3d placement);
void FillAxis2Placement3d(const Position& origin, const Vector& axis, const Vector& ref,
                          stp_axis2_placement_3d placement);

/// A new, unnamed placement, filled by `FillAxis2Placement3d`.
stp_axis2_placement_3d MakeAxis2Placement3d(const Position& origin, const Vector& axis, const Vector& ref);

/// The placement to which a matrix takes the origin and the z and x axes. Its scaling is not written.
stp_axis2_placement_3d MakeAxis2Placement3dFromMatrix(const Matrix3d& matrix);

/// A circle when `ratio`, of the minor to the major radius, is 1; otherwise an ellipse.
stp_conic MakeConic(const Position& centre, const Vector& axis, const Vector& ref, double radius, double ratio);

/// The line `point + t * vector`.
stp_line MakeLine(const Position& point, const Vector& vector);

/// With parameters, each trim holds its point and its parameter, and the parameter is the master; without, the point.
stp_trimmed_curve MakeTrimmedCurve(stp_curve basis, double parameter1, double parameter2, const Position& point1,
                                   const Position& point2, bool sense, bool withParameters);

}  // namespace corvane
