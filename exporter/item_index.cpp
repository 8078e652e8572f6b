#include "exporter/item_index.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

#include "exporter/exporter.h"
#include "pmi/constructors.h"

namespace corvane {
namespace {

template <class Find>
stp_representation FirstRepresentation(ItemSpan items, const Find& find) {
    for (const stp_representation_item item : items) {
        if (const stp_representation found = find(item)) return found;
    }
    return nullptr;
}

/// Whether the entity is a shape aspect and no subtype of one. Readers find the geometry of such an aspect through the
/// aspects that it relates to, which they do not for a datum's feature or target, say.
bool IsPlainShapeAspect(RoseObject object) {
    return object.isa(rose::entity::shape_aspect) && object.instance()->layout->kinds.count() == 1;
}

}  // namespace

PMITargetMap::PMITargetMap(const IObject& object) {
    using PMI3DAExtensionData::PMITargetExtensionData;
    ExtensionDataContent content;
    if (IsSpecified(object.ExtensionDataByTypeId(PMITargetExtensionData::kExtensionDataTypeId, content))) {
        targets.emplace().Init(content);
    }
}

void PMITargetMap::AddItemsIfAbsent(const IBaseData& subEntity, stp_representation_item item) {
    AddItemsIfAbsent(subEntity, ItemList{item});
}

void PMITargetMap::AddItemsIfAbsent(const IBaseData& subEntity, const ItemList& found) {
    UTF8String id;
    if (targets && Succeeded(subEntity.DataId(id)) && !id.IsEmpty() && targets->ContainSubEntity(id)) {
        items.try_emplace(std::move(id), found);
    }
}

ItemSpan STEPExporter::GetObjectItems(const UTF8String& objectId) const {
    const ItemList* items = objectItems.Find(objectId);
    return items ? ItemSpan(*items) : ItemSpan();
}

ItemSpan STEPExporter::GetSubEntityItems(const UTF8String& objectId, const UTF8String& subEntityId) const {
    const auto found = subEntityItems.find(objectId);
    return found == subEntityItems.end() ? ItemSpan() : LookupObjectItems(found->second, subEntityId);
}

ItemSpan STEPExporter::RecordItems(const UTF8String& objectId, ItemList items) {
    return *objectItems.TryEmplace(objectId, std::move(items)).first;
}

ItemSpan STEPExporter::RecordLeafItems(const UTF8String& objectId, ItemList items, const char* kind) {
    const std::size_t entry = objectItems.Size();
    const ItemSpan recorded = RecordItems(objectId, std::move(items));
    if (objectItems.Size() > entry) recordedLeaves.emplace_back(entry, kind);
    return recorded;
}

void STEPExporter::SetPMITargetMap(const UTF8String& objectId, ItemsById items) {
    subEntityItems.insert_or_assign(objectId, std::move(items));
}

STEPProductShapeData* STEPExporter::RegisterProductData(std::unique_ptr<STEPProductShapeData> data) {
    const UTF8String id = data->id;
    return productData.try_emplace(id, std::move(data)).first->second.get();
}

void STEPExporter::RegisterItemRepresentation(stp_representation_item item, stp_shape_representation representation) {
    itemRepresentation.try_emplace(item, representation);
}

void STEPExporter::RegisterItemOwner(stp_representation_item item, STEPProductShapeData& data) {
    STEPProductShapeData*& owner = itemOwners[item];
    if (!owner || data.id < owner->id) owner = &data;
}

void STEPExporter::RegisterOwnedIds(const IdSet& viewIds, const UTF8String& ownerId) {
    for (const UTF8String& id : viewIds) viewOwners.try_emplace(id, ownerId);
}

void STEPExporter::RegisterCalloutOccurrences(const UTF8String& calloutId,
                                              std::vector<stp_annotation_occurrence> occurrences) {
    calloutOccurrences.emplace(calloutId, std::move(occurrences));
}

std::span<const stp_annotation_occurrence> STEPExporter::CalloutOccurrences(const UTF8String& calloutId) const {
    const auto found = calloutOccurrences.find(calloutId);
    if (found == calloutOccurrences.end()) return {};
    return found->second;
}

void STEPExporter::AddDeferredReference(PendingReference reference) {
    deferredReferences.push_back(std::move(reference));
}

stp_representation STEPExporter::FindItemRepresentation(stp_representation_item item) const {
    return FindOrNull(itemRepresentation, item);
}

stp_representation STEPExporter::FindRepresentationOfItem(stp_representation_item item) const {
    STEPProductShapeData* owner = FindOrNull(itemOwners, item);
    return owner ? owner->RepresentationOfItem(item) : nullptr;
}

void STEPExporter::ResolveDeferredReferences() {
    const auto inItemMap = [this](stp_representation_item item) { return FindItemRepresentation(item); };
    const auto inGroups = [this](stp_representation_item item) { return FindRepresentationOfItem(item); };
    std::vector<const PendingReference*> unresolved;
    for (const PendingReference& reference : deferredReferences) {
        stp_representation found = reference.viaItemMap ? FirstRepresentation(reference.candidates, inItemMap)
                                                        : FirstRepresentation(reference.candidates, inGroups);
        if (!found) found = FirstRepresentation(reference.lastResorts, inGroups);
        if (found) {
            reference.entity.used_representation(found);
        } else {
            unresolved.push_back(&reference);
        }
    }
    // A usage needs a representation: failing its candidates, that of its object's holder or of a set that holds it.
    if (!unresolved.empty()) ResolveThroughGeometricSets(unresolved);
    IdentifyEachItemOnce();
}

// The schema wants one usage of an item in a representation, but aspects of several components can come to one item:
// an assembly's aspect of a part's face and the part's own, say. The first aspect keeps its usage, or the first that
// readers find only through its own one; a plain aspect after it relates to it instead, and readers go on from there
// to the geometry.
void STEPExporter::IdentifyEachItemOnce() {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<stp_geometric_item_specific_usage>> usagesByItem;
    for (const PendingReference& reference : deferredReferences) {
        const auto usage = As<stp_geometric_item_specific_usage>(reference.entity);
        // One that found no representation is left out.
        if (!usage || !usage.used_representation()) continue;
        const RoseObject item = usage.identified_item().object();
        usagesByItem[{usage.used_representation().entity_id(), item.entity_id()}].push_back(usage);
    }
    for (const auto& [key, usages] : usagesByItem) {
        if (usages.size() < 2) continue;
        const auto kept = std::find_if(usages.begin(), usages.end(), [](stp_geometric_item_specific_usage usage) {
            return !IsPlainShapeAspect(usage.definition());
        });
        const stp_geometric_item_specific_usage keeper = kept == usages.end() ? usages.front() : *kept;
        const auto keeperAspect = As<stp_shape_aspect>(keeper.definition());
        if (!keeperAspect) continue;
        for (const stp_geometric_item_specific_usage usage : usages) {
            if (usage == keeper || !IsPlainShapeAspect(usage.definition())) continue;
            MakeShapeAspectRelationship("", "", usage.definition(), keeperAspect);
            design.discard(usage);
        }
    }
}

void STEPExporter::ResolveThroughGeometricSets(const std::vector<const PendingReference*>& references) {
    // A set may hold millions of points, so only the elements that are asked for are indexed.
    std::unordered_map<RoseObject, stp_representation> wanted;
    for (const PendingReference* reference : references) {
        for (const stp_representation_item item : reference->lastResorts) wanted.try_emplace(item);
    }
    RoseCursor cursor(design);
    while (const auto set = As<stp_geometric_set>(cursor.next(rose::entity::geometric_set))) {
        const stp_representation representation = FindRepresentationOfItem(set);
        for (const RoseObject element : set.elements()) {
            const auto entry = wanted.find(element);
            if (entry != wanted.end() && !entry->second) entry->second = representation;
        }
    }
    const auto inSets = [&](stp_representation_item item) { return wanted.at(item); };
    for (const PendingReference* reference : references) {
        if (const stp_representation found = FirstRepresentation(reference->lastResorts, inSets)) {
            reference->entity.used_representation(found);
            continue;
        }
        // A usage must name its representation, and nothing refers to a usage.
        design.discard(reference->entity);
        ReportError("Shape aspect (" + reference->pmiId.Str() +
                    ") refers to geometry that lies in no representation; its link to the geometry was not exported");
    }
}

}  // namespace corvane
