#pragma once

#include <cstdint>
#include <unordered_set>

#include "consumer/snapshot.h"
#include "corvane/presentation.h"

namespace corvane {

/// A copy of a group, without its description.
class STEPConsumerGroupHelper final : public ObjectSnapshot<IGroup> {
public:
    explicit STEPConsumerGroupHelper(const IGroup* source) : ObjectSnapshot(*source), memberIds(source->MemberIds()) {}

    void AcceptVisitor(ObjectVisitor* /*visitor*/) override {}
    IdSet MemberIds() const override { return memberIds; }

private:
    IdSet memberIds;
};

/// A copy of a layer, without its description. Several streamed layers may be merged into it, so it has no id.
class STEPConsumerLayerHelper final : public ILayer {
public:
    explicit STEPConsumerLayerHelper(const ILayer* source);

    /// Appends, in order, the ids that are not members yet.
    void MergeMembers(const IdSet& ids);

    void AcceptVisitor(ObjectVisitor* /*visitor*/) override {}
    UTF8String Id() const override { return {}; }
    UTF16String Name() const override { return name; }
    std::uint32_t LayerNumber() const override { return number; }
    IdSet MemberIds() const override { return memberIds; }
    IdSet AssociatedIds() const override { return associatedIds; }
    bool IsVisible() const override { return visible; }

private:
    std::uint32_t number;
    UTF16String name;
    IdSet memberIds;
    IdSet associatedIds;
    bool visible;
    /// The members again, for look-up. Most layers are never merged, so the first merge fills it.
    std::unordered_set<UTF8String> memberIndex;
};

}  // namespace corvane
