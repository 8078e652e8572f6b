#pragma once

#include "corvane/base_data.h"
#include "corvane/vectors.h"

namespace corvane {

class ICompositeCurveData;
class IEllipseData;
class IIntCurveData;
class INurbsCurveData;
class IPolyLineData;
class IRayData;
class IStraightData;

/// How a segment of a composite curve joins the next one.
enum class TransitionEnum {
    kNotGiven = -1,
    kDiscontinuous = 0,
    kContinuous = 1,
    kSameGradient = 2,
    kSameGradientSameCurvature = 3,
};

/// Tells the kinds of curve data apart. Every overload does nothing.
class CORVANE_API CurveDataVisitor {
public:
    virtual ~CurveDataVisitor();

    virtual void Visit(const ICompositeCurveData* /*data*/) {}
    virtual void Visit(const IEllipseData* /*data*/) {}
    virtual void Visit(const IIntCurveData* /*data*/) {}
    virtual void Visit(const INurbsCurveData* /*data*/) {}
    virtual void Visit(const IPolyLineData* /*data*/) {}
    virtual void Visit(const IRayData* /*data*/) {}
    virtual void Visit(const IStraightData* /*data*/) {}

protected:
    CORVANE_COPYABLE_INTERFACE(CurveDataVisitor);
};

/// The geometry of one curve. A curve that gives neither a finite range nor its ends is unbounded.
class CORVANE_API ICurveData : public IBaseData {
public:
    /// Calls the visitor's overload for the data's own kind; nothing for a kind that the visitor does not know.
    virtual void AcceptVisitor(CurveDataVisitor* visitor) const;

    virtual DataReturnCodeEnum ParamRange(Interval& /*range*/) const { return DataReturnCodeEnum::kFailure; }
    virtual DataReturnCodeEnum IsClosed(bool& /*closed*/) const { return DataReturnCodeEnum::kFailure; }
    virtual DataReturnCodeEnum IsPeriodic(bool& /*periodic*/) const { return DataReturnCodeEnum::kFailure; }
    virtual DataReturnCodeEnum StartPoint_ex(Position& /*point*/) const { return DataReturnCodeEnum::kFailure; }
    virtual DataReturnCodeEnum EndPoint_ex(Position& /*point*/) const { return DataReturnCodeEnum::kFailure; }
    virtual DataReturnCodeEnum Evaluate_ex(double /*parameter*/, Position& /*point*/) const {
        return DataReturnCodeEnum::kFailure;
    }
};

/// Point i lies at parameter i.
class CORVANE_API IPolyLineData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum CountPoints(int& count) const = 0;
    virtual DataReturnCodeEnum PointAt(int index, Position& point) const = 0;
};

/// The line root point + t * direction.
class CORVANE_API IStraightData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum RootPoint(Position& point) const = 0;
    virtual DataReturnCodeEnum Direction(Vector& direction) const = 0;
};

class CORVANE_API IRayData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum StartPoint(Position& point) const = 0;
    virtual DataReturnCodeEnum Direction(Vector& direction) const = 0;
};

/// An ellipse or circle. The parameter is the angle in radians from the major axis, anticlockwise about the normal.
class CORVANE_API IEllipseData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum Center(Position& center) const = 0;
    virtual DataReturnCodeEnum Normal(Vector& normal) const = 0;
    /// Its length is the major radius.
    virtual DataReturnCodeEnum MajorAxis(Vector& axis) const = 0;
    /// Minor radius over major radius.
    virtual DataReturnCodeEnum RadiusRatio(double& ratio) const = 0;
};

class CORVANE_API INurbsCurveData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum Degree(int& degree) const = 0;
    virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;

    /// A knot is listed as often as its multiplicity says: control points + degree + 1 in all.
    virtual DataReturnCodeEnum CountKnots(int& count) const = 0;
    virtual DataReturnCodeEnum KnotAt(int index, double& knot) const = 0;

    virtual DataReturnCodeEnum CountControlPoints(int& count) const = 0;
    /// The point is not multiplied by the weight, which means something only for a rational curve.
    virtual DataReturnCodeEnum ControlPointAt(int index, Position& point, double& weight) const = 0;
};

class CORVANE_API ICompositeCurveData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    virtual DataReturnCodeEnum CountCurves(int& count) const = 0;
    virtual DataReturnCodeEnum CurveAt(int index, const ICurveData*& curve) const = 0;
    virtual TransitionEnum TransitionAt(int /*index*/) const { return TransitionEnum::kNotGiven; }
    virtual bool IsCurveReversed(int /*index*/) const { return false; }
};

/// The intersection of two surfaces.
class CORVANE_API IIntCurveData : public ICurveData {
public:
    void AcceptVisitor(CurveDataVisitor* visitor) const override;

    /// A curve of another kind that follows the intersection; null when there is none.
    virtual const ICurveData* Approximation() const = 0;
};

}  // namespace corvane
