#pragma once

#include "corvane/base_data.h"
#include "corvane/curve_data.h"
#include "corvane/vectors.h"

namespace corvane {

/// The geometry of one face. Axes and reference directions need not have unit length. A reversed sphere, cone or torus
/// has its normal pointing inwards.
class CORVANE_API ISurfaceData : public IBaseData {
public:
    ~ISurfaceData() override;

    virtual DataReturnCodeEnum IsClosed(bool& /*closedInU*/, bool& /*closedInV*/) const {
        return DataReturnCodeEnum::kFailure;
    }

protected:
    CORVANE_COPYABLE_INTERFACE(ISurfaceData);
};

class CORVANE_API IPlaneData : public ISurfaceData {
public:
    ~IPlaneData() override;

    virtual DataReturnCodeEnum Origin(Position& origin) const = 0;
    virtual DataReturnCodeEnum Normal(Vector& normal) const = 0;
    virtual DataReturnCodeEnum RefDirection(Vector& direction) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(IPlaneData);
};

class CORVANE_API ISphereData : public ISurfaceData {
public:
    ~ISphereData() override;

    virtual DataReturnCodeEnum Radius(double& radius) const = 0;
    virtual DataReturnCodeEnum Center(Position& center) const = 0;
    virtual DataReturnCodeEnum Axis(Vector& axis) const = 0;
    virtual DataReturnCodeEnum RefDirection(Vector& direction) const = 0;
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(ISphereData);
};

/// A circular cone or cylinder.
class CORVANE_API IConeData : public ISurfaceData {
public:
    ~IConeData() override;

    virtual bool IsCylinder() const = 0;
    /// In radians; 0 for a cylinder.
    virtual DataReturnCodeEnum HalfAngle(double& angle) const = 0;
    virtual DataReturnCodeEnum Center(Position& center) const = 0;
    virtual DataReturnCodeEnum Axis(Vector& axis) const = 0;
    /// Its length is the radius at the centre.
    virtual DataReturnCodeEnum RefVector(Vector& vector) const = 0;
    /// Whether a cone widens along its axis.
    virtual bool IsAxisForward() const { return true; }
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(IConeData);
};

class CORVANE_API ITorusData : public ISurfaceData {
public:
    ~ITorusData() override;

    virtual DataReturnCodeEnum MajorRadius(double& radius) const = 0;
    virtual DataReturnCodeEnum MinorRadius(double& radius) const = 0;
    virtual DataReturnCodeEnum Center(Position& center) const = 0;
    virtual DataReturnCodeEnum Axis(Vector& axis) const = 0;
    virtual DataReturnCodeEnum RefDirection(Vector& direction) const = 0;
    /// Whether the surface is the inner, lemon-shaped part of a torus that intersects itself.
    virtual bool HasNegativeMajorRadius() const { return false; }
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(ITorusData);
};

/// Knots and weights follow the rules of `INurbsCurveData`.
class CORVANE_API INurbsSurfaceData : public ISurfaceData {
public:
    ~INurbsSurfaceData() override;

    virtual DataReturnCodeEnum UDegree(int& degree) const = 0;
    virtual DataReturnCodeEnum VDegree(int& degree) const = 0;
    virtual DataReturnCodeEnum IsRational(bool& rational) const = 0;

    virtual DataReturnCodeEnum CountUKnots(int& count) const = 0;
    virtual DataReturnCodeEnum CountVKnots(int& count) const = 0;
    virtual DataReturnCodeEnum UKnotAt(int index, double& knot) const = 0;
    virtual DataReturnCodeEnum VKnotAt(int index, double& knot) const = 0;

    virtual DataReturnCodeEnum CountUControlPoints(int& count) const = 0;
    virtual DataReturnCodeEnum CountVControlPoints(int& count) const = 0;
    virtual DataReturnCodeEnum ControlPointAt(int uIndex, int vIndex, Position& point, double& weight) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(INurbsSurfaceData);
};

class CORVANE_API IRevolvedSurfaceData : public ISurfaceData {
public:
    ~IRevolvedSurfaceData() override;

    virtual DataReturnCodeEnum AxisOrigin(Position& origin) const = 0;
    virtual DataReturnCodeEnum AxisDirection(Vector& direction) const = 0;
    virtual DataReturnCodeEnum Profile(const ICurveData*& profile) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(IRevolvedSurfaceData);
};

}  // namespace corvane
