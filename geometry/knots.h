#pragma once

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "corvane/base_data.h"
#include "corvane/math_util.h"

namespace corvane {

/// A knot vector as STEP holds it: the distinct values in ascending order, and how often each occurs.
struct Knots {
    std::vector<double> values;
    std::vector<int> multiplicities;
};

/// Reads a knot vector through two getters of `data`. Knots that follow one another within 1e-10 of the first of them
/// count as that one. None when a getter fails, a knot is not finite, or there are fewer than two distinct knots, which
/// no B-spline has.
template <class Data>
std::optional<Knots> ReadKnots(const Data& data, DataReturnCodeEnum (Data::*countKnots)(int&) const,
                               DataReturnCodeEnum (Data::*knotAt)(int, double&) const) {
    int count = 0;
    if (!Succeeded((data.*countKnots)(count)) || count <= 0) return std::nullopt;

    std::map<double, int> runs;
    auto run = runs.end();
    for (int i = 0; i < count; ++i) {
        double knot = 0;
        if (!Succeeded((data.*knotAt)(i, knot)) || !std::isfinite(knot)) return std::nullopt;
        if (run == runs.end() || !MathUtil::IsEqual(knot, run->first, MathUtil::kZEROTOLERANCE)) {
            run = runs.try_emplace(runs.end(), knot, 0);
        }
        ++run->second;
    }

    if (runs.size() < 2) return std::nullopt;
    Knots knots;
    for (const auto& [value, multiplicity] : runs) {
        knots.values.push_back(value);
        knots.multiplicities.push_back(multiplicity);
    }
    return knots;
}

/// Whether a rational B-spline can weigh a control point by `weight`: only by a positive one.
inline bool IsProperWeight(double weight) {
    return weight > 0 && std::isfinite(weight);
}

/// Whether the knots can parametrise a B-spline of `degree` over `points` control points: there are points + degree + 1
/// of them, and none occurs more than degree + 1 times at an end, or more than degree times inside.
inline bool FitsBSpline(const Knots& knots, std::size_t points, int degree) {
    if (degree < 1 || points <= static_cast<std::size_t>(degree)) return false;
    std::size_t sum = 0;
    for (std::size_t i = 0; i < knots.multiplicities.size(); ++i) {
        const bool end = i == 0 || i + 1 == knots.multiplicities.size();
        if (knots.multiplicities[i] > degree + (end ? 1 : 0)) return false;
        sum += static_cast<std::size_t>(knots.multiplicities[i]);
    }
    return sum == points + static_cast<std::size_t>(degree) + 1;
}

}  // namespace corvane
