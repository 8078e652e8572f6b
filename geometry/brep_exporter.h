#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "corvane/topology.h"
#include "exporter/item_index.h"
#include "geometry/vertex_index.h"
#include "step/schema.h"

namespace corvane {

class STEPExporter;
enum class StyleMode;

/// Writes one B-rep body. Edges and vertices are shared within the body, and never with another.
///
/// A step that fails answers null. What it made before stays in the design, unreferenced; no entity that is made refers
/// to a piece that could not be written, so a face, loop, shell or model that would lack one is not made.
class STEPBrepExporter {
public:
    /// Both are borrowed.
    STEPBrepExporter(STEPExporter& exporter, const IBrep& brep);

    /// False when the body is to be dropped.
    bool Export();

    /// Whether everything that the body has was written. A body that is kept may still lack a piece.
    bool IsComplete() const { return complete; }

    /// The solids, the surface models or the curves of the wire edges.
    const ItemList& ExportedItems() const { return exportedItems; }

    ItemsById HandOverSubEntityMap() { return pmiTargets.Release(); }

private:
    // Bodies, shells, faces and loops

    bool ExportByType();
    bool ExportSolid();
    stp_manifold_solid_brep ExportLump(const ILumpData& lump);
    /// The inner shells, turned inside out. A shell that can't be written leaves the body incomplete.
    std::vector<stp_oriented_closed_shell> ExportVoids(const std::vector<const IShellData*>& shells);
    stp_closed_shell ExportClosedShell(const IShellData* shell);
    bool ExportSurfaceBody();
    /// Adds the open shell to `boundary` when it has a face. False when a face is left out.
    bool ExportOpenShell(const IShellData* shell, std::vector<stp_shell>& boundary);
    /// The faces that could be written; `whole` becomes false when one is left out.
    std::vector<stp_face> ExportFaces(const IShellData& shell, bool& whole);
    /// Null when the surface or a loop can't be written, or nothing bounds the face.
    stp_advanced_face ExportFace(const IFaceData* data);
    /// `whole` becomes false when a loop is left out.
    std::vector<stp_face_bound> ExportBounds(const IFaceData& data, const ISurfaceData& surface, bool& whole);
    bool SkipsLoop(const ILoopData& loop);
    stp_edge_loop ExportLoop(const ILoopData& loop);
    bool ExportWireBody();
    /// False when the edge, its curve or a vertex is missing. One whose curve gives no basis is only left out.
    bool ExportWireEdge(const IEdgeData* edge);

    // Edges, vertices, ids and styles

    /// Null when a vertex or the curve is missing, or the curve can't be written.
    stp_edge_curve ExportEdge(const IEdgeData& data);
    stp_vertex_point ExportVertex(const IVertexData* data);
    void AddPersistentIdAttribute(const IBaseData& data, stp_topological_representation_item item);
    /// Gives a face or an edge the styles that the body names for it. An over-riding style waits for the styled item
    /// of the solid or surface model that is made next.
    void StyleSubEntity(const IBaseData& data, stp_representation_item item, StyleMode mode, bool overRiding);
    /// Names and styles a solid or a surface model that has just been exported.
    void StyleBodyItem(stp_representation_item item);
    void StylePending(stp_styled_item bodyStyle);

    // Reading the topology. A count that can't be had is 0, and makes the body incomplete.

    template <class Owner>
    int Count(const Owner& owner, DataReturnCodeEnum (Owner::*getter)(int&) const) {
        int count = 0;
        if (Succeeded((owner.*getter)(count)) && count >= 0) return count;
        complete = false;
        return 0;
    }

    template <class Owner, class Piece>
    static const Piece* Get(const Owner& owner, DataReturnCodeEnum (Owner::*getter)(const Piece*&) const) {
        const Piece* piece = nullptr;
        return Succeeded((owner.*getter)(piece)) ? piece : nullptr;
    }

    template <class Owner, class Piece>
    static const Piece* Get(const Owner& owner, DataReturnCodeEnum (Owner::*getter)(int, const Piece*&) const,
                            int index) {
        const Piece* piece = nullptr;
        return Succeeded((owner.*getter)(index, piece)) ? piece : nullptr;
    }

    static std::optional<Position> PositionOf(const IVertexData* vertex);

    /// A face or edge whose style over-rides that of its solid or surface model, which is styled only after them.
    struct PendingStyle {
        stp_representation_item item;
        IdSet styleIds;
        StyleMode mode;
    };

    STEPExporter& exporter;
    const IBrep& brep;
    const IBodyData* body;
    const SubEntityToStylesMap* subEntityStyles;
    /// Null also when they are not wanted.
    const SubEntityToPersistentIdsMap* persistentIds;
    const IdSet ownStyleIds;

    std::unordered_map<std::uint32_t, stp_edge_curve> edgesByTag;
    VertexIndex vertices;
    ItemList exportedItems;
    PMITargetMap pmiTargets;
    std::vector<PendingStyle> pendingStyles;
    bool complete = true;
};

}  // namespace corvane
