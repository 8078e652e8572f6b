#include "exporter/item_index.h"

#include <utility>

#include "exporter/exporter.h"

namespace corvane {

PMITargetMap::PMITargetMap(const IObject& object) {
    using PMI3DAExtensionData::PMITargetExtensionData;
    ExtensionDataContent content;
    if (IsSpecified(object.ExtensionDataByTypeId(PMITargetExtensionData::kExtensionDataTypeId, content))) {
        targets.emplace().Init(content);
    }
}

void PMITargetMap::AddItemsIfAbsent(const IBaseData& subEntity, stp_representation_item item) {
    UTF8String id;
    if (targets && Succeeded(subEntity.DataId(id)) && !id.IsEmpty() && targets->ContainSubEntity(id)) {
        items.try_emplace(std::move(id), ItemList{item});
    }
}

ItemSpan STEPExporter::GetObjectItems(const UTF8String& objectId) const {
    return LookupObjectItems(objectItems, objectId);
}

ItemSpan STEPExporter::GetSubEntityItems(const UTF8String& objectId, const UTF8String& subEntityId) const {
    const auto found = subEntityItems.find(objectId);
    return found == subEntityItems.end() ? ItemSpan() : LookupObjectItems(found->second, subEntityId);
}

ItemSpan STEPExporter::RecordItems(const UTF8String& objectId, ItemList items) {
    return objectItems.emplace(objectId, std::move(items)).first->second;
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

void STEPExporter::AddDeferredReference(stp_item_identified_representation_usage entity, ItemList candidates,
                                        bool viaItemMap) {
    deferredReferences.push_back({entity, std::move(candidates), viaItemMap});
}

stp_representation STEPExporter::FindItemRepresentation(stp_representation_item item) const {
    return FindOrNull(itemRepresentation, item);
}

stp_representation STEPExporter::FindRepresentationOfItem(stp_representation_item item) const {
    STEPProductShapeData* owner = FindOrNull(itemOwners, item);
    return owner ? owner->RepresentationOfItem(item) : nullptr;
}

void STEPExporter::ResolveDeferredReferences() {
    for (const PendingReference& reference : deferredReferences) {
        if (!reference.entity) continue;
        for (const stp_representation_item item : reference.candidates) {
            const auto found = reference.viaItemMap ? FindItemRepresentation(item) : FindRepresentationOfItem(item);
            if (!found) continue;
            reference.entity.used_representation(found);
            break;
        }
    }
}

}  // namespace corvane
