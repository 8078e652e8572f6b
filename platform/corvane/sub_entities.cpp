#include "corvane/sub_entities.h"

#include <utility>

namespace corvane {
namespace {

template <typename Value>
const Value& FindOrEmpty(const std::unordered_map<UTF8String, Value>& map, const UTF8String& key) {
    static const Value kEmpty;
    const auto found = map.find(key);
    return found == map.end() ? kEmpty : found->second;
}

}  // namespace

void SubEntityToStylesMap::SetStyles(const UTF8String& subEntityId, IdSet styleIds) {
    styles.insert_or_assign(subEntityId, std::move(styleIds));
}

const IdSet& SubEntityToStylesMap::Styles(const UTF8String& subEntityId) const {
    return FindOrEmpty(styles, subEntityId);
}

void SubEntityToPersistentIdsMap::SetPersistentIds(const UTF8String& subEntityId, PersistentIdSetSet ids) {
    persistentIds.insert_or_assign(subEntityId, std::move(ids));
}

const PersistentIdSetSet& SubEntityToPersistentIdsMap::PersistentIds(const UTF8String& subEntityId) const {
    return FindOrEmpty(persistentIds, subEntityId);
}

ISubEntityStyles::~ISubEntityStyles() = default;
ISubEntityPersistentIds::~ISubEntityPersistentIds() = default;

}  // namespace corvane
