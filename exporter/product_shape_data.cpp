/*
 * Sorts a product's items by kind and decides which representation each kind is written to.
 * AddItem files an item in its group, TargetOf picks the group's representation, and
 * FlushRepresentations finally moves the items there. Saved views draw on the same groups:
 * SubShapeRepresentations covers the wanted items with sub-shapes made for earlier views and makes
 * new ones for the rest, so a view finds only items that were added before it asks.
 */
#include "exporter/product_shape_data.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "exporter/constructors.h"
#include "exporter/exporter.h"

namespace corvane {
namespace {

using enum ShapeRepresentationKind;
using ItemSet = std::unordered_set<stp_representation_item>;

stp_representation CreateOfKind(ShapeRepresentationKind kind, bool linked) {
    switch (kind) {
        case kBrep: return Create<stp_advanced_brep_shape_representation>();
        case kWireframe: return Create<stp_geometrically_bounded_wireframe_shape_representation>();
        case kTessellated: return Create<stp_tessellated_shape_representation>();
        case kConstructive:
            // Without a link a constructive group falls through to a plain shape representation.
            // CoverItems relies on that, as it casts its new representation to
            // stp_shape_representation.
            if (linked) return Create<stp_constructive_geometry_representation>();
            break;
        case kMain: break;
    }
    return Create<stp_shape_representation>();
}

/// Whether the curve is one that a bounded wireframe admits at any depth: bounded, and no line or polyline that
/// trims nothing.
bool IsBoundedWireframeCurve(stp_curve curve) {
    if (Is<stp_polyline>(curve) || Is<stp_b_spline_curve>(curve) || Is<stp_circle>(curve) || Is<stp_ellipse>(curve)) {
        return true;
    }
    if (const auto trimmed = As<stp_trimmed_curve>(curve)) {
        // A line has no bounds of its own, but the trim supplies them. Other basis curves must
        // pass by themselves, so a trimmed circle is accepted and a trimmed parabola is not.
        return Is<stp_line>(trimmed.basis_curve()) || IsBoundedWireframeCurve(trimmed.basis_curve());
    }
    const auto composite = As<stp_composite_curve>(curve);
    if (!composite) return false;
    // One segment that fails, at any depth, rejects the whole composite.
    for (const stp_composite_curve_segment segment : composite.segments()) {
        if (!IsBoundedWireframeCurve(segment.parent_curve())) return false;
    }
    return true;
}

/// Whether a bounded wireframe admits the set: points and bounded curves, of which a polyline runs through three
/// points at least. A set with a surface, or with a curve that has no bounds, is only a shape.
bool IsBoundedWireframe(stp_geometric_curve_set set) {
    for (const RoseObject element : set.elements()) {
        if (Is<stp_cartesian_point>(element)) continue;
        const auto polyline = As<stp_polyline>(element);
        // The count of three applies to polylines that stand directly in the set. A surface casts
        // to a null curve, which matches none of the admitted types and so rejects the set.
        if (polyline ? polyline.points().size() < 3 : !IsBoundedWireframeCurve(As<stp_curve>(element))) return false;
    }
    return true;
}

/// Appends the group's sub-shapes whose items are all wanted, oldest first, and takes their items out of `wanted`.
void ReuseSubShapes(const STEPRepresentationGroup& group, ItemSet& wanted, std::vector<stp_representation>& result) {
    // A sub-shape can be wholly wanted only if its first item is, so looking up the wanted items
    // as first items finds all that could match without a scan of every sub-shape. Each is filed
    // under one first item and so turns up once.
    std::vector<std::size_t> candidates;
    for (const stp_representation_item item : wanted) {
        const auto [first, last] = group.subShapesByFirstItem.equal_range(item);
        for (auto entry = first; entry != last; ++entry) candidates.push_back(entry->second);
    }
    // `wanted` has no fixed order. Sorting the indices puts older sub-shapes first and keeps the
    // choice the same from run to run.
    std::sort(candidates.begin(), candidates.end());
    for (const std::size_t index : candidates) {
        const ItemList& items = group.subShapes[index].items;
        // The test is against what is still wanted, so reused sub-shapes never share an item. With
        // a, b and c wanted and sub-shapes {a, b} and {b, c}, the first is taken, the second no
        // longer fits, and c is left over.
        if (!std::all_of(items.begin(), items.end(), [&](auto item) { return wanted.contains(item); })) continue;
        result.push_back(group.subShapes[index].representation);
        for (const stp_representation_item item : items) wanted.erase(item);
    }
}

}  // namespace

STEPProductShapeData::STEPProductShapeData(STEPExporter& exporter, UTF8String id, const ProductEntities& entities)
    : ProductEntities(entities), id(std::move(id)), exporter(exporter) {
    // With the representation set here, neither AddItem nor TargetOf makes a second one for the
    // main kind, and the flush visits the group even if it gets no items.
    groupsByKind[kMain].representation = mainRepresentation;
}

ShapeRepresentationKind STEPProductShapeData::Classify(stp_representation_item item) const {
    if (Is<stp_manifold_solid_brep>(item)) return kBrep;
    if (Is<stp_tessellated_item>(item)) return kTessellated;
    if (Is<stp_placement>(item)) return kConstructive;
    // The verdict is reached once, on the elements that the set has when AddItem runs. Curves
    // added afterwards do not move it to another group, so a set should be filled first.
    if (const auto set = As<stp_geometric_curve_set>(item)) return IsBoundedWireframe(set) ? kWireframe : kMain;
    return kMain;
}

void STEPProductShapeData::AddItem(stp_representation_item item) {
    if (groupOfItem.contains(item)) return;
    const ShapeRepresentationKind kind = Classify(item);
    STEPRepresentationGroup& group = groupsByKind[kind];
    // `singleRepresentation` has to be settled before the first item arrives. If it were set
    // later, representations already made and linked here would stay without items, since TargetOf
    // would then send the items elsewhere.
    if (!group.representation && !singleRepresentation) group.representation = CreateRepresentation(kind, true);
    group.items.push_back(item);
    // Groups only ever grow at the end, so the stored index stays valid.
    groupOfItem.try_emplace(item, Place{kind, group.items.size() - 1});
    exporter.RegisterItemOwner(item, *this);
    // Skipped while the group has no representation, and for a constructive one, which is not a
    // shape representation.
    if (const auto shape = As<stp_shape_representation>(group.representation)) {
        exporter.RegisterItemRepresentation(item, shape);
    }
}

stp_representation STEPProductShapeData::CreateRepresentation(ShapeRepresentationKind kind, bool linked,
                                                              rose::Text name) {
    const stp_representation representation = CreateOfKind(kind, linked).name(name).context_of_items(context);
    // A linked representation hangs on the main one, and the constructive kind needs a
    // relationship type of its own. An unlinked one, made for a saved view, gets no relationship
    // here.
    if (linked && kind == kConstructive) {
        MakeConstructiveGeometryRepresentationRelationship("CGRR", "None", mainRepresentation, representation);
    } else if (linked) {
        MakeShapeRepresentationRelationship("SRR", "None", mainRepresentation, representation);
    }
    return representation;
}

stp_constructive_geometry_representation STEPProductShapeData::SupplementalGeometry() {
    if (!supplementalGeometry) {
        supplementalGeometry = As<stp_constructive_geometry_representation>(
            CreateRepresentation(kConstructive, true, "Supplemental geometry"));
    }
    return supplementalGeometry;
}

stp_representation STEPProductShapeData::TargetOf(ShapeRepresentationKind kind) {
    // Placements stay apart even when everything else shares the main representation. The
    // supplemental one is made on the first request, which may come from RepresentationOfItem
    // before the flush.
    if (singleRepresentation)
        return kind == kConstructive ? stp_representation(SupplementalGeometry()) : mainRepresentation;
    // A reference, so that a representation made here is stored in the group and found by the next
    // call.
    stp_representation& representation = groupsByKind[kind].representation;
    if (!representation) representation = CreateRepresentation(kind, true);
    return representation;
}

void STEPProductShapeData::FlushRepresentations() {
    // The map runs in the order of the enum, which fixes the order of writing. The groups keep
    // their items, so a second call would append the same ones again.
    for (const auto& [kind, group] : groupsByKind) TargetOf(kind).items().append(group.items);
}

stp_representation STEPProductShapeData::RepresentationOfItem(stp_representation_item item) {
    const auto place = groupOfItem.find(item);
    return place == groupOfItem.end() ? nullptr : TargetOf(place->second.kind);
}

std::vector<stp_representation> STEPProductShapeData::SubShapeRepresentations(ItemSpan wanted,
                                                                              const UTF8String& viewName) {
    std::map<ShapeRepresentationKind, std::vector<std::size_t>> indicesByKind;
    for (const stp_representation_item item : wanted) {
        const auto place = groupOfItem.find(item);
        if (place != groupOfItem.end()) indicesByKind[place->second.kind].push_back(place->second.index);
    }
    std::vector<stp_representation> result;
    for (auto& [kind, indices] : indicesByKind) {
        // Indices follow the order in which items were added, so the sub-shape does not depend on
        // the order in which the view lists them.
        std::sort(indices.begin(), indices.end());
        CoverItems(kind, indices, viewName, result);
    }
    return result;
}

void STEPProductShapeData::CoverItems(ShapeRepresentationKind kind, const std::vector<std::size_t>& indices,
                                      const UTF8String& viewName, std::vector<stp_representation>& result) {
    STEPRepresentationGroup& group = groupsByKind[kind];
    ItemSet wanted;
    for (const std::size_t index : indices) wanted.insert(group.items[index]);
    ReuseSubShapes(group, wanted, result);

    ItemList rest;
    for (const std::size_t index : indices) {
        // Erasing succeeds once per item, which drops both the reused items and repeated indices:
        // for 0, 1, 1, 2 with item 0 reused, the rest is items 1 and 2.
        if (wanted.erase(group.items[index]) > 0) rest.push_back(group.items[index]);
    }
    if (rest.empty()) return;
    const auto subShape = As<stp_shape_representation>(CreateRepresentation(kind, false, viewName).items(rest));
    for (const stp_representation_item item : rest) exporter.RegisterItemRepresentation(item, subShape);
    result.emplace_back(subShape);
    group.subShapes.push_back({subShape, std::move(rest)});
    // `rest` has been moved from by now, so the first item is read from the stored entry. It
    // exists, because an empty rest returned above.
    group.subShapesByFirstItem.emplace(group.subShapes.back().items.front(), group.subShapes.size() - 1);
}

bool STEPProductShapeData::Holds(const STEPProductShapeData& other) const {
    if (this == &other) return true;
    if (placed.empty()) return false;
    std::vector<const STEPProductShapeData*> pending{this};
    // A product may be placed many times, once for each occurrence. Marking it when it is queued
    // means that its children are walked once, and that the search ends even if the structure had
    // a loop.
    std::unordered_set<const STEPProductShapeData*> seen{this};
    while (!pending.empty()) {
        const STEPProductShapeData* product = pending.back();
        pending.pop_back();
        if (product == &other) return true;
        for (const STEPProductShapeData* child : product->placed) {
            if (seen.insert(child).second) pending.push_back(child);
        }
    }
    return false;
}

stp_draughting_model STEPProductShapeData::DraughtingModel() {
    if (!draughtingModel) {
        draughtingModel = MakeDraughtingModel(exporter.MakeDraughtingModelName(""), {}, context);
        AddStyledMappedItem(exporter, mainRepresentation, draughtingModel);
    }
    return draughtingModel;
}

void AddStyledMappedItem(STEPExporter& exporter, stp_representation representation, stp_representation target) {
    const auto mapped = As<stp_mapped_item>(exporter.StyleRepresentationMap(representation).item());
    target.items().add(mapped);
    target.items().add(mapped.mapping_target());
}

}  // namespace corvane
