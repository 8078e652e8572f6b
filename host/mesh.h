#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "corvane/mesh.h"
#include "host/object.h"

namespace host {

/// A polygon mesh. Indices are zero-based, and are handed out unchecked.
class Mesh : public Geometry<corvane::IPolygonMesh> {
public:
    using Indices = std::vector<std::uint32_t>;

    std::vector<Position> vertices;
    std::vector<Vector> normals;
    /// The polygons of each face; may be empty.
    std::vector<corvane::PolygonIndexSet> segments;
    corvane::IdSetSet styleSets;

    /// Answers the polygon's index. Normals are given for every corner or for none; anything else throws
    /// `std::invalid_argument`. A polygon without corners plays one that the source fails to give.
    std::uint32_t AddPolygon(const Indices& vertexIndices, const Indices& normalIndices = {},
                             std::optional<std::uint32_t> styleSet = {});

    std::uint32_t CountVertices() const override { return static_cast<std::uint32_t>(vertices.size()); }
    Position VertexAt(std::uint32_t index) const override { return vertices.at(index); }
    std::uint32_t CountNormals() const override { return static_cast<std::uint32_t>(normals.size()); }
    Vector NormalAt(std::uint32_t index) const override { return normals.at(index); }
    std::uint32_t CountPolygons() const override { return static_cast<std::uint32_t>(polygons.size()); }
    IsValueSpecifiedEnum PolygonAt(std::uint32_t index, corvane::MeshPolygon& out) const override;
    std::uint32_t CountFaceSegments() const override { return static_cast<std::uint32_t>(segments.size()); }
    IsValueSpecifiedEnum FaceSegmentAt(std::uint32_t index, corvane::FaceSegmentInfo& out) const override;
    IsValueSpecifiedEnum PolygonStyleSets(corvane::IdSetSet& out) const override;
    IsValueSpecifiedEnum PolygonStyleSetIndex(std::uint32_t index, std::uint32_t& out) const override;

private:
    /// Its vertex indices lie in `indices` from `first` on, and its normal indices, if any, right after them.
    struct Corners {
        std::size_t first;
        std::uint32_t count;
        bool hasNormals;
        std::optional<std::uint32_t> styleSet;
    };

    std::vector<Corners> polygons;
    Indices indices;
};

}  // namespace host
