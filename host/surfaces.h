/*
 * Holds the geometry of planes, spheres, cones, tori, NURBS and revolved surfaces in plain fields
 * and answers the corvane query interfaces from them. The fields are public, and a query reads
 * them when it is called, so a later change shows in the next answer. Queries with an out
 * parameter go through the Give helpers inherited from Data, which also receive the name of the
 * calling method, while plain flags are returned directly. A face takes any of these surfaces as
 * an AnySurface.
 */
#pragma once

#include <utility>
#include <vector>

#include "corvane/surface_data.h"
#include "host/curves.h"
#include "host/data.h"

namespace host {

using AnySurface = Any<corvane::ISurfaceData>;

// The normal and the reference are handed out as stored, neither scaled to unit length nor made
// perpendicular, so the caller must supply them as they are wanted.
class PlaneData : public Data<corvane::IPlaneData> {
public:
    PlaneData(Position origin, Vector normal, Vector reference)
        : origin(origin), normal(normal), reference(reference) {}

    Position origin;
    Vector normal;
    Vector reference;

    DataReturnCodeEnum Origin(Position& out) const override { return Give(__func__, origin, out); }
    DataReturnCodeEnum Normal(Vector& out) const override { return Give(__func__, normal, out); }
    DataReturnCodeEnum RefDirection(Vector& out) const override { return Give(__func__, reference, out); }
};

/// What spheres, cones and tori have in common. The axis is z and the reference direction x until they are changed.
template <typename Interface>
class AxialData : public Data<Interface> {
public:
    Position center;
    Vector axis{0, 0, 1};
    Vector reference{1, 0, 0};
    // Only reported by IsReversed; Axis gives the same vector whether or not it is set.
    bool reversed = false;

    // The base class depends on the template parameter, so Give is found only through this->. The
    // derived classes name a concrete base and can call it directly.
    DataReturnCodeEnum Center(Position& out) const override { return this->Give(__func__, center, out); }
    DataReturnCodeEnum Axis(Vector& out) const override { return this->Give(__func__, axis, out); }
    bool IsReversed() const override { return reversed; }

protected:
    explicit AxialData(Position center) : center(center) {}
};

class SphereData : public AxialData<corvane::ISphereData> {
public:
    SphereData(Position center, double radius) : AxialData(center), radius(radius) {}

    double radius;

    DataReturnCodeEnum Radius(double& out) const override { return Give(__func__, radius, out); }
    DataReturnCodeEnum RefDirection(Vector& out) const override { return Give(__func__, reference, out); }
};

class ConeData : public AxialData<corvane::IConeData> {
public:
    /// Without a half angle, a cylinder. The radius is that at the centre.
    ConeData(Position center, double radius, double halfAngle = 0)
        : AxialData(center), radius(radius), halfAngle(halfAngle) {}

    double radius;
    double halfAngle;
    bool axisForward = true;

    // The comparison is exact: a half angle of 1e-9 still makes a cone. Changing halfAngle later
    // changes the answer.
    bool IsCylinder() const override { return halfAngle == 0; }
    DataReturnCodeEnum HalfAngle(double& out) const override { return Give(__func__, halfAngle, out); }
    // One vector carries two facts: its direction is the reference, its length the radius at the
    // centre. Radius 5 with reference (2, 0, 0) gives (5, 0, 0); without Normalized it would be
    // (10, 0, 0).
    DataReturnCodeEnum RefVector(Vector& out) const override {
        return Give(__func__, radius * reference.Normalized(), out);
    }
    bool IsAxisForward() const override { return axisForward; }
};

class TorusData : public AxialData<corvane::ITorusData> {
public:
    TorusData(Position center, double majorRadius, double minorRadius)
        : AxialData(center), majorRadius(majorRadius), minorRadius(minorRadius) {}

    double majorRadius;
    double minorRadius;
    // Independent of majorRadius, whose sign does not set it.
    bool negativeMajorRadius = false;

    DataReturnCodeEnum MajorRadius(double& out) const override { return Give(__func__, majorRadius, out); }
    DataReturnCodeEnum MinorRadius(double& out) const override { return Give(__func__, minorRadius, out); }
    DataReturnCodeEnum RefDirection(Vector& out) const override { return Give(__func__, reference, out); }
    bool HasNegativeMajorRadius() const override { return negativeMajorRadius; }
};

class NurbsSurfaceData : public Data<corvane::INurbsSurfaceData> {
public:
    /// What the surface has for u, and again for v.
    struct Basis {
        int degree = 1;
        std::vector<double> knots;
        // Set by whoever builds the basis, not derived from the knots or control points.
        bool closed = false;
    };
    /// One row for each index in u.
    template <typename Item>
    using Grid = std::vector<std::vector<Item>>;

    /// With weights, one for each point, the surface is rational.
    NurbsSurfaceData(Basis u, Basis v, Grid<Position> points, Grid<double> weights = {})
        : u(std::move(u)), v(std::move(v)), points(std::move(points)), weights(std::move(weights)) {}

    Basis u;
    Basis v;
    // Indexed as points[u][v]: two rows of three points count 2 in u and 3 in v. The v count looks
    // at the first row alone, so the rows must be equally long.
    Grid<Position> points;
    Grid<double> weights;

    DataReturnCodeEnum IsClosed(bool& closedInU, bool& closedInV) const override;
    DataReturnCodeEnum UDegree(int& out) const override { return Give(__func__, u.degree, out); }
    DataReturnCodeEnum VDegree(int& out) const override { return Give(__func__, v.degree, out); }
    // The presence of a weight grid decides, not its values: weights that are all 1 still make the
    // surface rational.
    DataReturnCodeEnum IsRational(bool& out) const override { return Give(__func__, !weights.empty(), out); }
    DataReturnCodeEnum CountUKnots(int& out) const override { return GiveCount(__func__, u.knots, out); }
    DataReturnCodeEnum CountVKnots(int& out) const override { return GiveCount(__func__, v.knots, out); }
    DataReturnCodeEnum UKnotAt(int index, double& out) const override { return GiveAt(__func__, u.knots, index, out); }
    DataReturnCodeEnum VKnotAt(int index, double& out) const override { return GiveAt(__func__, v.knots, index, out); }
    DataReturnCodeEnum CountUControlPoints(int& out) const override { return GiveCount(__func__, points, out); }
    DataReturnCodeEnum CountVControlPoints(int& out) const override;
    DataReturnCodeEnum ControlPointAt(int uIndex, int vIndex, Position& point, double& weight) const override;
};

class RevolvedSurfaceData : public Data<corvane::IRevolvedSurfaceData> {
public:
    RevolvedSurfaceData(AnyCurve profile, Position origin, Vector axis)
        : profile(std::move(profile)), origin(origin), axis(axis) {}

    AnyCurve profile;
    Position origin;
    Vector axis;

    DataReturnCodeEnum AxisOrigin(Position& out) const override { return Give(__func__, origin, out); }
    DataReturnCodeEnum AxisDirection(Vector& out) const override { return Give(__func__, axis, out); }
    // Lends a pointer obtained from the profile held here; the curve is not copied for the caller.
    DataReturnCodeEnum Profile(const corvane::ICurveData*& out) const override {
        return Give(__func__, profile.Get(), out);
    }
};

}  // namespace host
