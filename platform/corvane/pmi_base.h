#pragma once

#include <utility>

#include "corvane/export.h"
#include "corvane/ids.h"
#include "corvane/strings.h"

namespace corvane::PMI3DAExtensionData {

using PMIIdSet = IdSet;

/// A semantic PMI object. Objects refer to each other by id, and `SemanticExtensionDataCache` resolves the ids.
/// A reader tells the classes apart with `dynamic_cast`. The index of every `...At` getter must be below its count.
class CORVANE_API PMIBase {
public:
    explicit PMIBase(UTF8String id) : id(std::move(id)) {}
    virtual ~PMIBase();

    const UTF8String& Id() const { return id; }
    const UTF16String& Name() const { return name; }
    const UTF16String& Description() const { return description; }

    void SetName(UTF16String text) { name = std::move(text); }
    void SetDescription(UTF16String text) { description = std::move(text); }

protected:
    PMIBase(const PMIBase&) = default;
    PMIBase(PMIBase&&) = default;
    PMIBase& operator=(const PMIBase&) = default;
    PMIBase& operator=(PMIBase&&) = default;

private:
    UTF8String id;
    UTF16String name;
    UTF16String description;
};

}  // namespace corvane::PMI3DAExtensionData
