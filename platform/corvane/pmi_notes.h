#pragma once

#include <cstddef>
#include <utility>

#include "corvane/pmi_base.h"

namespace corvane::PMI3DAExtensionData {

/// A text attached to another PMI object.
class CORVANE_API SimpleNote : public PMIBase {
public:
    SimpleNote(UTF8String id, UTF8String targetId, UTF16String text)
        : PMIBase(std::move(id)), targetId(std::move(targetId)), text(std::move(text)) {}

    const UTF8String& NoteTargetId() const { return targetId; }
    const UTF16String& Value() const { return text; }

private:
    UTF8String targetId;
    UTF16String text;
};

using GeneralNoteSubItemId = TypesafeId<struct GeneralNoteSubItemTag>;

/// A group of simple notes and geometric tolerances.
class CORVANE_API GeneralNote : public PMIBase {
public:
    GeneralNote(UTF8String id, PMIIdSet itemIds) : PMIBase(std::move(id)), itemIds(std::move(itemIds)) {}

    std::size_t CountItems() const { return itemIds.Size(); }
    GeneralNoteSubItemId ItemAt(std::size_t index) const { return GeneralNoteSubItemId(itemIds.At(index)); }

private:
    PMIIdSet itemIds;
};

}  // namespace corvane::PMI3DAExtensionData
