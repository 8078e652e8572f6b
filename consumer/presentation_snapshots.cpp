/*
 * Copies a layer's data out of its source, and lets later layers add members without repeating
 * one.
 */
#include "consumer/presentation_snapshots.h"

namespace corvane {

STEPConsumerLayerHelper::STEPConsumerLayerHelper(const ILayer* source)
    : number(source->LayerNumber()),
      name(source->Name()),
      memberIds(source->MemberIds()),
      associatedIds(source->AssociatedIds()),
      visible(source->IsVisible()) {}

void STEPConsumerLayerHelper::MergeMembers(const IdSet& ids) {
    if (memberIndex.empty()) memberIndex.insert(memberIds.begin(), memberIds.end());
    for (const UTF8String& id : ids) {
        // With members a and b, merging b, c, c appends c once.
        if (memberIndex.insert(id).second) memberIds.Add(id);
    }
}

}  // namespace corvane
