/*
 * Checks composition, comparison and change of unit for transforms, along with the normalizing of
 * vectors and the conversion of numbers to int.
 */
#include "corvane/transform.h"

#include <gtest/gtest.h>

#include <limits>

#include "corvane/math_util.h"

namespace corvane {
namespace {

void ExpectNear(const Vector& actual, const Vector& expected) {
    EXPECT_TRUE(MathUtil::IsEqual(actual, expected, 1e-12)) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

TEST(Transform, RowsAreTheImagesOfTheAxes) {
    // A third of a turn about the diagonal sends x to y, y to z and z to x. A transposed matrix
    // would give (0, 0, 1) as its first row, so the test tells rows from columns. The axis isn't
    // of unit length, which must make no difference.
    const Matrix affine = Matrix3d::Rotation({2, 2, 2}, 2 * MathUtil::kPI / 3).CorvaneTransf().Affine();
    ExpectNear(affine.Row(0), {0, 1, 0});
    ExpectNear(affine.Row(1), {0, 0, 1});
    ExpectNear(affine.Row(2), {1, 0, 0});
}

TEST(Transform, ComposesFromRightToLeft) {
    const Matrix3d inner = Matrix3d::FromAxes({1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0});
    const Matrix3d outer =
        Matrix3d::Translation({10, 0, 0}) * Matrix3d::Scaled(2) * Matrix3d::Rotation({0, 0, 1}, MathUtil::kPI / 2);
    // Placed at (2, -3, 2), turned to (3, 2, 2), doubled, then moved.
    ExpectNear((outer * inner).CorvaneTransf().Apply(Position{1, 2, 3}).AsVector(), {16, 4, 4});
}

TEST(Transform, SameTransformSeesEveryComponent) {
    EXPECT_TRUE(Transf::SameTransform({}, Transf({}, {0, 0, 1e-9}), 1e-8));
    // Each of these differs from the identity in one respect: the translation, the scale, or the
    // direction of the z axis. The first two are off by 1e-7, ten times the tolerance.
    for (const Matrix3d& other : {Matrix3d::Translation({0, 0, 1e-7}), Matrix3d::Scaled(1 + 1e-7),
                                  Matrix3d::FromAxes({}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1})}) {
        EXPECT_FALSE(Transf::SameTransform({}, other.CorvaneTransf(), 1e-8));
    }
}

TEST(Transform, ChangeOfUnitScalesTheTranslationAlone) {
    const Matrix3d inches = Matrix3d::Translation({1, 2, 0}) * Matrix3d::Scaled(3);
    const Matrix3d millimetres =
        TransformUtil::UnitScaleTranslate(inches, UnitTypeEnum::kInch, UnitTypeEnum::kMillimetre);
    // The point is scaled to (0, 0, 3) and moved by (1, 2, 0). Only the move is converted, to 25.4
    // and 50.8, and the factor of 3 stays.
    ExpectNear(millimetres.CorvaneTransf().Apply(Position{0, 0, 1}).AsVector(), {25.4, 50.8, 3});
}

TEST(MathUtil, NormalizeLeavesAZeroVectorAlone) {
    ExpectNear(Vector{0, 3, -4}.Normalized(), {0, 0.6, -0.8});
    // Dividing by the zero length would give NaN.
    ExpectNear(Vector{}.Normalized(), {});
}

TEST(NumericConverter, TruncatesAndSaturates) {
    using Int = std::numeric_limits<int>;
    EXPECT_EQ(NumericConverter::DoubleToInt(2.9), 2);
    // A plain cast of a double outside the range of int is undefined in C++, so the converter has
    // to check the value first.
    EXPECT_EQ(NumericConverter::DoubleToInt(1e300), Int::max());
    EXPECT_EQ(NumericConverter::DoubleToInt(-1e300), Int::min());
    EXPECT_EQ(NumericConverter::DoubleToInt(std::numeric_limits<double>::quiet_NaN()), 0);
    // The low 32 bits of this number are all zero, so a plain narrowing to a 32-bit int would give
    // 0.
    EXPECT_EQ(NumericConverter::ULongToInt(1ULL << 32), Int::max());
}

}  // namespace
}  // namespace corvane
