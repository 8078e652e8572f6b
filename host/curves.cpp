/*
 * Evaluates the curves that have a parameter and looks up the pieces of composite ones. The
 * constructors derive each range from the data they receive, and the Evaluate methods use the same
 * parametrisation, so that the ends of the range give the ends of the curve.
 */
#include "host/curves.h"

#include <algorithm>
#include <cmath>

namespace host {

PolyLineData::PolyLineData(std::vector<Position> corners) : points(std::move(corners)) {
    // One unit of parameter per span: three corners give 0 to 2, and a single corner gives 0 to 0.
    // Without corners there is no range.
    if (!points.empty()) range = Interval{0, static_cast<double>(points.size() - 1)};
}

std::optional<Position> PolyLineData::Evaluate(double parameter) const {
    // A NaN would slip past both comparisons below and reach the cast, where its result is
    // undefined.
    if (points.empty() || std::isnan(parameter)) return std::nullopt;
    if (parameter <= 0) return points.front();
    if (parameter >= static_cast<double>(points.size() - 1)) return points.back();
    // The checks above leave a parameter strictly inside, so span + 1 is a valid index. At 1.25
    // the result lies a quarter of the way from point 1 to point 2.
    const auto span = static_cast<std::size_t>(parameter);
    return points[span] + (parameter - std::floor(parameter)) * (points[span + 1] - points[span]);
}

StraightData StraightData::Between(Position start, Position end) {
    // The unit direction is what makes the parameter a distance: from (0, 0, 0) to (3, 4, 0) it is
    // (0.6, 0.8, 0), with a range of 0 to 5.
    StraightData line(start, (end - start).Normalized());
    line.range = Interval{0, start.DistanceTo(end)};
    return line;
}

std::optional<Position> EllipseData::Evaluate(double parameter) const {
    // Only the normal's direction matters, as it is made a unit vector first. With normal (0, 0,
    // 2), major axis (4, 0, 0) and ratio 0.5 the minor axis is (0, 2, 0).
    const Vector minorAxis = ratio * normal.Normalized().Cross(majorAxis);
    return center + std::cos(parameter) * majorAxis + std::sin(parameter) * minorAxis;
}

NurbsCurveData::NurbsCurveData(int degree, std::vector<Position> controlPoints, std::vector<double> knotList,
                               std::vector<double> weights)
    : degree(degree), points(std::move(controlPoints)), knots(std::move(knotList)), weights(std::move(weights)) {
    // Degree 2 with three points and knots 0 0 0 1 1 1 runs from knots[2] = 0 to knots[3] = 1.
    // When the counts disagree the range stays unset, which also keeps these indices in bounds.
    if (CountsAgree()) range = Interval{knots[static_cast<std::size_t>(degree)], knots[points.size()]};
}

DataReturnCodeEnum NurbsCurveData::ControlPointAt(int index, Position& point, double& weight) const {
    // The weight is written only once the index has proved valid.
    const DataReturnCodeEnum code = GiveAt(__func__, points, index, point);
    if (Succeeded(code)) weight = Weight(static_cast<std::size_t>(index));
    return code;
}

bool NurbsCurveData::CountsAgree() const {
    const std::size_t order = static_cast<std::size_t>(degree) + 1;
    // A clamped or open knot list needs one knot per point plus degree + 1 more: four points of
    // degree 2 take seven.
    return degree > 0 && points.size() >= order && knots.size() == points.size() + order;
}

/// De Boor's algorithm on the weighted points.
std::optional<Position> NurbsCurveData::Evaluate(double parameter) const {
    if (!CountsAgree()) return std::nullopt;
    const auto inner = knots.begin() + degree + 1;
    // Counts the interior knots up to the parameter, which is also the index of the first point
    // that matters. With degree 2 and knots 0 0 0 1 2 2 2, parameter 1.5 gives 1, so points 1 to 3
    // are used. Leaving out the end knots keeps the end parameter in the last span.
    const auto first = static_cast<std::size_t>(std::upper_bound(inner, knots.end() - degree - 1, parameter) - inner);
    const auto last = static_cast<std::size_t>(degree);

    std::vector<Vector> sums;
    std::vector<double> sumWeights;
    for (std::size_t i = first; i <= first + last; ++i) {
        sums.push_back(Weight(i) * points[i].AsVector());
        sumWeights.push_back(Weight(i));
    }
    for (std::size_t level = 1; level <= last; ++level) {
        // Runs downwards because each step still needs the previous level's value at i - 1.
        for (std::size_t i = last; i >= level; --i) {
            const double width = knots[first + i + last + 1 - level] - knots[first + i];
            // Repeated knots can make the width zero; a share of 0 avoids dividing by it.
            const double share = width > 0 ? (parameter - knots[first + i]) / width : 0;
            sums[i] = (1 - share) * sums[i - 1] + share * sums[i];
            sumWeights[i] = (1 - share) * sumWeights[i - 1] + share * sumWeights[i];
        }
    }
    // Dividing by the blended weight turns the weighted sum back into a point; without weights the
    // divisor is 1.
    return Position() + sums[last] / sumWeights[last];
}

DataReturnCodeEnum CompositeCurveData::CurveAt(int index, const corvane::ICurveData*& out) const {
    const Segment* segment = At(segments, index);
    return segment ? Give(__func__, segment->curve.Get(), out) : DataReturnCodeEnum::kFailure;
}

corvane::TransitionEnum CompositeCurveData::TransitionAt(int index) const {
    const Segment* segment = At(segments, index);
    // There is no return code here, so a bad index reads as a transition that is not given.
    return segment ? segment->transition : corvane::TransitionEnum::kNotGiven;
}

bool CompositeCurveData::IsCurveReversed(int index) const {
    const Segment* segment = At(segments, index);
    return segment != nullptr && segment->reversed;
}

IntCurveData IntCurveData::Along(AnyCurve approximation) {
    IntCurveData curve;
    curve.approximation = std::move(approximation);
    return curve;
}

}  // namespace host
