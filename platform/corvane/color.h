#pragma once

namespace corvane {

/// A colour as fractions of red, green and blue, each from 0 to 1. Black by default.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(double red, double green, double blue) : red(red), green(green), blue(blue) {}

    constexpr double FractionRed() const { return red; }
    constexpr double FractionGreen() const { return green; }
    constexpr double FractionBlue() const { return blue; }

    constexpr bool operator==(const Color&) const = default;

private:
    double red = 0;
    double green = 0;
    double blue = 0;
};

}  // namespace corvane
