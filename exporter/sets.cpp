/*
 * Handles geometric sets and sketches in two steps. ExportGeometricSet and ExportSketch only
 * record member ids; AddCompositeChildToShape later makes entities from the items that the members
 * have by then. Both the members' items and the set's record must therefore exist before the set
 * is placed. placedSets keeps a set from being placed twice.
 */
#include <algorithm>
#include <utility>

#include "exporter/constructors.h"
#include "exporter/exporter.h"

namespace corvane {

void STEPExporter::ExportGeometricSet(const IGeometricSet& set) {
    std::vector<UTF8String> members;
    for (std::size_t i = 0; i < set.CountChildren(); ++i) members.push_back(set.ChildAt(i).Id());
    RecordMembers(set, std::move(members), geometricSets);
}

void STEPExporter::ExportSketch(const ISketch& sketch) {
    std::vector<UTF8String> members;
    for (const UTF8String& id : sketch.ChildIdSet1()) members.push_back(id);
    for (const UTF8String& id : sketch.ChildIdSet2()) members.push_back(id);
    RecordMembers(sketch, std::move(members), sketches);
}

void STEPExporter::RecordMembers(const IGeometry& set, std::vector<UTF8String> members, GeometricSetRecords& records) {
    NoteIfHidden(set, set);
    if (members.empty()) return;
    const UTF8String id = set.Id();
    // A member of two sets keeps the first as its enclosing set. The loop must run before members
    // is moved from below.
    for (const UTF8String& member : members) enclosingSet.try_emplace(member, id);
    records.try_emplace(id, GeometricSetRecord{std::move(members), set.IsVisible(), set.Name()});
}

/// A member that is itself a set or sketch is placed too, once and as its own, so that a nested set loses no member.
void STEPExporter::AddCompositeChildToShape(const UTF8String& childId) {
    // The model decides how deep sets nest, so they wait here and not on the call stack.
    std::vector<const UTF8String*> waiting{&childId};
    while (!waiting.empty()) {
        const GeometricSetRecord* placed = PlaceSetOrSketch(*waiting.back());
        waiting.pop_back();
        if (!placed) continue;
        // Pushed in reverse, since the last one in is taken first: B and C go in as C, B, so B and
        // the sets nested in it are placed before C.
        std::for_each(placed->members.rbegin(), placed->members.rend(), [&](const UTF8String& member) {
            if (GetObjectItems(member).empty()) waiting.push_back(&member);
        });
    }
}

const STEPExporter::GeometricSetRecord* STEPExporter::PlaceSetOrSketch(const UTF8String& id) {
    const bool isSet = geometricSets.contains(id);
    if (!isSet && !sketches.contains(id)) return nullptr;
    if (!placedSets.insert(id).second) return nullptr;
    const GeometricSetRecord& record = (isSet ? geometricSets : sketches).at(id);
    if (const stp_geometric_set entity = isSet ? PlaceSetMembers(record) : PlaceSketchMembers(record)) {
        StyleItems(RecordItems(id, {entity}), {}, record.visible && IsVisibleThroughGeometricSets(id));
    }
    // Returned even when no entity came of it, so that the caller still goes through the nested
    // sets.
    return &record;
}

stp_geometric_set STEPExporter::PlaceSetMembers(const GeometricSetRecord& set) {
    // geometricSetEntity is shared state, so the set already in it is put aside while this one is
    // gathered, and put back at the end.
    const stp_geometric_set ofComponent = std::exchange(geometricSetEntity, nullptr);
    for (const UTF8String& member : set.members) AddGeometricSetItems(GetObjectItems(member));
    PlaceGeometricSet();
    return std::exchange(geometricSetEntity, ofComponent);
}

stp_geometric_set STEPExporter::PlaceSketchMembers(const GeometricSetRecord& sketch) {
    stp_geometric_curve_set curves;
    for (const UTF8String& member : sketch.members) {
        for (const stp_representation_item item : GetObjectItems(member)) {
            if (!Is<stp_point>(item) && !Is<stp_curve>(item)) continue;
            // Made at the first point or curve, so a sketch without any gives null and no empty
            // entity.
            if (!curves) curves = MakeGeometricCurveSet(sketch.name.ToUTF8());
            curves.elements().add(As<stp_geometric_set_select>(item));
        }
    }
    if (curves && currentShape) currentShape->AddItem(curves);
    return curves;
}

}  // namespace corvane
