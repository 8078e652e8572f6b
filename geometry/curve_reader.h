#pragma once

#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include "corvane/curve_data.h"
#include "corvane/topology.h"
#include "geometry/knots.h"

// Curve data as plain values. An entity can't be taken back once it is created, so a curve is read in full before
// any of it is written.

namespace corvane::curves {

struct Polyline {
    std::vector<Position> points;
};

struct Line {
    Position point;
    Vector vector;
};

struct Conic {
    Position centre;
    Vector normal;
    Vector majorAxis;
    double ratio = 1;
};

struct Nurbs {
    int degree = 0;
    bool closed = false;
    Knots knots;
    std::vector<Position> points;
    /// Empty unless the curve is rational.
    std::vector<double> weights;
};

struct Segment;

struct Composite {
    std::vector<Segment> segments;
};

using Basis = std::variant<Polyline, Line, Conic, Nurbs, Composite>;

/// Where a curve is trimmed; with neither member, nowhere.
struct Bounds {
    std::optional<Interval> parameters;
    std::optional<std::pair<Position, Position>> ends;
};

struct Curve {
    Basis basis;
    Bounds bounds;
};

struct Segment {
    Curve curve;
    TransitionEnum transition = TransitionEnum::kNotGiven;
    bool reversed = false;
};

/// None when a getter that the curve depends on fails, for a kind that is not written, and for a composite that
/// contains itself or a segment that can't be read.
std::optional<Curve> ReadCurve(const ICurveData& data, const IEdgeData* endPointEdge, bool linesAsPolylines);

/// A line, a conic or a B-spline, which may be the approximation of an intersection curve; none for anything else.
std::optional<Basis> ReadEdgeBasis(const ICurveData& data, const IEdgeData* endPointEdge);

}  // namespace corvane::curves
