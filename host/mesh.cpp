/*
 * Keeps polygons of any size in one flat index array, with a small record for each that says where
 * its corners start. AddPolygon writes both, and the getters answer kUnspecified when there is
 * nothing to give.
 */
#include "host/mesh.h"

#include <stdexcept>

namespace host {

std::uint32_t Mesh::AddPolygon(const Indices& vertexIndices, const Indices& normalIndices,
                               std::optional<std::uint32_t> styleSet) {
    const bool hasNormals = !normalIndices.empty();
    // Checked before anything is stored, so a throw leaves the mesh as it was.
    if (hasNormals && normalIndices.size() != vertexIndices.size()) {
        throw std::invalid_argument("A polygon needs one normal for each corner, or none");
    }
    // Must come before the inserts, since the start is the array's present size. In an empty mesh,
    // corners {0, 1, 2} with normals {5, 5, 5} get start 0 and count 3; the next polygon starts at
    // 6.
    polygons.push_back({indices.size(), static_cast<std::uint32_t>(vertexIndices.size()), hasNormals, styleSet});
    indices.insert(indices.end(), vertexIndices.begin(), vertexIndices.end());
    indices.insert(indices.end(), normalIndices.begin(), normalIndices.end());
    return CountPolygons() - 1;
}

IsValueSpecifiedEnum Mesh::PolygonAt(std::uint32_t index, corvane::MeshPolygon& out) const {
    // A polygon without corners may start at the very end of `indices`, where there is no element
    // to point to.
    if (index >= polygons.size() || polygons[index].count == 0) return IsValueSpecifiedEnum::kUnspecified;
    const Corners& corners = polygons[index];
    const std::uint32_t* first = &indices[corners.first];
    // These pointers lead into `indices`, which a later AddPolygon may move.
    out = corvane::MeshPolygon(corners.count, first, corners.hasNormals ? first + corners.count : nullptr);
    return IsValueSpecifiedEnum::kSpecified;
}

IsValueSpecifiedEnum Mesh::FaceSegmentAt(std::uint32_t index, corvane::FaceSegmentInfo& out) const {
    if (index >= segments.size()) return IsValueSpecifiedEnum::kUnspecified;
    out = corvane::FaceSegmentInfo(&segments[index]);
    return IsValueSpecifiedEnum::kSpecified;
}

IsValueSpecifiedEnum Mesh::PolygonStyleSets(corvane::IdSetSet& out) const {
    if (styleSets.IsEmpty()) return IsValueSpecifiedEnum::kUnspecified;
    out = styleSets;
    return IsValueSpecifiedEnum::kSpecified;
}

IsValueSpecifiedEnum Mesh::PolygonStyleSetIndex(std::uint32_t index, std::uint32_t& out) const {
    return index < polygons.size() ? Answer(polygons[index].styleSet, out) : IsValueSpecifiedEnum::kUnspecified;
}

}  // namespace host
