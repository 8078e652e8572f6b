/*
 * Turns polygons of a mesh into triangle fans over a compact list of the points they use. Each
 * `Fill` passes its polygons to `AddFan`, which checks a polygon and then has `PlaceOf` number its
 * corners; `Finish` writes the collected points and normals and resets the shared state for the
 * next call. `places`, `pnindex` and `normals` must therefore change together. The indices count
 * on a coordinates list that holds the vertices of the same mesh in mesh order.
 */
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
    // Unused vertices are added too, so vertex i is point i + 1 of the list, the number that
    // `PlaceOf` stores.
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
    // Resets only the places that were used, which keeps a small face of a large mesh cheap. It
    // must come before `pnindex` is cleared; subtracting 1 turns a point number back into a vertex
    // index.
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

void MeshFans::AddFan(std::uint32_t polygonIndex, const Fans& fans) {
    MeshPolygon polygon;
    if (polygonIndex >= polygonCount || !IsSpecified(mesh.PolygonAt(polygonIndex, polygon))) return;
    if (!IsUsable(polygon)) return;
    fan.clear();
    for (std::uint32_t corner = 0; corner < polygon.CornerCount(); ++corner) fan.push_back(PlaceOf(polygon, corner));
    fans.add(fan);
}

bool MeshFans::WritesAnyPolygon() const {
    for (std::uint32_t i = 0; i < polygonCount; ++i) {
        MeshPolygon polygon;
        if (IsSpecified(mesh.PolygonAt(i, polygon)) && IsUsable(polygon)) return true;
    }
    return false;
}

// `AddFan` asks this before it numbers a corner, so a rejected polygon leaves no stray points, and
// `PlaceOf` can index `places` unchecked.
bool MeshFans::IsUsable(const MeshPolygon& polygon) const {
    const std::uint32_t* vertices = polygon.VertexIndices();
    if (!vertices || polygon.CornerCount() < kTriangleCorners) return false;
    return std::all_of(vertices, vertices + polygon.CornerCount(),
                       [&](std::uint32_t vertex) { return vertex < places.size(); });
}

int MeshFans::PlaceOf(const MeshPolygon& polygon, std::uint32_t corner) {
    const std::uint32_t vertex = polygon.VertexIndices()[corner];
    // Corners 7, 2, 5 and then 5, 2, 9 make `pnindex` 8, 3, 6, 10 and the fans 1, 2, 3 and 3, 2,
    // 4. Places start at 1, so `kUnused` can't be mistaken for one.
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
    // An improper normal is still stored, so that the count stays comparable with the points and
    // `Finish` can tell why it leaves the normals out.
    improperNormal = improperNormal || !IsProperDirection(normal);
    normals.push_back({normal.x, normal.y, normal.z});
}

}  // namespace corvane
