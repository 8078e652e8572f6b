#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "corvane/geometry.h"

namespace corvane {

/// A view of one polygon's corners. The indices are zero-based and belong to the mesh.
class MeshPolygon {
public:
    MeshPolygon() = default;
    MeshPolygon(std::uint32_t corners, const std::uint32_t* vertices, const std::uint32_t* normals = nullptr)
        : cornerCount(corners), vertexIndices(vertices), normalIndices(normals) {}

    std::uint32_t CornerCount() const { return cornerCount; }
    /// One for each corner, or null.
    const std::uint32_t* VertexIndices() const { return vertexIndices; }
    /// One for each corner, or null.
    const std::uint32_t* NormalIndices() const { return normalIndices; }

private:
    std::uint32_t cornerCount = 0;
    const std::uint32_t* vertexIndices = nullptr;
    const std::uint32_t* normalIndices = nullptr;
};

/// Polygon indices in the order added.
class PolygonIndexSet {
public:
    PolygonIndexSet() = default;
    PolygonIndexSet(std::initializer_list<std::uint32_t> list) : indices(list) {}

    void Add(std::uint32_t polygonIndex) { indices.push_back(polygonIndex); }
    /// Throws `std::out_of_range` for a position that is not below the size.
    std::uint32_t At(std::size_t position) const { return indices.at(position); }
    std::size_t Size() const { return indices.size(); }
    bool IsEmpty() const { return indices.empty(); }

    auto begin() const { return indices.begin(); }
    auto end() const { return indices.end(); }

private:
    std::vector<std::uint32_t> indices;
};

/// A view of the polygons that approximate one face. The index set belongs to the mesh.
class FaceSegmentInfo {
public:
    FaceSegmentInfo() = default;
    explicit FaceSegmentInfo(const PolygonIndexSet* facePolygons) : polygons(facePolygons) {}

    /// Null when the segment names no polygons.
    const PolygonIndexSet* FacePolygonIndexSet() const { return polygons; }

private:
    const PolygonIndexSet* polygons = nullptr;
};

/// Convex polygons over shared vertices. The getters of single vertices, normals and polygons allocate nothing.
class CORVANE_API IPolygonMesh : public IGeometry {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    virtual std::uint32_t CountVertices() const = 0;
    virtual Position VertexAt(std::uint32_t index) const = 0;

    virtual std::uint32_t CountNormals() const { return 0; }
    virtual Vector NormalAt(std::uint32_t /*index*/) const { return {}; }

    virtual std::uint32_t CountPolygons() const = 0;
    virtual IsValueSpecifiedEnum PolygonAt(std::uint32_t index, MeshPolygon& polygon) const = 0;

    virtual std::uint32_t CountFaceSegments() const { return 0; }
    virtual IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t /*index*/, FaceSegmentInfo& /*segment*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }

    /// The sets of render-style ids that polygons use in place of the mesh's own.
    virtual IsValueSpecifiedEnum PolygonStyleSets(IdSetSet& /*styleSets*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
    /// Which of `PolygonStyleSets` a polygon uses.
    virtual IsValueSpecifiedEnum PolygonStyleSetIndex(std::uint32_t /*polygonIndex*/,
                                                      std::uint32_t& /*styleSetIndex*/) const {
        return IsValueSpecifiedEnum::kUnspecified;
    }
};

}  // namespace corvane
