#include "exporter/hierarchy.h"

#include "consumer/product_shape.h"

namespace corvane {

void STEPComponentHierarchy::RegisterChild(const IObject& leaf, const IComponent& component) {
    const auto [place, isNew] = components.try_emplace(component.Id());
    STEPComponentEntry& entry = place->second;
    if (isNew) {
        entry.isAssembly = dynamic_cast<const IAssembly*>(&component) != nullptr;
        if (const auto* shape = dynamic_cast<const STEPProductShape*>(&component)) entry.data = shape->data;
    }
    if (const auto* instance = dynamic_cast<const IInstance*>(&leaf)) {
        instances.try_emplace(
            leaf.Id(), STEPInstanceEntry{instance->InstanceChildId().Id(), instance->IsVisible(), instance->Styles()});
        entry.childInstanceIds.insert(leaf.Id());
    }
}

void STEPComponentHierarchy::SetInstanceOccurrence(const UTF8String& instanceId,
                                                   stp_representation_relationship relationship,
                                                   stp_next_assembly_usage_occurrence occurrence) {
    const auto found = instances.find(instanceId);
    if (found == instances.end()) return;
    found->second.relationship = relationship;
    found->second.occurrence = occurrence;
}

const STEPComponentEntry* STEPComponentHierarchy::FindComponentEntry(const UTF8String& id) const {
    const auto found = components.find(id);
    return found == components.end() ? nullptr : &found->second;
}

const STEPInstanceEntry* STEPComponentHierarchy::FindInstanceEntry(const UTF8String& id) const {
    const auto found = instances.find(id);
    return found == instances.end() ? nullptr : &found->second;
}

}  // namespace corvane
