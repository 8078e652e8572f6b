/*
 * Turns single bodies, curves, points, point clouds and coordinate systems into STEP items,
 * records these under the object's id, and then names, styles or hides them. Each export first
 * passes BeginLeaf, which refuses an object that already has items, and later hands what
 * RecordLeafItems returns to the styling. The registry collects the ids of hidden objects, and
 * `enclosingSet` lets a hidden geometric set hide what lies within it. Geometry that can be
 * written only in part is still written, and the host is told.
 */
#include <bit>
#include <utility>

#include "exporter/exporter.h"
#include "exporter/optional_value.h"
#include "exporter/registry.h"
#include "geometry/brep_exporter.h"
#include "geometry/curve_exporter.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

/// Whether a body is named, styled and hidden as a whole.
bool IsExportedKind(const IBrep& brep) {
    // The secondary type decides only for a body whose main type is none. Either way a wire body
    // is refused, so StyleBodyItems leaves its items as they are.
    const BodyTypeEnum type = brep.BodyType();
    if (type != BodyTypeEnum::kNone) return type != BodyTypeEnum::kWire && type <= BodyTypeEnum::kCompositeWire;
    const SecondaryBodyTypeEnum secondary = brep.SecondaryBodyType();
    return secondary != SecondaryBodyTypeEnum::kNone && secondary != SecondaryBodyTypeEnum::kWire;
}

}  // namespace

void STEPExporter::NoteIfHidden(const IObject& object, const IVisible& visibility) {
    if (!visibility.IsVisible()) registry.AddHiddenId(object.Id());
}

bool STEPExporter::BeginLeaf(const IGeometry& leaf) {
    // Keeps a second call for the same object from writing its geometry twice.
    if (objectItems.Contains(leaf.Id())) return false;
    NoteIfHidden(leaf, leaf);
    return true;
}

void STEPExporter::ExportBrep(const IBrep& brep) {
    if (!BeginLeaf(brep)) return;
    STEPBrepExporter body(*this, brep);
    if (body.Export()) {
        StyleBodyItems(brep, RecordLeafItems(brep.Id(), body.ExportedItems(), "B-rep body"));
        if (AddSemanticPMIHolder(brep)) SetPMITargetMap(brep.Id(), body.HandOverSubEntityMap());
    }
    // Reported to the host, not only asserted: a body written in part would otherwise pass for whole.
    if (!body.IsComplete()) ReportError("B-rep body (" + brep.Id().Str() + ") could not be exported completely");
}

void STEPExporter::ExportCurve(const ICurve& curve) {
    // An unspecified flag gives an empty optional, which does not equal false. So only a curve
    // expressly marked as no graphic PMI can become a holder.
    const bool holdsPMI = Specified(curve, &ICurve::IsGraphicPMI_ex) == false && AddSemanticPMIHolder(curve);
    if (!BeginLeaf(curve)) return;
    PMITargetMap targets(curve);
    ItemList items;
    bool whole = true;
    for (std::size_t i = 0; i < curve.CountCurveData(); ++i) {
        const ICurveData* data = curve.CurveDataAt(i);
        const std::vector<stp_curve> pieces = STEPCurveExporter(data).ExportPieces();
        if (pieces.empty()) {
            whole = false;
            continue;
        }
        targets.AddItemsIfAbsent(*data, ItemList(pieces.begin(), pieces.end()));
        items.insert(items.end(), pieces.begin(), pieces.end());
    }
    if (holdsPMI) SetPMITargetMap(curve.Id(), targets.Release());
    // If the second of three data entries yields no pieces, the other two are written and the
    // curve is reported as incomplete. If none yields a piece, the message says that it was not
    // exported, and nothing is recorded.
    if (!whole) {
        ReportError("Curve (" + curve.Id().Str() + ") could not be exported" + (items.empty() ? "" : " completely"));
    }
    if (!items.empty())
        StyleItems(RecordLeafItems(curve.Id(), std::move(items), "Curve"), curve.Styles(), IsObjectVisible(curve));
}

void STEPExporter::ExportPoint(const IPoint& point) {
    if (!BeginLeaf(point)) return;
    const stp_cartesian_point item = MakeCartesianPoint({point.X(), point.Y(), point.Z()}, "");
    StyleItems(RecordLeafItems(point.Id(), {item}, "Point"), {}, IsObjectVisible(point));
}

void STEPExporter::ExportPointCloud(const IPointCloud& cloud) {
    if (!BeginLeaf(cloud)) return;
    ItemList items;
    for (std::size_t i = 0; i < cloud.CountPoints(); ++i) items.emplace_back(MakeCartesianPoint(cloud.PointAt(i), ""));
    if (!items.empty())
        StyleItems(RecordLeafItems(cloud.Id(), std::move(items), "Point cloud"), {}, IsObjectVisible(cloud));
}

void STEPExporter::ExportCoordSys(const ICoordSys& system) {
    if (!BeginLeaf(system)) return;
    const UnitVector x = system.XDirection();
    // Z is derived from the other two axes: X (1,0,0) and Y (0,1,0) give (0,0,1). Parallel axes
    // have no usable cross product, hence the check before the placement is made.
    const UnitVector z = x.Cross(UnitVector(system.YDirection()));
    if (!IsProperFrame(z, x)) {
        ReportError("Coordinate system (" + system.Id().Str() + ") has no proper axes and was not exported");
        return;
    }
    const stp_axis2_placement_3d placement = MakeAxis2Placement3d(system.Origin(), z, x);
    StyleItems(RecordLeafItems(system.Id(), {placement}, "Coordinate system"), system.Styles(), system.IsVisible(),
               system.Name().ToUTF8());
}

void STEPExporter::StyleItems(ItemSpan items, const IdSet& styleIds, bool visible, rose::Text name) {
    for (const stp_representation_item item : items) {
        if (name.isSet()) item.name(name);
        // A visible item without styles needs no styled item. A hidden one needs it even without
        // styles, because the mark of invisibility is put on the styled item.
        if (visible && styleIds.IsEmpty()) continue;
        // An item that is styled already keeps that styled item, and `styleIds` is not applied to
        // it.
        stp_styled_item styled = FindStyledItem(item);
        if (!styled) styled = CreateStyledItem(item, styleIds, !visible);
        if (!visible) AddInvisibleItem(styled);
    }
}

void STEPExporter::StyleBodyItems(const IBrep& brep, ItemSpan items) {
    if (IsExportedKind(brep)) StyleItems(items, EffectiveStyleIds(brep), IsObjectVisible(brep), brep.Name().ToUTF8());
}

IdSet STEPExporter::EffectiveStyleIds(const IGeometry& object) const {
    IdSet styleIds = object.Styles();
    return styleIds.IsEmpty() ? defaultStyleIds : styleIds;
}

bool STEPExporter::IsObjectVisible(const IGeometry& object) const {
    return object.IsVisible() && IsVisibleThroughGeometricSets(object.Id());
}

bool STEPExporter::IsVisibleThroughGeometricSets(const UTF8String& id) const {
    // Sets may enclose each other. A mark that moves up after 1, 2, 4 ... steps is met again in any circle.
    auto mark = enclosingSet.end();
    std::size_t steps = 0;
    // One hidden set anywhere up the chain is enough to hide the object. If A and B enclose each
    // other, the mark lies on A after step 1 and on B after step 2, and the walk from A ends after
    // step 3, when it meets B again.
    for (auto link = enclosingSet.find(id); link != enclosingSet.end() && link != mark;
         link = enclosingSet.find(link->second)) {
        if (registry.IsHidden(link->second)) return false;
        if (std::has_single_bit(++steps)) mark = link;
    }
    return true;
}

}  // namespace corvane
