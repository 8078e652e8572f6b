#include "geometry/mesh_fans.h"

#include <algorithm>
#include <cstddef>

#include "geometry/placements.h"

namespace corvane {
namespace {

constexpr std::uint32_t kTriangleCorners = 3;

}  // namespace

stp_coordinates_list MakeMeshCoordinates(rose::Text name, const IPolygonMesh& mesh) {
    const std::uint32_t count = mesh.CountVertices();
    const auto list = Create<stp_coordinates_list>().name(name).npoints(static_cast<int>(count));
    const auto coordinates = list.position_coords();
    coordinates.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Position vertex = mesh.VertexAt(i);
        coordinates.add({vertex.x, vertex.y, vertex.z});
    }
    return list;
}

MeshFans::MeshFans(const IPolygonMesh& mesh)
    : mesh(mesh),
      polygonCount(mesh.CountPolygons()),
      normalCount(mesh.CountNormals()),
      places(mesh.CountVertices(), kUnused) {}

template <class Entity>
void MeshFans::Finish(Entity entity) {
    entity.pnmax(static_cast<int>(pnindex.size()));
    entity.pnindex(pnindex);
    // All or none: a list that skipped a point, or held a zero normal, would give points wrong normals in a reader.
    const bool counted = normals.size() == 1 || normals.size() == pnindex.size();
    if (counted && !improperNormal) entity.normals(normals);
    leftOutImproperNormals = leftOutImproperNormals || (counted && improperNormal);
    for (const int number : pnindex) places[static_cast<std::size_t>(number - 1)] = kUnused;
    pnindex.clear();
    normals.clear();
    improperNormal = false;
}

void MeshFans::Fill(stp_complex_triangulated_surface_set set) {
    const Fans fans = set.triangle_fans();
    fans.reserve(polygonCount);
    for (std::uint32_t i = 0; i < polygonCount; ++i) AddFan(i, fans);
    Finish(set);
}

void MeshFans::Fill(stp_complex_triangulated_face face, const PolygonIndexSet& polygons) {
    const Fans fans = face.triangle_fans();
    fans.reserve(polygons.Size());
    for (const std::uint32_t index : polygons) AddFan(index, fans);
    Finish(face);
}

bool MeshFans::HasUsablePolygon(const PolygonIndexSet& polygons) const {
    MeshPolygon polygon;
    return std::any_of(polygons.begin(), polygons.end(), [&](std::uint32_t index) { return IsUsable(index, polygon); });
}

bool MeshFans::HasUsablePolygon() const {
    MeshPolygon polygon;
    for (std::uint32_t i = 0; i < polygonCount; ++i) {
        if (IsUsable(i, polygon)) return true;
    }
    return false;
}

void MeshFans::AddFan(std::uint32_t polygonIndex, const Fans& fans) {
    MeshPolygon polygon;
    if (!IsUsable(polygonIndex, polygon)) return;
    fan.clear();
    for (std::uint32_t corner = 0; corner < polygon.CornerCount(); ++corner) fan.push_back(PlaceOf(polygon, corner));
    fans.add(fan);
}

bool MeshFans::IsUsable(std::uint32_t polygonIndex, MeshPolygon& polygon) const {
    if (polygonIndex >= polygonCount || !IsSpecified(mesh.PolygonAt(polygonIndex, polygon))) return false;
    const std::uint32_t* vertices = polygon.VertexIndices();
    if (!vertices || polygon.CornerCount() < kTriangleCorners) return false;
    return std::all_of(vertices, vertices + polygon.CornerCount(),
                       [&](std::uint32_t vertex) { return vertex < places.size(); });
}

int MeshFans::PlaceOf(const MeshPolygon& polygon, std::uint32_t corner) {
    const std::uint32_t vertex = polygon.VertexIndices()[corner];
    int& place = places[vertex];
    if (place == kUnused) {
        pnindex.push_back(static_cast<int>(vertex + 1));
        place = static_cast<int>(pnindex.size());
        if (polygon.NormalIndices()) AddNormal(polygon.NormalIndices()[corner]);
    }
    return place;
}

void MeshFans::AddNormal(std::uint32_t normalIndex) {
    if (normalIndex >= normalCount || (normalCount == 1 && !normals.empty())) return;
    const Vector normal = mesh.NormalAt(normalIndex);
    improperNormal = improperNormal || !IsProperDirection(normal);
    normals.push_back({normal.x, normal.y, normal.z});
}

}  // namespace corvane
