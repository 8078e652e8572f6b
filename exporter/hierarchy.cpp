/*
 * Records which component holds which instance, in two tables keyed by id and linked by pointers
 * between their entries. RegisterChild makes the entries; SetInstanceOccurrence later adds the
 * written STEP entities to an instance that is already registered.
 */
#include "exporter/hierarchy.h"

#include "consumer/product_shape.h"

namespace corvane {

void STEPComponentHierarchy::RegisterChild(const IObject& leaf, const IComponent& component) {
    const auto [place, isNew] = components.TryEmplace(component.Id());
    STEPComponentEntry& entry = *place;
    // Set only when the entry is new; later leaves of the component leave both fields as they are.
    if (isNew) {
        entry.isAssembly = dynamic_cast<const IAssembly*>(&component) != nullptr;
        if (const auto* shape = dynamic_cast<const STEPProductShape*>(&component)) entry.data = shape->data;
    }
    if (const auto* instance = dynamic_cast<const IInstance*>(&leaf)) {
        const UTF8String id = leaf.Id();
        // Each step that can fail comes before the tables change, or undoes its part, so that an instance whose
        // registration failed is registered in full when it comes again.
        STEPInstanceEntry* child = instances.Find(id);
        if (!child) {
            STEPInstanceEntry made{instance->InstanceChildId().Id(), instance->IsVisible(), instance->Styles()};
            child = instances.TryEmplace(id, std::move(made)).first;
        }
        // Keeps childInstanceIds free of duplicates. For an instance registered under A, B and A
        // again, the first call sets parent to A, the second adds the pair of B and the instance
        // to furtherParents, and the third returns here.
        if (IsChildOf(*child, entry)) return;
        entry.childInstanceIds.push_back(id);
        if (!child->parent) {
            child->parent = &entry;
            return;
        }
        try {
            furtherParents.emplace(&entry, child);
        } catch (...) {
            // Without this, a repeated registration would pass the check above and list the id
            // twice.
            entry.childInstanceIds.pop_back();
            throw;
        }
    }
}

void STEPComponentHierarchy::SetInstanceOccurrence(const UTF8String& instanceId,
                                                   stp_representation_relationship relationship,
                                                   stp_next_assembly_usage_occurrence occurrence) {
    STEPInstanceEntry* entry = instances.Find(instanceId);
    if (!entry) return;
    entry->relationship = relationship;
    entry->occurrence = occurrence;
}

const STEPComponentEntry* STEPComponentHierarchy::FindComponentEntry(const UTF8String& id) const {
    return components.Find(id);
}

const STEPInstanceEntry* STEPComponentHierarchy::FindInstanceEntry(const UTF8String& id) const {
    return instances.Find(id);
}

}  // namespace corvane
