/*
 * Supplies curve data of several kinds and a free curve made of them. The bounded kinds share one
 * scheme: a public getter asks the private Evaluate of the derived class for a point, and the end
 * points come from evaluating at the ends of the range. Rays, composites and intersection curves
 * have no such range here and answer from their fields alone. The fields are public and read
 * afresh on each call, but a range worked out in a constructor does not follow later changes to
 * the fields.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "corvane/curve_data.h"
#include "corvane/geometry.h"
#include "host/data.h"
#include "host/object.h"

namespace host {

using AnyCurve = Any<corvane::ICurveData>;

/// A curve that can be evaluated. Its ends are its points at the ends of its range.
template <typename Interface>
class ParametricData : public Data<Interface> {
public:
    /// None for an unbounded curve.
    std::optional<Interval> range;

    // The base class depends on a template parameter, so Give must be reached through this.
    DataReturnCodeEnum ParamRange(Interval& out) const override { return this->Give(__func__, range, out); }
    DataReturnCodeEnum StartPoint_ex(Position& out) const override { return this->Give(__func__, Start(), out); }
    DataReturnCodeEnum EndPoint_ex(Position& out) const override { return this->Give(__func__, End(), out); }
    // The parameter is not checked against the range; what happens outside it is up to each
    // Evaluate.
    DataReturnCodeEnum Evaluate_ex(double parameter, Position& out) const override {
        return this->Give(__func__, Evaluate(parameter), out);
    }
    DataReturnCodeEnum IsClosed(bool& out) const override {
        // Ends that should meet can differ by rounding, as sine and cosine of a full turn do, so
        // an exact comparison would miss a full circle.
        constexpr double kGap = 1e-9;
        const std::optional<Position> start = Start();
        const std::optional<Position> end = End();
        // A curve without a range, or one that can't be evaluated, has no ends and counts as not
        // closed. A polyline with a single point has equal ends and counts as closed.
        return this->Give(__func__, start && end && start->DistanceTo(*end) < kGap, out);
    }

private:
    /// None when the data do not make a curve.
    virtual std::optional<Position> Evaluate(double parameter) const = 0;

    // Follows the range as it stands, so trimming a curve by assigning a new range moves its end
    // points too.
    std::optional<Position> Start() const { return range ? Evaluate(range->start) : std::nullopt; }
    std::optional<Position> End() const { return range ? Evaluate(range->end) : std::nullopt; }
};

// The parameter counts spans, whatever their length, and is clamped to the ends instead of
// extrapolated.
class PolyLineData : public ParametricData<corvane::IPolyLineData> {
public:
    explicit PolyLineData(std::vector<Position> corners);

    std::vector<Position> points;

    DataReturnCodeEnum CountPoints(int& out) const override { return GiveCount(__func__, points, out); }
    DataReturnCodeEnum PointAt(int index, Position& out) const override { return GiveAt(__func__, points, index, out); }

private:
    std::optional<Position> Evaluate(double parameter) const override;
};

class StraightData : public ParametricData<corvane::IStraightData> {
public:
    /// Unbounded until it is given a range.
    StraightData(Position root, Vector direction) : root(root), direction(direction) {}
    /// Bounded; the parameter is the distance from the start.
    static StraightData Between(Position start, Position end);

    Position root;
    // Kept at the length given, which sets the scale of the parameter.
    Vector direction;

    DataReturnCodeEnum RootPoint(Position& out) const override { return Give(__func__, root, out); }
    DataReturnCodeEnum Direction(Vector& out) const override { return Give(__func__, direction, out); }

private:
    // With direction (0, 0, 2), parameter 3 lies 6 from the root. No range is needed to evaluate,
    // but without one there are no end points.
    std::optional<Position> Evaluate(double parameter) const override { return root + parameter * direction; }
};

// Has a start but no end, and therefore neither a range nor a way to evaluate it.
class RayData : public Data<corvane::IRayData> {
public:
    RayData(Position start, Vector direction) : start(start), direction(direction) {}

    Position start;
    Vector direction;

    DataReturnCodeEnum StartPoint(Position& out) const override { return Give(__func__, start, out); }
    DataReturnCodeEnum Direction(Vector& out) const override { return Give(__func__, direction, out); }
};

class EllipseData : public ParametricData<corvane::IEllipseData> {
public:
    /// By default a full circle, whose radius is the length of the major axis.
    EllipseData(Position center, Vector normal, Vector majorAxis, double ratio = 1,
                Interval angles = {0, 2 * std::numbers::pi})
        : center(center), normal(normal), majorAxis(majorAxis), ratio(ratio) {
        // The range belongs to the base class, so it can't be set in the initializer list. Angles
        // are in radians from the major axis: 0 to pi gives half the curve, which is not closed.
        range = angles;
    }

    Position center;
    Vector normal;
    // Its length is the major radius; it should be perpendicular to the normal, or the minor axis
    // comes out shorter than the ratio says.
    Vector majorAxis;
    // Minor radius over major radius; 1 makes a circle.
    double ratio;

    DataReturnCodeEnum Center(Position& out) const override { return Give(__func__, center, out); }
    DataReturnCodeEnum Normal(Vector& out) const override { return Give(__func__, normal, out); }
    DataReturnCodeEnum MajorAxis(Vector& out) const override { return Give(__func__, majorAxis, out); }
    DataReturnCodeEnum RadiusRatio(double& out) const override { return Give(__func__, ratio, out); }

private:
    std::optional<Position> Evaluate(double parameter) const override;
};

// Evaluation needs counts of points and knots that fit the degree. When they don't, there is no
// range and no point, though the getters still hand out the raw lists.
class NurbsCurveData : public ParametricData<corvane::INurbsCurveData> {
public:
    /// The range is all that the knots span. With weights, one for each point, the curve is rational.
    NurbsCurveData(int degree, std::vector<Position> controlPoints, std::vector<double> knotList,
                   std::vector<double> weights = {});

    int degree;
    std::vector<Position> points;
    std::vector<double> knots;
    // Empty for a curve that is not rational.
    std::vector<double> weights;

    DataReturnCodeEnum Degree(int& out) const override { return Give(__func__, degree, out); }
    // Goes by the presence of weights, not their values, so a list of ones still makes the curve
    // rational.
    DataReturnCodeEnum IsRational(bool& out) const override { return Give(__func__, !weights.empty(), out); }
    DataReturnCodeEnum CountKnots(int& out) const override { return GiveCount(__func__, knots, out); }
    DataReturnCodeEnum KnotAt(int index, double& out) const override { return GiveAt(__func__, knots, index, out); }
    DataReturnCodeEnum CountControlPoints(int& out) const override { return GiveCount(__func__, points, out); }
    DataReturnCodeEnum ControlPointAt(int index, Position& point, double& weight) const override;

private:
    std::optional<Position> Evaluate(double parameter) const override;
    bool CountsAgree() const;
    // Points beyond the end of the list weigh 1, so evaluation runs through the same formula with
    // or without weights.
    double Weight(std::size_t index) const { return index < weights.size() ? weights[index] : 1; }
};

class CompositeCurveData : public Data<corvane::ICompositeCurveData> {
public:
    // The transition and the direction belong to the use of the curve in this composite, not to
    // the curve itself.
    struct Segment {
        AnyCurve curve;
        corvane::TransitionEnum transition = corvane::TransitionEnum::kContinuous;
        bool reversed = false;
    };

    explicit CompositeCurveData(std::vector<Segment> segments) : segments(std::move(segments)) {}

    std::vector<Segment> segments;

    DataReturnCodeEnum CountCurves(int& out) const override { return GiveCount(__func__, segments, out); }
    // A bad index gives kFailure and leaves the output as it was.
    DataReturnCodeEnum CurveAt(int index, const corvane::ICurveData*& out) const override;
    corvane::TransitionEnum TransitionAt(int index) const override;
    bool IsCurveReversed(int index) const override;
};

// Stands for its curve only through an approximation, which is handed out as a plain pointer
// without a return code.
class IntCurveData : public Data<corvane::IIntCurveData> {
public:
    AnyCurve approximation;

    static IntCurveData Along(AnyCurve approximation);

    const corvane::ICurveData* Approximation() const override { return approximation.Get(); }
};

/// A free curve.
class Curve : public Geometry<corvane::ICurve> {
public:
    Curve() = default;
    // Takes the pieces in order; the elements of an initializer list are constant, so they are
    // copied into the vector.
    explicit Curve(std::initializer_list<AnyCurve> segments) : segments(segments) {}

    std::vector<AnyCurve> segments;
    corvane::SubEntityToStylesMap subEntityStyles;
    // Has three states: unset, true and false. Unset is not the same as false.
    std::optional<bool> graphicPmi;

    std::size_t CountCurveData() const override { return segments.size(); }
    // An index past the end throws std::out_of_range, unlike the indexed getters of the data
    // classes, which report failure through their result.
    const corvane::ICurveData* CurveDataAt(std::size_t index) const override { return segments.at(index).Get(); }
    const corvane::SubEntityToStylesMap* StylesMap() const override {
        // Callers get null for a curve without styles, never an empty map. Otherwise the pointer
        // leads into this object.
        return subEntityStyles.IsEmpty() ? nullptr : &subEntityStyles;
    }
    IsValueSpecifiedEnum IsGraphicPMI_ex(bool& out) const override { return Answer(graphicPmi, out); }
};

}  // namespace host
