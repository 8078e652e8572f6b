/*
 * Writes a polygon mesh as one tessellated solid whose faces share a single list of coordinates.
 * The faces come from the mesh's own segments or, if these yield none, from grouping the polygons
 * by their styles. Styles that differ from the mesh's own are put on the faces, and those of the
 * mesh on the solid. Polygons that can't be written are left out and reported, and a mesh without
 * any usable face yields no solid.
 */
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "geometry/mesh_fans.h"

namespace corvane {
namespace {

constexpr std::uint32_t kFewestVertices = 3;

/// Makes and styles the faces of one mesh, which share its coordinates.
class MeshFaces {
public:
    // The mesh is kept by reference and must outlive this object. If the style sets can't be had,
    // the list is emptied, and StyleSetIndex then answers nothing for each polygon.
    MeshFaces(STEPExporter& exporter, const IPolygonMesh& mesh)
        : exporter(exporter), mesh(mesh), coordinates(MakeMeshCoordinates("", mesh)), fans(mesh) {
        if (!IsSpecified(mesh.PolygonStyleSets(styleSets))) styleSets = {};
    }

    /// A solid needs a face, so segments that name no polygon at all count as none. A face without a polygon that can
    /// be written would have no fan, and is left out.
    std::vector<stp_tessellated_structured_item> Make() && {
        // Style groups are a fallback for when no segment gave a face. Running both would write
        // the same polygons twice.
        AddSegments();
        if (faces.empty()) AddStyleGroups();
        // If no face is left at all, ExportTessellatedSolid reports the whole mesh instead, so the
        // host gets one message and not two.
        if (leftOutFace && !faces.empty()) {
            exporter.ReportError("Polygon mesh (" + mesh.Id().Str() +
                                 ") has a face without a usable polygon; it was left out");
        }
        if (fans.LeftOutImproperNormals()) {
            exporter.ReportError("Polygon mesh (" + mesh.Id().Str() +
                                 ") has no proper normals and was exported without them");
        }
        return std::move(faces);
    }

private:
    /// A segment is styled like its first polygon.
    void AddSegments() {
        for (std::uint32_t i = 0; i < mesh.CountFaceSegments(); ++i) {
            FaceSegmentInfo segment;
            if (!IsSpecified(mesh.FaceSegmentAt(i, segment))) continue;
            const PolygonIndexSet* polygons = segment.FacePolygonIndexSet();
            if (!polygons || polygons->IsEmpty()) continue;
            if (const stp_complex_triangulated_face face = MakeTriangulatedFace(*polygons)) {
                // A face whose first polygon has no style set gets no style of its own, and so
                // shows that of the solid.
                if (const auto index = StyleSetIndex(polygons->At(0))) Style(face, styleSets.At(*index));
            }
        }
    }

    void AddStyleGroups() {
        const IdSet meshStyles = mesh.Styles();
        for (const auto& [styleIds, polygons] : GroupByStyles(meshStyles)) {
            // The group for the mesh's own styles exists even if no polygon falls into it, as does
            // the group of a style set that no polygon uses.
            if (polygons.IsEmpty()) continue;
            const stp_complex_triangulated_face face = MakeTriangulatedFace(polygons);
            if (face && styleIds != meshStyles) Style(face, styleIds);
        }
    }

    std::map<IdSet, PolygonIndexSet> GroupByStyles(const IdSet& meshStyles) const {
        std::map<IdSet, PolygonIndexSet> groups;
        // References to the values of a std::map stay valid while entries are added, which this
        // one and the pointers below rely on. With a container that moves its values they would
        // dangle.
        PolygonIndexSet& plain = groups[meshStyles];
        std::vector<PolygonIndexSet*> groupOfStyleSet(styleSets.Size());
        // Equal style sets share one group. With mesh styles {A} and the sets {B}, {A}, {B},
        // polygons with the indices 0, 1, 2 and none form two groups: the first and third under
        // {B}, the second and fourth under {A}.
        for (std::size_t i = 0; i < styleSets.Size(); ++i) groupOfStyleSet[i] = &groups[styleSets.At(i)];
        for (std::uint32_t polygon = 0; polygon < mesh.CountPolygons(); ++polygon) {
            const auto index = StyleSetIndex(polygon);
            (index ? *groupOfStyleSet[*index] : plain).Add(polygon);
        }
        return groups;
    }

    /// Nothing for a polygon that shows the mesh's own styles, as one with an index out of range does.
    std::optional<std::uint32_t> StyleSetIndex(std::uint32_t polygon) const {
        std::uint32_t index = 0;
        // The polygon number may come from a segment, so it is checked against the mesh before the
        // getter is asked.
        if (styleSets.IsEmpty() || polygon >= mesh.CountPolygons()) return std::nullopt;
        if (!IsSpecified(mesh.PolygonStyleSetIndex(polygon, index)) || index >= styleSets.Size()) return std::nullopt;
        return index;
    }

    /// The face joins `faces`; null when no polygon can be written.
    stp_complex_triangulated_face MakeTriangulatedFace(const PolygonIndexSet& polygons) {
        // Checked before the face is created, so that no empty face is left in the design.
        if (!fans.HasUsablePolygon(polygons)) {
            leftOutFace = true;
            return nullptr;
        }
        const stp_complex_triangulated_face face = MakeComplexTriangulatedFace("", coordinates);
        fans.Fill(face, polygons);
        faces.emplace_back(face);
        return face;
    }

    void Style(stp_representation_item face, const IdSet& styleIds) {
        // The span covers just this one parameter and is valid only during the call. In a hidden
        // mesh, a face styled here is marked invisible too.
        exporter.StyleItems({&face, 1}, styleIds, mesh.IsVisible());
    }

    STEPExporter& exporter;
    const IPolygonMesh& mesh;
    stp_coordinates_list coordinates;
    MeshFans fans;
    IdSetSet styleSets;
    std::vector<stp_tessellated_structured_item> faces;
    bool leftOutFace = false;
};

}  // namespace

void STEPExporter::ExportPolygonMesh(const IPolygonMesh& mesh) {
    if (!IsAP242() || objectItems.Contains(mesh.Id())) return;
    if (const stp_tessellated_solid solid = ExportTessellatedSolid(mesh)) {
        StyleItems(RecordLeafItems(mesh.Id(), {solid}, "Polygon mesh"), mesh.Styles(), mesh.IsVisible());
    }
}

stp_tessellated_solid STEPExporter::ExportTessellatedSolid(const IPolygonMesh& mesh) {
    // A mesh without polygons or with fewer than three vertices can't form a triangle, and is
    // passed over without a report.
    if (mesh.CountPolygons() == 0 || mesh.CountVertices() < kFewestVertices) return nullptr;
    std::vector<stp_tessellated_structured_item> faces = MeshFaces(*this, mesh).Make();
    if (faces.empty()) {
        ReportError("Polygon mesh (" + mesh.Id().Str() + ") has no usable polygon and was not exported");
        return nullptr;
    }
    return MakeTessellatedSolid(mesh.Name().ToUTF8(), faces);
}

}  // namespace corvane
