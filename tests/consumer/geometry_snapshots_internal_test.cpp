/*
 * Checks the copies that the consumer makes of points and curves, using small sources whose every
 * answer can be withheld. An empty optional in a source becomes a failure code through Deliver, so
 * a test can see how a copy treats data that its source did not give. The copies are then read
 * back by getter or evaluated at a parameter. Out parameters that must stay untouched start with a
 * recognisable value.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "consumer/geometry_snapshots.h"
#include "host/leaves.h"

namespace corvane {
namespace {

// Answers as a host would: failure leaves the out parameter alone. T is deduced from the out
// parameter alone when a caller passes a braced value.
template <typename T>
DataReturnCodeEnum Deliver(const std::optional<T>& value, T& out) {
    if (!value) return DataReturnCodeEnum::kFailure;
    out = *value;
    return DataReturnCodeEnum::kSuccess;
}

// A polyline that always claims to be closed, whatever its points. An empty entry is still counted
// by CountPoints, but PointAt fails for it.
struct PolyLine : IPolyLineData {
    std::vector<std::optional<Position>> points;

    DataReturnCodeEnum IsClosed(bool& out) const override { return Deliver({true}, out); }
    DataReturnCodeEnum CountPoints(int& out) const override { return Deliver({static_cast<int>(points.size())}, out); }
    DataReturnCodeEnum PointAt(int index, Position& out) const override {
        return Deliver(points.at(static_cast<std::size_t>(index)), out);
    }
};

// With nothing set, each getter fails, which makes the default object a source that delivers
// nothing.
struct Straight : IStraightData {
    std::optional<Position> root;
    std::optional<Vector> direction;
    std::optional<Interval> range;

    DataReturnCodeEnum RootPoint(Position& out) const override { return Deliver(root, out); }
    DataReturnCodeEnum Direction(Vector& out) const override { return Deliver(direction, out); }
    DataReturnCodeEnum ParamRange(Interval& out) const override { return Deliver(range, out); }
};

// Holds plain pointers that it does not own, so the segments must live for as long as the curve is
// read. Null entries are allowed and handed out as they are.
struct Curve : host::Geometry<ICurve> {
    std::vector<const ICurveData*> segments;

    std::size_t CountCurveData() const override { return segments.size(); }
    const ICurveData* CurveDataAt(std::size_t index) const override { return segments.at(index); }
};

// Turns a failed evaluation into an empty optional, so that success and failure can stand in one
// table of expected values.
std::optional<Position> Evaluate(const ICurveData& curve, double parameter) {
    Position point;
    return Succeeded(curve.Evaluate_ex(parameter, point)) ? std::optional(point) : std::nullopt;
}

TEST(PointSnapshot, KeepsThePositionAndTheAttributes) {
    struct Source : host::Point {
        double RealValue2() const override { return 2.5; }
    } point;
    // Taken before the placement is set, to show that a point without one answers null.
    const STEPConsumerPointHelper plain(&point);
    point.position = {1, 2, 3};
    point.transformation = Matrix3d::Translation({4, 5, 6});
    point.visible = false;
    point.styles = {"red"};
    const STEPConsumerPointHelper snapshot(&point);
    // Resets the source, so the values read below must be the snapshot's own.
    point = Source();

    EXPECT_EQ(plain.Transformation(), nullptr);
    ASSERT_NE(snapshot.Transformation(), nullptr);
    EXPECT_EQ(snapshot.Transformation()->CorvaneTransf().Translation(), (Vector{4, 5, 6}));
    EXPECT_EQ((Position{snapshot.X(), snapshot.Y(), snapshot.Z()}), (Position{1, 2, 3}));
    EXPECT_EQ(snapshot.RealValue2(), 2.5);
    EXPECT_FALSE(snapshot.IsVisible());
    EXPECT_EQ(snapshot.Styles(), IdSet{"red"});
}

TEST(CurveSnapshot, CopiesPolylinesAndStraightsInOrderAndSkipsTheRest) {
    const Straight straight;
    // An object of the base interface itself, which is neither a straight nor a polyline.
    const ICurveData otherKind;
    const PolyLine polyline;
    Curve curve;
    // Of the four segments, the null one and the one of another kind are dropped. The indices
    // close up, so the straight moves from 1 to 0 and the polyline from 3 to 1.
    curve.segments = {nullptr, &straight, &otherKind, &polyline};
    const STEPConsumerCurveHelper snapshot(&curve);

    ASSERT_EQ(snapshot.CountCurveData(), 2U);
    EXPECT_NE(dynamic_cast<const StepStraightData*>(snapshot.CurveDataAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<const StepPolyLineData*>(snapshot.CurveDataAt(1)), nullptr);
    EXPECT_THROW(snapshot.CurveDataAt(2), std::out_of_range);
}

TEST(PolyLineCopy, RunsThroughTheDeliveredPointsAndRestsAtTheLast) {
    PolyLine source;
    // The second point fails to arrive, so the copy runs through three points, at the parameters
    // 0, 1 and 2.
    source.points = {Position{0, 0, 0}, std::nullopt, Position{4, 0, 0}, Position{4, 8, 2}};
    const StepPolyLineData copy(&source);

    // At 0.25 the point is a quarter of the way from x = 0 to x = 4, and at 1.5 halfway from 4, 0,
    // 0 to 4, 8, 2. From 2 to 3 it stays at the last point, while -1 and 4 lie outside the range
    // and fail.
    const std::pair<double, std::optional<Position>> cases[] = {
        {-1, std::nullopt},       {0, Position{0, 0, 0}}, {0.25, Position{1, 0, 0}}, {1.5, Position{4, 4, 1}},
        {2.5, Position{4, 8, 2}}, {3, Position{4, 8, 2}}, {4, std::nullopt},
    };
    for (const auto& [parameter, expected] : cases) EXPECT_EQ(Evaluate(copy, parameter), expected) << parameter;

    Interval range;
    bool closed = false;
    copy.ParamRange(range);
    copy.IsClosed(closed);
    EXPECT_EQ(range, (Interval{0, 3}));
    // The first and last points differ, so this answer is carried over from the source and not
    // worked out from the points.
    EXPECT_TRUE(closed);
}

// An empty polyline can still be copied; the failure shows only when a point is asked for.
TEST(PolyLineCopy, WithoutPointsFailsToGiveAny) {
    const PolyLine source;
    const StepPolyLineData copy(&source);
    Position point;
    EXPECT_EQ(copy.StartPoint_ex(point), DataReturnCodeEnum::kFailure);
    EXPECT_EQ(copy.EndPoint_ex(point), DataReturnCodeEnum::kFailure);
    EXPECT_EQ(copy.Evaluate_ex(0, point), DataReturnCodeEnum::kFailure);
}

TEST(StraightCopy, KeepsOnlyAFiniteRange) {
    const Interval untouched{7, 9};
    // Only the first range is kept. One of no length, one without a finite end and one not
    // delivered all read as empty and leave the out parameter alone.
    const std::pair<std::optional<Interval>, Interval> cases[] = {
        {Interval{-1, 2}, {-1, 2}},
        {Interval{3, 3}, untouched},
        {Interval{0, std::numeric_limits<double>::infinity()}, untouched},
        {std::nullopt, untouched},
    };
    for (const auto& [given, expected] : cases) {
        Straight source;
        source.range = given;
        Interval range = untouched;
        // The untouched value doubles as the mark of a refused range, so no case may give 7 to 9
        // as its real range.
        EXPECT_EQ(StepStraightData(&source).ParamRange(range),
                  expected == untouched ? DataReturnCodeEnum::kEmptyRange : DataReturnCodeEnum::kSuccess);
        EXPECT_EQ(range, expected);
    }
}

TEST(StraightCopy, InventsNoLineThatItsSourceFailedToDeliver) {
    Straight source;
    Position root;
    Vector direction;
    EXPECT_FALSE(Succeeded(StepStraightData(&source).RootPoint(root)));
    EXPECT_FALSE(Succeeded(StepStraightData(&source).Direction(direction)));

    source.root = Position{1, 2, 3};
    source.direction = Vector{0, 0, 5};
    EXPECT_TRUE(Succeeded(StepStraightData(&source).RootPoint(root)));
    EXPECT_TRUE(Succeeded(StepStraightData(&source).Direction(direction)));
    // The sum checks both at once: 3 + 5 = 8 in z holds only if the direction keeps its length and
    // is not scaled to one.
    EXPECT_EQ(root + direction, (Position{1, 2, 8}));
}

}  // namespace
}  // namespace corvane
