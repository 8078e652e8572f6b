#pragma once

#include "corvane/codes.h"
#include "corvane/export.h"
#include "corvane/vectors.h"

namespace corvane::PMI3DAExtensionData::CenterOfSymmetryGeom {

/// The plane halfway between two parallel planes, whose normals may be opposed and of any length. Its origin is the
/// midpoint of the two points and its normal the first one at length 1. "Not specified", with the outputs unchanged,
/// when the planes are more than a microradian from parallel or a normal is zero or not finite.
CORVANE_API IsValueSpecifiedEnum CenterPlaneOfParallelPlanes(const Position& firstPoint, const Vector& firstNormal,
                                                             const Position& secondPoint, const Vector& secondNormal,
                                                             Position& origin, Vector& normal);

}  // namespace corvane::PMI3DAExtensionData::CenterOfSymmetryGeom
