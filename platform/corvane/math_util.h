#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>

#include "corvane/vectors.h"

namespace corvane {
namespace MathUtil {

inline constexpr double kPI = std::numbers::pi;
inline constexpr double kLINEARTOLERANCE = 1e-6;
inline constexpr double kZEROTOLERANCE = 1e-10;

/// Whether two numbers differ by no more than the tolerance. NaN equals nothing.
inline bool IsEqual(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

/// Whether each coordinate differs by no more than the tolerance.
inline bool IsEqual(const Vector& a, const Vector& b, double tolerance) {
    return IsEqual(a.x, b.x, tolerance) && IsEqual(a.y, b.y, tolerance) && IsEqual(a.z, b.z, tolerance);
}
inline bool IsEqual(const Position& a, const Position& b, double tolerance) {
    return IsEqual(a.AsVector(), b.AsVector(), tolerance);
}

inline double VectorLength(const Vector& vector) {
    return vector.Length();
}

/// Scales the vector to length 1. A zero vector stays as it is.
inline void Normalize(Vector& vector) {
    vector.Normalize();
}

}  // namespace MathUtil

/// Conversions that are defined for every value: one out of range becomes the nearest that fits.
namespace NumericConverter {

/// Rounds toward zero; NaN becomes 0.
inline int DoubleToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

constexpr int ULongToInt(std::uint64_t value) {
    return static_cast<int>(std::min<std::uint64_t>(value, std::numeric_limits<int>::max()));
}
constexpr double IntToDouble(int value) {
    return value;
}

}  // namespace NumericConverter
}  // namespace corvane
