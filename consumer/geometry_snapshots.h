#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "consumer/snapshot.h"
#include "corvane/geometry.h"

namespace corvane {

/// What every kind of geometry carries beside its shape and its units.
struct GeometryAttributes {
    std::optional<Matrix3d> transformation;
    std::array<double, 3> realValues;
    bool visible;
    bool flag;
    IdSet styleIds;
    IdSet auxiliaryIds;
};

GeometryAttributes CopyGeometryAttributes(const IGeometry& source);

/// What the snapshots of points and curves have in common.
template <typename Interface>
class GeometrySnapshot : public WithUnits<ObjectSnapshot<Interface>> {
public:
    explicit GeometrySnapshot(const IGeometry& source)
        : WithUnits<ObjectSnapshot<Interface>>(&source, source), attributes(CopyGeometryAttributes(source)) {}

    const Matrix3d* Transformation() const override {
        return attributes.transformation ? &*attributes.transformation : nullptr;
    }
    double RealValue1() const override { return attributes.realValues[0]; }
    double RealValue2() const override { return attributes.realValues[1]; }
    double RealValue3() const override { return attributes.realValues[2]; }
    bool IsVisible() const override { return attributes.visible; }
    bool FlagValue() const override { return attributes.flag; }
    IdSet Styles() const override { return attributes.styleIds; }
    IdSet AuxiliaryIds() const override { return attributes.auxiliaryIds; }

private:
    GeometryAttributes attributes;
};

class STEPConsumerPointHelper final : public GeometrySnapshot<IPoint> {
public:
    explicit STEPConsumerPointHelper(const IPoint* source)
        : GeometrySnapshot(*source), position{source->X(), source->Y(), source->Z()} {}

    double X() const override { return position.x; }
    double Y() const override { return position.y; }
    double Z() const override { return position.z; }

private:
    Position position;
};

/// A copy of a curve with its polylines and straight lines, in order. Segments of other kinds are left out.
class STEPConsumerCurveHelper final : public GeometrySnapshot<ICurve> {
public:
    explicit STEPConsumerCurveHelper(const ICurve* source);

    std::size_t CountCurveData() const override { return segments.size(); }
    /// Throws std::out_of_range past the end.
    const ICurveData* CurveDataAt(std::size_t index) const override { return CheckedAt(segments, index).get(); }

private:
    std::vector<std::unique_ptr<ICurveData>> segments;
};

/// A copy of a polyline, without the points that its source fails to deliver.
class StepPolyLineData final : public IPolyLineData {
public:
    explicit StepPolyLineData(const IPolyLineData* source);

    /// From 0 to the number of points. The curve rests at its last point throughout the last span.
    DataReturnCodeEnum ParamRange(Interval& range) const override;
    DataReturnCodeEnum IsClosed(bool& isClosed) const override;
    DataReturnCodeEnum IsPeriodic(bool& isPeriodic) const override;
    DataReturnCodeEnum StartPoint_ex(Position& point) const override { return PointAt(0, point); }
    DataReturnCodeEnum EndPoint_ex(Position& point) const override { return PointAt(Size() - 1, point); }
    DataReturnCodeEnum Evaluate_ex(double parameter, Position& point) const override;
    DataReturnCodeEnum CountPoints(int& count) const override;
    DataReturnCodeEnum PointAt(int index, Position& point) const override;

private:
    int Size() const { return static_cast<int>(points.size()); }

    std::vector<Position> points;
    bool closed = false;
    bool periodic = false;
};

/// A copy of a straight line. What its source fails to deliver, the copy fails to deliver too.
class StepStraightData final : public IStraightData {
public:
    explicit StepStraightData(const IStraightData* source);

    /// kEmptyRange when the source's range was empty, infinite or not given.
    DataReturnCodeEnum ParamRange(Interval& range) const override;
    DataReturnCodeEnum RootPoint(Position& point) const override;
    DataReturnCodeEnum Direction(Vector& direction) const override;

private:
    std::optional<Position> root;
    std::optional<Vector> heading;
    Interval bounds;
};

}  // namespace corvane
