/*
 * Gives the model its simple leaves, along with sets and sketches. The simple ones are structs of
 * public fields whose getters read the fields at the time of the call, so a change shows at once,
 * and nothing is checked or normalised on the way. Units, styles and the transformation come from
 * Geometry, and the members of a set or sketch from the container code.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "corvane/geometry.h"
#include "host/container.h"
#include "host/object.h"

namespace host {

struct Point : Geometry<corvane::IPoint> {
    Position position;

    explicit Point(const Position& position = {}) : position(position) {}
    Point(double x, double y, double z) : position{x, y, z} {}

    double X() const override { return position.x; }
    double Y() const override { return position.y; }
    double Z() const override { return position.z; }
};

struct PointCloud : Geometry<corvane::IPointCloud> {
    std::vector<Position> points;

    explicit PointCloud(std::vector<Position> points = {}) : points(std::move(points)) {}

    std::size_t CountPoints() const override { return points.size(); }
    // Throws `std::out_of_range` for an index at or past CountPoints().
    Position PointAt(std::size_t index) const override { return points.at(index); }
};

// The axes are kept as given: neither their length nor the angle between them is checked.
struct CoordSys : Geometry<corvane::ICoordSys> {
    Position origin;
    Vector xDirection;
    Vector yDirection;

    explicit CoordSys(const Position& origin = {}, const Vector& x = {1, 0, 0}, const Vector& y = {0, 1, 0})
        : origin(origin), xDirection(x), yDirection(y) {}

    Position Origin() const override { return origin; }
    Vector XDirection() const override { return xDirection; }
    Vector YDirection() const override { return yDirection; }
};

struct WorkPlane : Geometry<corvane::IWorkPlane> {
    Position origin;
    Vector normal;
    // Stays empty with the constructor of two arguments; XDirection then answers kUnspecified and
    // leaves `direction` untouched.
    std::optional<Vector> xDirection;

    explicit WorkPlane(const Position& origin = {}, const Vector& normal = {0, 0, 1})
        : origin(origin), normal(normal) {}
    WorkPlane(const Position& origin, const Vector& normal, const Vector& x)
        : origin(origin), normal(normal), xDirection(x) {}

    Position Origin() const override { return origin; }
    Vector Normal() const override { return normal; }
    IsValueSpecifiedEnum XDirection(Vector& direction) const override { return Answer(xDirection, direction); }
};

/// What is added to a set is a child of the set alone, not of the component.
struct GeometricSet : WithChildren<Geometry<corvane::IGeometricSet>, corvane::GeometricSetChildId> {};

/// What is added or listed makes up the first set of members.
struct Sketch : Geometry<corvane::ISketch>, Container {
    // Unlike the first set, it isn't read from the container, so an id put here adds no child.
    IdSet secondSet;

    // Builds the set anew from the container's children at each call.
    IdSet ChildIdSet1() const override {
        IdSet ids;
        for (std::size_t i = 0; i < ChildCount(); ++i) ids.Add(ChildId(i));
        return ids;
    }
    IdSet ChildIdSet2() const override { return secondSet; }
};

}  // namespace host
