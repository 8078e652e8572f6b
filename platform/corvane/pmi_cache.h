#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "corvane/pmi_extension_data.h"

namespace corvane {
class IObject;
}

namespace corvane::PMI3DAExtensionData {

/// Resolves PMI ids to their objects, and to the objects of the stream that carry them (their holders), in constant
/// time. What it hands out lives as long as the cache, whatever becomes of the holders.
class CORVANE_API SemanticExtensionDataCache {
public:
    /// Whether the object carries any of the four kinds of PMI extension data. False for null.
    static bool HasExtensionData(const IObject* object);

    /// Takes in the object's `SemanticExtensionData`, so the object may be released afterwards. Does nothing for null,
    /// for an object without such data, and for an object id that was taken in before.
    void InitWithOccurrencePathFrom(const IObject* object);

    /// Indexes the PMI objects taken in since the last call; until then `PMIObject` and `OwnerId` don't know them.
    /// Of several objects with one id, the one taken in first holds.
    void Update();

    /// Null for an unknown holder.
    const SemanticExtensionData* TranslatedSemanticExtensionData(const UTF8String& holderId) const;
    /// Null for an unknown id.
    const PMIBase* PMIObject(const UTF8String& pmiId) const;
    /// The id of the PMI object's holder; empty for an unknown id.
    UTF8String OwnerId(const UTF8String& pmiId) const;

private:
    struct Entry {
        const PMIBase* object;
        UTF8String ownerId;
    };

    std::unordered_map<UTF8String, std::shared_ptr<const SemanticExtensionData>> dataByHolder;
    std::vector<UTF8String> unindexedHolderIds;
    std::unordered_map<UTF8String, Entry> index;
};

}  // namespace corvane::PMI3DAExtensionData
