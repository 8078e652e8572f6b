#pragma once

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "corvane/base_data.h"
#include "corvane/object.h"
#include "corvane/pmi_extension_data.h"
#include "step/schema.h"

namespace corvane {

using ItemList = std::vector<stp_representation_item>;
using ItemSpan = std::span<const stp_representation_item>;

/// The items made for objects, or for the sub-entities of one object, by their id.
using ItemsById = std::unordered_map<UTF8String, ItemList>;

/// Empty for an id without an entry.
inline ItemSpan LookupObjectItems(const ItemsById& items, const UTF8String& id) {
    const auto found = items.find(id);
    return found == items.end() ? ItemSpan() : found->second;
}

/// What a map of references or pointers holds under a key, or null.
template <class Map>
typename Map::mapped_type FindOrNull(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// Gathers the items made for those faces, edges, vertices or curve segments of one object that PMI refers to.
class PMITargetMap {
public:
    /// Takes the object's list of PMI targets; without one, nothing is ever gathered.
    explicit PMITargetMap(const IObject& object);

    /// Keeps the item if the sub-entity is a target, and has no item yet.
    void AddItemsIfAbsent(const IBaseData& subEntity, stp_representation_item item);
    void AddItemsIfAbsent(const IBaseData& subEntity, const ItemList& items);

    ItemsById Release() { return std::move(items); }

private:
    std::optional<PMI3DAExtensionData::PMITargetExtensionData> targets;
    ItemsById items;
};

/// A use of an item whose `used_representation` can be set only when every item has found its representation.
struct PendingReference {
    /// Never null.
    stp_item_identified_representation_usage entity;
    /// The first of these that lies in a representation decides.
    ItemList candidates;
    /// Whether to ask the exporter's `itemRepresentation`, and not the products' groups.
    bool viaItemMap;
    /// Asked when no candidate decides: items that lie in a product's groups, or in a set that does.
    ItemList lastResorts;
    /// The shape aspect whose geometry the usage names. A usage that finds no representation is left out, and the
    /// host is told of the aspect.
    UTF8String pmiId;
};

}  // namespace corvane
