#pragma once

#include <Geom_Curve.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <vector>

#include "host/curves.h"

namespace interop {

/// How far an approximation may lie from a curve or surface that no spline matches exactly, in millimetres.
inline constexpr double kApproximationTolerance = 1e-5;

inline corvane::Position ToPosition(const gp_Pnt& point) {
    return {point.X(), point.Y(), point.Z()};
}

inline corvane::Vector ToVector(const gp_Dir& direction) {
    return {direction.X(), direction.Y(), direction.Z()};
}

inline std::vector<double> ToList(const TColStd_Array1OfReal& values) {
    return {values.begin(), values.end()};
}

/// The stretch of a curve between two parameters, running the same way. Lines, circles and ellipses keep their kind;
/// all else becomes a clamped NURBS curve.
host::AnyCurve AdaptCurve(const Handle(Geom_Curve) & curve, double first, double last);

}  // namespace interop
