#pragma once

#include <unordered_map>

#include "corvane/export.h"
#include "corvane/ids.h"
#include "corvane/interface.h"
#include "corvane/strings.h"

namespace corvane {

/// The render styles of single faces, edges and curve segments, by their `IBaseData::DataId`.
class CORVANE_API SubEntityToStylesMap {
public:
    /// Replaces what the sub-entity had.
    void SetStyles(const UTF8String& subEntityId, IdSet styleIds);

    /// Empty for a sub-entity without an entry.
    const IdSet& Styles(const UTF8String& subEntityId) const;

    bool IsEmpty() const { return styles.empty(); }

private:
    std::unordered_map<UTF8String, IdSet> styles;
};

/// The ids by which the source system knows faces and edges across revisions, by their `IBaseData::DataId`.
class CORVANE_API SubEntityToPersistentIdsMap {
public:
    /// Replaces what the sub-entity had.
    void SetPersistentIds(const UTF8String& subEntityId, PersistentIdSetSet ids);

    /// Empty for a sub-entity without an entry.
    const PersistentIdSetSet& PersistentIds(const UTF8String& subEntityId) const;

    bool IsEmpty() const { return persistentIds.empty(); }

private:
    std::unordered_map<UTF8String, PersistentIdSetSet> persistentIds;
};

class CORVANE_API ISubEntityStyles {
public:
    virtual ~ISubEntityStyles();

    /// Owned by the object; null when no sub-entity has a style.
    virtual const SubEntityToStylesMap* StylesMap() const { return nullptr; }

protected:
    CORVANE_COPYABLE_INTERFACE(ISubEntityStyles);
};

class CORVANE_API ISubEntityPersistentIds {
public:
    virtual ~ISubEntityPersistentIds();

    /// Owned by the object; null when no sub-entity has a persistent id.
    virtual const SubEntityToPersistentIdsMap* PersistentIdsMap() const { return nullptr; }

protected:
    CORVANE_COPYABLE_INTERFACE(ISubEntityPersistentIds);
};

}  // namespace corvane
