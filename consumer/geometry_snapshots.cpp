/*
 * Copies curves, and the attributes that geometry of different kinds shares, into objects that own
 * their data. The curve constructor sorts the segments by type, and the constructor of each
 * segment reads its source through getters that return a status. What the source fails to deliver
 * is dropped or left unset, and the getters of a straight line turn such a gap into a failure or
 * empty-range code.
 */
#include "consumer/geometry_snapshots.h"

#include "corvane/math_util.h"

namespace corvane {
namespace {

// Getters write their output only through this, so a failing one leaves the argument untouched.
template <typename T>
DataReturnCodeEnum Answer(const T& value, T& out) {
    out = value;
    return DataReturnCodeEnum::kSuccess;
}

}  // namespace

GeometryAttributes CopyGeometryAttributes(const IGeometry& source) {
    // A null matrix becomes an empty optional, which keeps "none" apart from an identity.
    const Matrix3d* matrix = source.Transformation();
    return {
        .transformation = matrix != nullptr ? std::optional(*matrix) : std::nullopt,
        .realValues = {source.RealValue1(), source.RealValue2(), source.RealValue3()},
        .visible = source.IsVisible(),
        .flag = source.FlagValue(),
        .styleIds = source.Styles(),
        .auxiliaryIds = source.AuxiliaryIds(),
    };
}

STEPConsumerCurveHelper::STEPConsumerCurveHelper(const ICurve* source) : GeometrySnapshot(*source) {
    const std::size_t count = source->CountCurveData();
    for (std::size_t i = 0; i < count; ++i) {
        const ICurveData* segment = source->CurveDataAt(i);
        // A null segment fails both casts and is skipped like an unknown kind, so later segments
        // move to lower indices than in the source.
        if (const auto* polyline = dynamic_cast<const IPolyLineData*>(segment)) {
            segments.push_back(std::make_unique<StepPolyLineData>(polyline));
        } else if (const auto* straight = dynamic_cast<const IStraightData*>(segment)) {
            segments.push_back(std::make_unique<StepStraightData>(straight));
        }
    }
}

StepPolyLineData::StepPolyLineData(const IPolyLineData* source) {
    // The status is ignored; the default of false stands if the source writes nothing.
    source->IsClosed(closed);
    source->IsPeriodic(periodic);
    int count = 0;
    source->CountPoints(count);
    for (int i = 0; i < count; ++i) {
        Position point;
        // A dropped point makes the later ones move up by one.
        if (Succeeded(source->PointAt(i, point))) points.push_back(point);
    }
}

DataReturnCodeEnum StepPolyLineData::ParamRange(Interval& range) const {
    return Answer(Interval{0, NumericConverter::IntToDouble(Size())}, range);
}

DataReturnCodeEnum StepPolyLineData::IsClosed(bool& isClosed) const {
    return Answer(closed, isClosed);
}

DataReturnCodeEnum StepPolyLineData::IsPeriodic(bool& isPeriodic) const {
    return Answer(periodic, isPeriodic);
}

DataReturnCodeEnum StepPolyLineData::Evaluate_ex(double parameter, Position& point) const {
    // With three points, a parameter of 1.25 and a span of 1 give the point a quarter of the way
    // from points[1] to points[2]. Parameters 2 and 3 both give the last point, and 4 fails.
    const int span = NumericConverter::DoubleToInt(parameter);
    if (span < 0 || span > Size()) return DataReturnCodeEnum::kFailure;
    // Keeps points[first + 1] within the vector. An empty polyline also ends up here, and fails in
    // PointAt with index -1.
    if (span >= Size() - 1) return EndPoint_ex(point);
    const auto first = static_cast<std::size_t>(span);
    return Answer(points[first] + (points[first + 1] - points[first]) * (parameter - span), point);
}

DataReturnCodeEnum StepPolyLineData::CountPoints(int& count) const {
    return Answer(Size(), count);
}

DataReturnCodeEnum StepPolyLineData::PointAt(int index, Position& point) const {
    if (index < 0 || index >= Size()) return DataReturnCodeEnum::kFailure;
    return Answer(points[static_cast<std::size_t>(index)], point);
}

StepStraightData::StepStraightData(const IStraightData* source) {
    Interval range;
    // Otherwise the default bounds stay, and ParamRange relies on their two ends being equal.
    if (Succeeded(source->ParamRange(range)) && range.IsFinite()) bounds = range;
    // Root and direction are kept apart, so losing one doesn't lose the other.
    if (Position point; Succeeded(source->RootPoint(point))) root = point;
    if (Vector direction; Succeeded(source->Direction(direction))) heading = direction;
}

DataReturnCodeEnum StepStraightData::ParamRange(Interval& range) const {
    return bounds.start == bounds.end ? DataReturnCodeEnum::kEmptyRange : Answer(bounds, range);
}

DataReturnCodeEnum StepStraightData::RootPoint(Position& point) const {
    return root ? Answer(*root, point) : DataReturnCodeEnum::kFailure;
}

DataReturnCodeEnum StepStraightData::Direction(Vector& direction) const {
    return heading ? Answer(*heading, direction) : DataReturnCodeEnum::kFailure;
}

}  // namespace corvane
