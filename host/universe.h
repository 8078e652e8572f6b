/*
 * Keeps property values by id and acts as its own lookup, so the pointer from ValueLookup is valid
 * only while the universe lives.
 */
#pragma once

#include <unordered_map>

#include "corvane/values.h"
#include "host/object.h"

namespace host {

/// The property values of a model.
struct Universe final : corvane::IUniverse, corvane::IValueLookup {
    std::unordered_map<UTF8String, corvane::OwnedValue> values;

    const corvane::IValueLookup* ValueLookup() const override { return this; }

    IsValueSpecifiedEnum ValueById(const UTF8String& id, const corvane::IValue*& value) const override {
        const auto entry = values.find(id);
        // For an unknown id, value stays as the caller left it.
        if (entry == values.end()) return IsValueSpecifiedEnum::kUnspecified;
        value = entry->second.Get();
        return IsValueSpecifiedEnum::kSpecified;
    }
};

}  // namespace host
