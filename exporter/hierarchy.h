#pragma once

#include <set>
#include <unordered_map>

#include "corvane/components.h"
#include "step/schema.h"

namespace corvane {

class STEPProductShapeData;

struct STEPComponentEntry {
    std::set<UTF8String> childInstanceIds;
    const STEPProductShapeData* data = nullptr;
    bool isAssembly = false;
};

struct STEPInstanceEntry {
    UTF8String childId;
    bool visible = true;
    IdSet styleIds;
    /// Both null until the instance is written.
    stp_representation_relationship relationship;
    stp_next_assembly_usage_occurrence occurrence;
};

/// Which component holds which instance, for all that resolves a path of instances. An entry, once made, stays.
class STEPComponentHierarchy {
public:
    /// Gives the component an entry, and the leaf too if it is an instance.
    void RegisterChild(const IObject& leaf, const IComponent& component);

    /// Does nothing for an instance without an entry.
    void SetInstanceOccurrence(const UTF8String& instanceId, stp_representation_relationship relationship,
                               stp_next_assembly_usage_occurrence occurrence);

    /// Null for a component that has received neither a leaf nor an instance.
    const STEPComponentEntry* FindComponentEntry(const UTF8String& id) const;
    const STEPInstanceEntry* FindInstanceEntry(const UTF8String& id) const;

private:
    std::unordered_map<UTF8String, STEPComponentEntry> components;
    std::unordered_map<UTF8String, STEPInstanceEntry> instances;
};

}  // namespace corvane
