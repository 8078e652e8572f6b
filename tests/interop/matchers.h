#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "corvane/color.h"
#include "corvane/vectors.h"

namespace interop {

/// A position in millimetres, to a tenth of a micrometre.
inline auto IsAt(corvane::Position expected) {
    using corvane::Position;
    using testing::DoubleNear;
    using testing::Field;
    constexpr double kTolerance = 1e-4;
    return testing::AllOf(Field("x", &Position::x, DoubleNear(expected.x, kTolerance)),
                          Field("y", &Position::y, DoubleNear(expected.y, kTolerance)),
                          Field("z", &Position::z, DoubleNear(expected.z, kTolerance)));
}

/// An optional colour, to the single precision in which Open CASCADE keeps it.
inline auto IsColor(corvane::Color expected) {
    using corvane::Color;
    using testing::DoubleNear;
    using testing::Property;
    constexpr double kTolerance = 1e-5;
    return testing::Optional(
        testing::AllOf(Property("red", &Color::FractionRed, DoubleNear(expected.FractionRed(), kTolerance)),
                       Property("green", &Color::FractionGreen, DoubleNear(expected.FractionGreen(), kTolerance)),
                       Property("blue", &Color::FractionBlue, DoubleNear(expected.FractionBlue(), kTolerance))));
}

}  // namespace interop
