#pragma once

#include <optional>

#include "corvane/codes.h"

namespace corvane {

/// Asks one of the framework's getters for an optional value: `Specified(style, &IRenderStyle::Opacity)`.
template <class Object, class Interface, class Value>
std::optional<Value> Specified(const Object& object, IsValueSpecifiedEnum (Interface::*getter)(Value&) const) {
    Value value{};
    if (!IsSpecified((object.*getter)(value))) return std::nullopt;
    return value;
}

}  // namespace corvane
