#pragma once

#include <array>
#include <cstddef>

#include "corvane/export.h"
#include "corvane/units.h"
#include "corvane/vectors.h"

namespace corvane {

/// A linear map of space. Rows 0, 1 and 2 are the images of the x, y and z axes. The identity by default.
class Matrix {
public:
    constexpr Matrix() = default;
    constexpr Matrix(const Vector& row0, const Vector& row1, const Vector& row2) : rows{row0, row1, row2} {}

    constexpr const Vector& Row(std::size_t index) const { return rows[index]; }
    constexpr Vector Apply(const Vector& v) const { return rows[0] * v.x + rows[1] * v.y + rows[2] * v.z; }

private:
    std::array<Vector, 3> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
};

/// Applies the affine part, then the scaling, then the translation. The identity by default.
class CORVANE_API Transf {
public:
    Transf() = default;
    Transf(const Matrix& affine, const Vector& translation, double scaling = 1)
        : affine(affine), translation(translation), scaling(scaling) {}

    const Matrix& Affine() const { return affine; }
    const Vector& Translation() const { return translation; }
    double Scaling() const { return scaling; }

    Vector Apply(const Vector& vector) const { return affine.Apply(vector) * scaling; }
    Position Apply(const Position& point) const { return Position{} + (Apply(point.AsVector()) + translation); }

    /// Whether each number of the two differs by no more than the tolerance.
    static bool SameTransform(const Transf& a, const Transf& b, double tolerance);

private:
    Matrix affine;
    Vector translation;
    double scaling = 1;
};

/// Places an object in its owner's space. The identity by default.
class CORVANE_API Matrix3d {
public:
    Matrix3d() = default;
    explicit Matrix3d(const Transf& transf) : transf(transf) {}

    static Matrix3d Translation(const Vector& offset) { return Matrix3d(Transf({}, offset)); }
    /// A uniform scaling about the origin.
    static Matrix3d Scaled(double factor) { return Matrix3d(Transf({}, {}, factor)); }
    /// A right-handed turn, in radians, about an axis of any length through the origin.
    static Matrix3d Rotation(const Vector& axis, double angle);
    /// Takes the origin and the three axes to the given ones, which are used as they are.
    static Matrix3d FromAxes(const Position& origin, const Vector& x, const Vector& y, const Vector& z) {
        return Matrix3d(Transf({x, y, z}, origin.AsVector()));
    }

    const Transf& CorvaneTransf() const { return transf; }

    /// The transformation that applies `inner` first and then this one.
    Matrix3d operator*(const Matrix3d& inner) const;

private:
    Transf transf;
};

namespace TransformUtil {

/// The transformation with its translation converted from one length unit to another.
[[nodiscard]] CORVANE_API Matrix3d UnitScaleTranslate(const Matrix3d& matrix, UnitTypeEnum from, UnitTypeEnum to);

}  // namespace TransformUtil
}  // namespace corvane
