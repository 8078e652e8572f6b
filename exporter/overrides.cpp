/*
 * Writes the styles and visibilities with which an assembly overrides the occurrences below it.
 * Overrides from the instances and from the assembly are first merged into one record for each
 * path, and each record then becomes overriding styled items that refer to the style of the root's
 * representation map. The hierarchy must be filled and the instances placed beforehand, since
 * paths are resolved through the relationships stored there. A path that can't be resolved gives
 * no record and so changes nothing.
 */
#include <utility>

#include "corvane/net_visibility.h"
#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"

namespace corvane {

void STEPExporter::ExportAssemblyOverrides(const IAssembly& assembly) {
    const UTF8String id = assembly.Id();
    const STEPComponentEntry* entry = hierarchy.FindComponentEntry(id);
    if (!entry) return;

    OccurrenceRecords records;
    // The order of these steps settles conflicts, as a later one overwrites the same field of the
    // path's record. First come the instances' own settings, then the assembly's styles, and last
    // its visibilities. If an instance is hidden but the assembly overrides its path to visible,
    // the record first gets false and then true.
    for (const UTF8String& instanceId : entry->childInstanceIds) AddInstanceOverride(id, instanceId, records);
    AddStyleOverrides(assembly, records);
    const std::size_t visibilityCount = assembly.NumberOfOverridingVisibility();
    for (std::size_t i = 0; i < visibilityCount; ++i) {
        IdSet path;
        bool visible = false;
        assembly.OverridingVisibility(i, path, visible);
        AddPathVisibilityOverride(id, path, visible, records);
    }
    for (const auto& [path, record] : records) {
        // Without a path, only the map that shows the root can carry the override: a nested assembly's whole is
        // shown by no item of its own, and the map would give its style to all that the root holds.
        if (path.IsEmpty() && !assembly.IsRoot()) {
            ReportError("Assembly (" + id.Str() + ") overrides itself as a whole, which only the root can; " +
                        "it was left out");
            continue;
        }
        ExportPathOverride(record);
    }
}

// An instance's own settings are treated as an override on a path of one id. Only a hidden
// instance needs a visibility entry, since a record is visible from the start.
void STEPExporter::AddInstanceOverride(const UTF8String& assemblyId, const UTF8String& instanceId,
                                       OccurrenceRecords& records) const {
    const STEPInstanceEntry* instance = hierarchy.FindInstanceEntry(instanceId);
    if (!instance) return;
    AddPathStyleOverride(assemblyId, {instanceId}, instance->styleIds, records);
    if (!instance->visible) AddPathVisibilityOverride(assemblyId, {instanceId}, false, records);
}

/// A style override would bring a hidden occurrence back into view, so it hides it once more.
void STEPExporter::AddStyleOverrides(const IAssembly& assembly, OccurrenceRecords& records) const {
    if (assembly.NumberOfOverridingStyle() == 0) return;
    const UTF8String id = assembly.Id();
    const PathVisibilities overrides = CollectVisibilityOverrides(assembly);
    for (std::size_t i = 0; i < assembly.NumberOfOverridingStyle(); ++i) {
        IdSet path;
        IdSet styleIds;
        assembly.OverridingStyle(i, path, styleIds);
        // False means that there were no styles or that the path could not be resolved. No record
        // was styled then, so there is nothing to hide again.
        if (!AddPathStyleOverride(id, path, styleIds, records)) continue;
        const HierarchyAndVisibilityInfos infos = CollectHierarchyAndVisibilityInfos(path, overrides);
        // The occurrence may be hidden by something further up, such as an instance in the middle
        // of the path, so the record's own flag is not enough to decide.
        if (!NetAttributeUtil::ComputeNetVisibility(path, infos, /*applyOverrides=*/true)) {
            AddPathVisibilityOverride(id, path, false, records);
        }
    }
}

PathVisibilities STEPExporter::CollectVisibilityOverrides(const IAssembly& assembly) {
    PathVisibilities overrides;
    for (std::size_t i = 0; assembly.CountChildren() > 0 && i < assembly.NumberOfOverridingVisibility(); ++i) {
        IdSet path;
        bool visible = true;
        assembly.OverridingVisibility(i, path, visible);
        // If a path is listed twice, the last entry holds, just as it does when
        // ExportAssemblyOverrides writes the visibilities into the records.
        overrides.insert_or_assign(std::move(path), visible);
    }
    return overrides;
}

/// Only what lies on a path decides its visibility, so each path gets information of its own. Information shared by
/// all paths would grow with each, and describing the whole tree for each sub-assembly would take quadratic time.
HierarchyAndVisibilityInfos STEPExporter::CollectHierarchyAndVisibilityInfos(const IdSet& path,
                                                                             const PathVisibilities& overrides) const {
    HierarchyAndVisibilityInfos infos;
    IdSet occurrence;
    for (const UTF8String& id : path) {
        // The path grows by one id per round, so an override on any part that leads down from the
        // top is found. For (a, b, c) these are (a), (a, b) and (a, b, c).
        occurrence.Add(id);
        if (const auto found = overrides.find(occurrence); found != overrides.end())
            infos.SetPathToOverrideVisibility(occurrence, found->second);
    }
    FillHierarchyInfos(path, infos);
    return infos;
}

void STEPExporter::FillHierarchyInfos(const IdSet& path, HierarchyAndVisibilityInfos& infos) const {
    for (const UTF8String& id : path) {
        // An id on the path may be that of an instance, a geometric set or a piece of geometry.
        // The kind isn't known beforehand, so each is looked up in turn, and an id found nowhere
        // adds nothing.
        if (const STEPInstanceEntry* instance = hierarchy.FindInstanceEntry(id)) {
            infos.SetInsIdToInsInfo(id, {instance->childId, instance->visible});
            const STEPComponentEntry* child = hierarchy.FindComponentEntry(instance->childId);
            if (child) infos.SetCompIdToCompIsAssembly(instance->childId, child->isAssembly);
        }
        if (const auto set = geometricSets.find(id); set != geometricSets.end()) {
            infos.SetGSIdToVisibility(id, set->second.visible);
        }
        // The registry also holds the ids of hidden instances. The test for items keeps these from
        // being taken for invisible geometry.
        if (objectItems.Contains(id) && registry.IsHidden(id)) infos.SetInvisibleGeometry(id);
    }
}

// Empty styles make no record, so a path without any other override stays unwritten. The answer
// tells whether the styles were stored.
bool STEPExporter::AddPathStyleOverride(const UTF8String& assemblyId, const IdSet& path, const IdSet& styleIds,
                                        OccurrenceRecords& records) const {
    OccurrenceRecord* record = styleIds.IsEmpty() ? nullptr : RecordOfPath(assemblyId, path, records);
    if (record) record->styleIds = styleIds;
    return record != nullptr;
}

void STEPExporter::AddPathVisibilityOverride(const UTF8String& assemblyId, const IdSet& path, bool visible,
                                             OccurrenceRecords& records) const {
    if (OccurrenceRecord* record = RecordOfPath(assemblyId, path, records)) record->visible = visible;
}

// Gives the one record that style and visibility overrides of the same path share. The path is
// resolved only at first use, and if that fails, the partly filled record is dropped, so `records`
// holds resolved paths only.
OccurrenceRecord* STEPExporter::RecordOfPath(const UTF8String& assemblyId, const IdSet& path,
                                             OccurrenceRecords& records) const {
    if (const auto known = records.find(path); known != records.end()) return &known->second;
    OccurrenceRecord record;
    if (!ResolveComponentPath(record, assemblyId, path)) return nullptr;
    return &records.emplace(path, std::move(record)).first->second;
}

// Walks down from the component, collecting the relationship of each instance on the way. The path
// (i1, i2) gives both relationships and, as target, the main representation of i2's child. If b is
// a body, (i1, b) gives the relationship of i1 and the items of b. An empty path gives the
// component's own representation without a context. On false the record may be partly filled and
// must not be used.
bool STEPExporter::ResolveComponentPath(OccurrenceRecord& record, const UTF8String& componentId,
                                        const IdSet& path) const {
    const STEPComponentEntry* component = hierarchy.FindComponentEntry(componentId);
    for (const UTF8String& id : path) {
        if (!component) return false;
        const STEPInstanceEntry* instance = hierarchy.FindInstanceEntry(id);
        // An id that is no instance within this component is taken for a body, which ends the
        // walk. This is done only if the options ask for overrides on bodies, and only geometric
        // items become targets.
        if (!instance || !hierarchy.IsChildOf(*instance, *component)) {
            if (!options.WantBodyOverrideAttribute()) return false;
            for (const stp_representation_item item : GetObjectItems(id)) {
                if (const auto geometry = As<stp_geometric_representation_item>(item))
                    record.targets.emplace_back(geometry);
            }
            return !record.targets.empty();
        }
        // An instance that was refused while placing it has no relationship, so nothing below it
        // can be addressed.
        if (!instance->relationship) return false;
        record.styleContext.push_back(instance->relationship);
        component = hierarchy.FindComponentEntry(instance->childId);
    }
    if (!component || !component->data) return false;
    record.targets.emplace_back(component->data->mainRepresentation);
    return true;
}

// Needs the root's representation, as the overriding items refer to the style of its map; without
// a root nothing is written. A body with three geometric items gives three overriding items with
// the same context and styles.
void STEPExporter::ExportPathOverride(const OccurrenceRecord& record) {
    if (!rootShapeRepresentation) return;
    const stp_styled_item overRidden = StyleRepresentationMap(rootShapeRepresentation);
    for (const stp_styled_item_target target : record.targets) {
        registry.AddStyledItem(
            ExportOccurrenceStyle(record, target, overRidden, StyleAssignmentsOrNull(record.styleIds)));
    }
}

// Makes a context-dependent item if the target is to be styled only where it appears along a path,
// and a plain overriding item if there is no context at all.
stp_over_riding_styled_item STEPExporter::ExportOccurrenceStyle(const OccurrenceRecord& record,
                                                                stp_styled_item_target target,
                                                                stp_styled_item overRidden,
                                                                const StyleAssignments& styles,
                                                                stp_style_context_select leading) {
    stp_over_riding_styled_item item;
    if (leading || !record.styleContext.empty()) {
        const auto dependent = MakeContextDependentOverRidingStyledItem("", styles, target, overRidden);
        dependent.style_context().add(leading);
        dependent.style_context().append(record.styleContext);
        item = dependent;
    } else {
        // Without a context only an item can be styled: a component's own representation is styled as its map shows
        // it, the item that the overridden style names.
        const bool isItem = As<stp_representation_item>(target) != nullptr;
        item = Create<stp_over_riding_styled_item>()
                   .name("")
                   .styles(styles)
                   .item(isItem ? target : overRidden.item())
                   .over_ridden_style(overRidden);
    }
    // Invisibility is marked on the overriding item and not on the target, so other occurrences of
    // the same component stay visible.
    if (!record.visible) AddInvisibleItem(item);
    return item;
}

}  // namespace corvane
