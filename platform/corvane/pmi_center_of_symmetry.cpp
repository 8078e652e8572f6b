/*
 * Finds the plane halfway between two parallel planes, testing the normals before it writes, so
 * that a refusal leaves both outputs as they were.
 */
#include "corvane/pmi_center_of_symmetry.h"

#include <cmath>

namespace corvane::PMI3DAExtensionData::CenterOfSymmetryGeom {
namespace {

constexpr double kAngleTolerance = 1e-6;

/// The strict comparison also refuses a zero vector and NaN.
bool AreParallel(const UnitVector& a, const UnitVector& b) {
    // Cross over dot is the tangent of the angle, so lengths cancel. The absolute value accepts
    // opposed normals: (0,0,1) and (0,0,-1) compare 0 with 1e-6.
    return a.Cross(b).Length() < kAngleTolerance * std::abs(a.Dot(b));
}

}  // namespace

IsValueSpecifiedEnum CenterPlaneOfParallelPlanes(const Position& firstPoint, const Vector& firstNormal,
                                                 const Position& secondPoint, const Vector& secondNormal,
                                                 Position& origin, Vector& normal) {
    if (!AreParallel(firstNormal, secondNormal)) return IsValueSpecifiedEnum::kUnspecified;
    origin = firstPoint + (secondPoint - firstPoint) / 2;
    normal = firstNormal.Normalized();
    return IsValueSpecifiedEnum::kSpecified;
}

}  // namespace corvane::PMI3DAExtensionData::CenterOfSymmetryGeom
