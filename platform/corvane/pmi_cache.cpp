#include "corvane/pmi_cache.h"

#include <algorithm>
#include <array>
#include <utility>

#include "corvane/object.h"

namespace corvane::PMI3DAExtensionData {

bool SemanticExtensionDataCache::HasExtensionData(const IObject* object) {
    static constexpr std::array kTypeIds = {
        SemanticExtensionData::kExtensionDataTypeId, TargetedObjectExtensionData::kExtensionDataTypeId,
        DimensioningStandardExtensionData::kExtensionDataTypeId, PMITargetExtensionData::kExtensionDataTypeId};
    if (!object) return false;
    ExtensionDataContent content;
    return std::ranges::any_of(
        kTypeIds, [&](const char* typeId) { return IsSpecified(object->ExtensionDataByTypeId(typeId, content)); });
}

void SemanticExtensionDataCache::InitWithOccurrencePathFrom(const IObject* object) {
    if (!object) return;
    ExtensionDataContent content;
    if (!IsSpecified(object->ExtensionDataByTypeId(SemanticExtensionData::kExtensionDataTypeId, content))) return;
    auto data = std::dynamic_pointer_cast<const SemanticExtensionData>(content.data);
    if (!data) return;
    const auto [holder, isNew] = dataByHolder.try_emplace(object->Id(), std::move(data));
    if (isNew) unindexedHolderIds.push_back(holder->first);
}

void SemanticExtensionDataCache::Update() {
    for (const UTF8String& holderId : unindexedHolderIds) {
        for (const auto& object : dataByHolder.at(holderId)->Objects()) {
            index.try_emplace(object->Id(), Entry{object.get(), holderId});
        }
    }
    unindexedHolderIds.clear();
}

const SemanticExtensionData* SemanticExtensionDataCache::TranslatedSemanticExtensionData(
    const UTF8String& holderId) const {
    const auto found = dataByHolder.find(holderId);
    return found == dataByHolder.end() ? nullptr : found->second.get();
}

const PMIBase* SemanticExtensionDataCache::PMIObject(const UTF8String& pmiId) const {
    const auto found = index.find(pmiId);
    return found == index.end() ? nullptr : found->second.object;
}

UTF8String SemanticExtensionDataCache::OwnerId(const UTF8String& pmiId) const {
    const auto found = index.find(pmiId);
    return found == index.end() ? UTF8String() : found->second.ownerId;
}

}  // namespace corvane::PMI3DAExtensionData
