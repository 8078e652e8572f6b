#pragma once

#include <cmath>

namespace corvane {

/// A displacement or a direction in space.
struct Vector {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double Dot(const Vector& other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr Vector Cross(const Vector& other) const {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double Length() const { return std::sqrt(Dot(*this)); }

    /// Scales the vector to length 1. A zero vector stays as it is.
    void Normalize() {
        const double length = Length();
        if (length > 0) *this = {x / length, y / length, z / length};
    }
    [[nodiscard]] Vector Normalized() const {
        Vector unit = *this;
        unit.Normalize();
        return unit;
    }

    constexpr bool operator==(const Vector&) const = default;
};

constexpr Vector operator+(const Vector& a, const Vector& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector operator-(const Vector& a, const Vector& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector operator-(const Vector& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr Vector operator*(const Vector& v, double factor) {
    return {v.x * factor, v.y * factor, v.z * factor};
}
constexpr Vector operator*(double factor, const Vector& v) {
    return v * factor;
}
constexpr Vector operator/(const Vector& v, double divisor) {
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}

/// A point in space.
struct Position {
    double x = 0;
    double y = 0;
    double z = 0;

    /// The vector from the origin to this point.
    constexpr Vector AsVector() const { return {x, y, z}; }
    double DistanceTo(const Position& other) const { return (other.AsVector() - AsVector()).Length(); }

    constexpr bool operator==(const Position&) const = default;
};

constexpr Position operator+(const Position& p, const Vector& v) {
    return {p.x + v.x, p.y + v.y, p.z + v.z};
}
constexpr Position operator-(const Position& p, const Vector& v) {
    return {p.x - v.x, p.y - v.y, p.z - v.z};
}
constexpr Vector operator-(const Position& a, const Position& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Position operator*(const Position& p, double factor) {
    return {p.x * factor, p.y * factor, p.z * factor};
}
constexpr Position operator*(double factor, const Position& p) {
    return p * factor;
}

/// A vector that is normalized when it is made. Made from a zero vector, it is zero.
struct UnitVector : Vector {
    UnitVector() = default;
    UnitVector(const Vector& direction) : Vector(direction.Normalized()) {}
    UnitVector(double dx, double dy, double dz) : UnitVector(Vector{dx, dy, dz}) {}
};

/// A range of a curve's or a surface's parameter. An open end is infinite.
struct Interval {
    double start = 0;
    double end = 0;

    constexpr double StartPt() const { return start; }
    constexpr double EndPt() const { return end; }
    constexpr double Length() const { return end - start; }
    bool IsFinite() const { return std::isfinite(start) && std::isfinite(end); }

    constexpr bool operator==(const Interval&) const = default;
};

}  // namespace corvane
