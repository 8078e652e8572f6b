/*
 * Exports the edges and vertices of a boundary representation so that repeated uses share one
 * entity, and gives the edges their persistent ids and styles. When ownStyleIds is not empty, an
 * edge's style is queued, because it has to name the body's styled item, which StyleBodyItem finds
 * later. The edges must therefore be exported before StyleBodyItem is called for their body.
 */
#include <string>

#include "corvane/string_util.h"
#include "exporter/exporter.h"
#include "geometry/brep_exporter.h"
#include "geometry/curve_exporter.h"
#include "geometry/placements.h"

namespace corvane {

stp_edge_curve STEPBrepExporter::ExportEdge(const IEdgeData& data) {
    // The lookup makes a null slot that is filled only on success, so an edge that failed is tried
    // again when its tag comes back.
    stp_edge_curve& edge = edgesByTag[data.Tag()];
    if (edge) return edge;

    const stp_vertex_point start = ExportVertex(Get(data, &IEdgeData::StartVertex));
    const stp_vertex_point end = ExportVertex(Get(data, &IEdgeData::EndVertex));
    const ICurveData* curveData = Get(data, &IEdgeData::Curve);
    if (!start || !end || !curveData) return nullptr;
    const stp_curve curve = STEPCurveExporter(curveData).ExportCurveData();
    if (!curve) return nullptr;

    edge = Create<stp_edge_curve>().edge_start(start).edge_end(end).edge_geometry(curve).same_sense(!data.IsReversed());
    AddPersistentIdAttribute(data, edge);
    StyleSubEntity(data, edge, StyleMode::kCurve, /*overRiding=*/!ownStyleIds.IsEmpty());
    pmiTargets.AddItemsIfAbsent(data, edge);
    return edge;
}

std::optional<Position> STEPBrepExporter::PositionOf(const IVertexData* vertex) {
    Position position;
    if (!vertex || !Succeeded(vertex->Position(position))) return std::nullopt;
    return position;
}

stp_vertex_point STEPBrepExporter::ExportVertex(const IVertexData* data) {
    const std::optional<Position> position = PositionOf(data);
    if (!position) return nullptr;
    // Vertices are matched by position and not by tag, so that edges that meet at a point share
    // one vertex entity.
    if (const stp_vertex_point known = vertices.Find(*position)) return known;
    const auto vertex = Create<stp_vertex_point>().vertex_geometry(MakeCartesianPoint(*position, ""));
    vertices.Add(*position, vertex);
    pmiTargets.AddItemsIfAbsent(*data, vertex);
    return vertex;
}

void STEPBrepExporter::AddPersistentIdAttribute(const IBaseData& data, stp_topological_representation_item item) {
    UTF8String subEntityId;
    if (!persistentIds || !Succeeded(data.DataId(subEntityId))) return;
    std::string text;
    for (const PersistentIdSet& ids : persistentIds->PersistentIds(subEntityId)) {
        for (const std::uint64_t id : ids) {
            // Tests the whole text and not the place within the set, so that the sets run
            // together: {12, 7} and {30} give "12,7,30".
            if (!text.empty()) text += ',';
            text += StringUtil::FromUnsignedlong(id).Str();
        }
    }
    if (!text.empty()) Create<stp_id_attribute>().attribute_value(text).identified_item(item);
}

void STEPBrepExporter::StyleSubEntity(const IBaseData& data, stp_representation_item item, StyleMode mode,
                                      bool overRiding) {
    UTF8String subEntityId;
    if (!subEntityStyles || !Succeeded(data.DataId(subEntityId))) return;
    const IdSet& styleIds = subEntityStyles->Styles(subEntityId);
    if (styleIds.IsEmpty()) return;
    if (overRiding) {
        pendingStyles.push_back({item, styleIds, mode});
    } else {
        exporter.CreateStyledItem(item, styleIds, /*force=*/false, mode);
    }
}

void STEPBrepExporter::StyleBodyItem(stp_representation_item item) {
    // The body item has to be styled first, or the lookup in the next step could find no styled
    // item and the queued styles would become plain ones.
    exporter.StyleBodyItems(brep, {&item, 1});
    StylePending(exporter.FindStyledItem(item));
}

/// Without a body style there is nothing to over-ride, and the items get plain styled items.
void STEPBrepExporter::StylePending(stp_styled_item bodyStyle) {
    for (const PendingStyle& pending : pendingStyles) {
        exporter.CreateStyledItem(pending.item, pending.styleIds, /*force=*/false, pending.mode, bodyStyle);
    }
    // Emptied so that the next body item does not write the same styles again.
    pendingStyles.clear();
}

}  // namespace corvane
