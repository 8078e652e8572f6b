#include "corvane/transform.h"

#include <cmath>

#include "corvane/math_util.h"

namespace corvane {
namespace {

template <typename Map>
Matrix MapRows(const Matrix& matrix, Map map) {
    return {map(matrix.Row(0)), map(matrix.Row(1)), map(matrix.Row(2))};
}

}  // namespace

bool Transf::SameTransform(const Transf& a, const Transf& b, double tolerance) {
    const auto sameRow = [&](std::size_t i) { return MathUtil::IsEqual(a.affine.Row(i), b.affine.Row(i), tolerance); };
    return sameRow(0) && sameRow(1) && sameRow(2) && MathUtil::IsEqual(a.translation, b.translation, tolerance) &&
           MathUtil::IsEqual(a.scaling, b.scaling, tolerance);
}

Matrix3d Matrix3d::Rotation(const Vector& axis, double angle) {
    const Vector unit = axis.Normalized();
    const auto turn = [&](const Vector& v) {
        const Vector along = unit * unit.Dot(v);
        return along + (v - along) * std::cos(angle) + unit.Cross(v) * std::sin(angle);
    };
    return Matrix3d(Transf(MapRows(Matrix(), turn), {}));
}

Matrix3d Matrix3d::operator*(const Matrix3d& inner) const {
    const Transf& first = inner.transf;
    const Matrix affine = MapRows(first.Affine(), [&](const Vector& row) { return transf.Affine().Apply(row); });
    const Vector translation = transf.Apply(first.Translation()) + transf.Translation();
    return Matrix3d(Transf(affine, translation, transf.Scaling() * first.Scaling()));
}

Matrix3d TransformUtil::UnitScaleTranslate(const Matrix3d& matrix, UnitTypeEnum from, UnitTypeEnum to) {
    const Transf& transf = matrix.CorvaneTransf();
    const double factor = UnitUtil::ScaleFactorToCM(from) / UnitUtil::ScaleFactorToCM(to);
    return Matrix3d(Transf(transf.Affine(), transf.Translation() * factor, transf.Scaling()));
}

}  // namespace corvane
