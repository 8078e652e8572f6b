#pragma once

#include <cstdint>
#include <vector>

#include "corvane/mesh.h"
#include "step/schema.h"

namespace corvane {

/// All the vertices of a mesh, in order and unscaled.
stp_coordinates_list MakeMeshCoordinates(rose::Text name, const IPolygonMesh& mesh);

/// Writes polygons of a mesh, which it borrows, as triangle fans. Construction takes time in the number of vertices and
/// each `Fill` in the number of its corners, so one object should serve all the faces of a mesh.
///
/// `Fill` sets `pnmax`, `pnindex`, `normals` and `triangle_fans` of a new entity:
/// - The points are the vertices that the polygons use, in order of first use.
/// - A polygon is left out if the mesh doesn't give it, or if it has fewer than three corners or an unknown vertex.
/// - A point has the normal of the first corner that uses it, and the only normal of a mesh is written once. Normals
///   that are neither one nor one for each point are left out, since a reader would give them to the wrong points.
/// - A face's normals are written all or none: one that is zero or not finite would leave points without a normal, so
///   the face gets none.
class MeshFans {
public:
    explicit MeshFans(const IPolygonMesh& mesh);

    /// With every polygon of the mesh.
    void Fill(stp_complex_triangulated_surface_set set);
    void Fill(stp_complex_triangulated_face face, const PolygonIndexSet& polygons);

    /// Whether the mesh gives a polygon that `Fill` would write. Without one, a set or face would be empty.
    bool WritesAnyPolygon() const;

    /// Whether a `Fill` so far left out normals because one of them was zero or not finite.
    bool LeftOutImproperNormals() const { return leftOutImproperNormals; }

private:
    using Fans = rose::Aggregate<rose::List<rose::Integer>>;

    static constexpr int kUnused = 0;

    void AddFan(std::uint32_t polygonIndex, const Fans& fans);
    bool IsUsable(const MeshPolygon& polygon) const;
    /// The one-based place in `pnindex` of the corner's vertex, which is added on first use.
    int PlaceOf(const MeshPolygon& polygon, std::uint32_t corner);
    void AddNormal(std::uint32_t normalIndex);
    /// Hands the points and normals over, and forgets them.
    template <class Entity>
    void Finish(Entity entity);

    const IPolygonMesh& mesh;
    std::uint32_t polygonCount;
    std::uint32_t normalCount;
    /// By vertex index. Between two calls of `Fill`, all are `kUnused`.
    std::vector<int> places;
    std::vector<int> pnindex;
    std::vector<rose::Triple> normals;
    bool improperNormal = false;
    bool leftOutImproperNormals = false;
    std::vector<int> fan;
};

}  // namespace corvane
