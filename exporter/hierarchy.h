#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corvane/components.h"
#include "exporter/id_table.h"
#include "step/schema.h"

namespace corvane {

class STEPProductShapeData;

struct STEPComponentEntry {
    /// Each once, in the order of registration.
    std::vector<UTF8String> childInstanceIds;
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
    /// The first component that holds the instance. A model that names the instance in further components has them
    /// in the hierarchy's `furtherParents`.
    const STEPComponentEntry* parent = nullptr;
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

    /// Whether the instance is among the component's child instance ids, found without a look-up by id.
    bool IsChildOf(const STEPInstanceEntry& instance, const STEPComponentEntry& component) const {
        return instance.parent == &component ||
               (!furtherParents.empty() && furtherParents.contains({&component, &instance}));
    }

private:
    using Holding = std::pair<const STEPComponentEntry*, const STEPInstanceEntry*>;
    struct HoldingHash {
        std::size_t operator()(const Holding& holding) const {
            return std::hash<const void*>()(holding.first) * 31 + std::hash<const void*>()(holding.second);
        }
    };

    IdTable<STEPComponentEntry> components;
    IdTable<STEPInstanceEntry> instances;
    /// Every holding of an instance by a component other than its first.
    std::unordered_set<Holding, HoldingHash> furtherParents;
};

}  // namespace corvane
