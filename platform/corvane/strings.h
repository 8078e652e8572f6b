#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "corvane/export.h"

namespace corvane {

class UTF16String;

/// A text in UTF-8, ordered by its bytes. A null pointer makes the empty text.
class CORVANE_API UTF8String {
public:
    UTF8String() = default;
    UTF8String(const char* text) : text(text != nullptr ? text : "") {}
    UTF8String(std::string text) : text(std::move(text)) {}

    operator std::string_view() const { return text; }
    const std::string& Str() const { return text; }
    bool IsEmpty() const { return text.empty(); }

    /// Negative, zero or positive as this text sorts before, with or after the other.
    int Compare(std::string_view other) const { return text.compare(other); }

    /// Maps A to Z alone, whatever the locale.
    [[nodiscard]] UTF8String ToLower() const;
    /// Each ill-formed sequence becomes U+FFFD.
    UTF16String ToUTF16() const;

    bool operator==(const UTF8String&) const = default;
    std::strong_ordering operator<=>(const UTF8String&) const = default;

private:
    std::string text;
};

/// A text in UTF-16. A null pointer makes the empty text.
class CORVANE_API UTF16String {
public:
    UTF16String() = default;
    UTF16String(const char16_t* text) : text(text != nullptr ? text : u"") {}
    UTF16String(std::u16string text) : text(std::move(text)) {}

    const std::u16string& Str() const { return text; }
    bool IsEmpty() const { return text.empty(); }

    /// Each unpaired surrogate becomes U+FFFD.
    UTF8String ToUTF8() const;

    bool operator==(const UTF16String&) const = default;

private:
    std::u16string text;
};

}  // namespace corvane

/// Not noexcept, as for std::string: the standard library then keeps each key's hash in its node, so that a lookup
/// in a large table compares hashes instead of fetching and hashing the keys that share its bucket.
template <>
struct std::hash<corvane::UTF8String> {
    std::size_t operator()(const corvane::UTF8String& text) const { return hash<string>()(text.Str()); }
};
