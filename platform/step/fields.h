#pragma once

#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "step/design.h"

namespace rose {

/// How an attribute of type T is kept:
///
///   Stored                   its bytes in the instance; all zero while it is unset
///   Argument                 what its setter takes
///   Store(design, argument)  the one from the other; only a text or an aggregate needs a design, the rest take null
///   Load(design, stored)     what its getter answers
///   IsSet(stored)
template <class T>
struct Field;

using Real = double;
using Integer = int;
/// For a value that comes from the model: every `int` is a value of it, the lowest too.
using WideInteger = std::int64_t;
using Boolean = bool;

/// A truth value that is "unknown" until it is set.
struct Logical {};

/// A list of three reals, kept in the instance itself: most of a file's instances are points and directions.
using Triple = std::array<double, 3>;

/// A borrowed UTF-8 text, or none. The empty text is a value; `{}` and `std::nullopt` leave an attribute unset.
class Text {
public:
    Text() = default;
    Text(std::nullopt_t /*unset*/) {}
    template <std::convertible_to<std::string_view> String>
    requires(!std::is_null_pointer_v<String>) Text(const String& text) : value(std::string_view(text)) {}

    bool isSet() const { return value.has_value(); }
    std::string_view view() const { return value.value_or(std::string_view()); }

private:
    std::optional<std::string_view> value;
};

template <>
struct Field<Text> {
    using Stored = std::uint32_t;
    using Argument = Text;
    static Stored Store(RoseDesign* design, const Text& text) {
        return text.isSet() ? design->storeText(text.view()) : 0;
    }
    static Text Load(const RoseDesign& design, Stored stored) { return stored ? Text(design.text(stored)) : Text(); }
    static bool IsSet(Stored stored) { return stored != 0; }
};

/// A number is kept as its difference in bits from one value that nobody writes, so zeroed memory reads as unset.
template <class Number, class Bits, Bits kUnset>
struct NumberField {
    using Stored = Bits;
    using Argument = Number;
    static Stored Store(const RoseDesign* /*design*/, Number value) { return std::bit_cast<Bits>(value) ^ kUnset; }
    static Number Load(const RoseDesign& /*design*/, Stored stored) { return std::bit_cast<Number>(stored ^ kUnset); }
    static bool IsSet(Stored stored) { return stored != 0; }
};

/// Unset is a signalling NaN, which no arithmetic yields.
template <>
struct Field<Real> : NumberField<double, std::uint64_t, 0x7FF4'5354'4550'0001> {};

/// Unset is the lowest integer.
template <>
struct Field<Integer> : NumberField<int, std::uint32_t, 0x8000'0000> {};

template <>
struct Field<WideInteger> : NumberField<std::int64_t, std::uint64_t, 0x8000'0000'0000'0000> {};

template <>
struct Field<Triple> {
    using Stored = std::array<Field<Real>::Stored, 3>;
    using Argument = Triple;
    static Stored Store(const RoseDesign* design, const Triple& value) {
        const auto store = [&](std::size_t i) { return Field<Real>::Store(design, value[i]); };
        return {store(0), store(1), store(2)};
    }
    static Triple Load(const RoseDesign& design, const Stored& stored) {
        const auto load = [&](std::size_t i) { return Field<Real>::Load(design, stored[i]); };
        return {load(0), load(1), load(2)};
    }
    static bool IsSet(const Stored& stored) { return (stored[0] | stored[1] | stored[2]) != 0; }
};

/// One of `kCount` codes from `kFirst` on, kept as its place counted from 1. Any other code is unset.
template <class Code, int kFirst, int kCount>
struct CodeField {
    using Stored = std::uint8_t;
    using Argument = Code;
    static Stored Store(const RoseDesign* /*design*/, Code value) {
        const int code = static_cast<int>(value);
        return code >= kFirst && code < kFirst + kCount ? static_cast<Stored>(code - kFirst + 1) : Stored{0};
    }
    static std::optional<Code> Load(const RoseDesign& /*design*/, Stored stored) {
        return stored ? std::optional(static_cast<Code>(kFirst + stored - 1)) : std::nullopt;
    }
    static bool IsSet(Stored stored) { return stored != 0; }
};

/// A `bool`, but not a number, a pointer or a text, each of which would convert to one in silence.
class Truth {
public:
    template <std::same_as<bool> Bool>
    Truth(Bool value) : value(value) {}
    operator bool() const { return value; }

private:
    bool value;
};

template <>
struct Field<Boolean> : CodeField<bool, 0, 2> {
    using Argument = Truth;
};

template <>
struct Field<Logical> : Field<Boolean> {};

/// Of an enumeration: `kName`, `kFirst` and `kWords`, the words with commas between them. Of a defined type: `kName`.
template <class T>
struct TypeInfo;

constexpr int CountWords(std::string_view words) {
    int count = 1;
    for (const char letter : words) count += letter == ',' ? 1 : 0;
    return count;
}

template <class T>
requires std::is_enum_v<T>
struct Field<T> : CodeField<T, TypeInfo<T>::kFirst, CountWords(TypeInfo<T>::kWords)> {
};

/// A reference to an instance: an entity type, or a select of entities only.
template <class T>
concept Reference = std::derived_from<T, RoseObject>;

template <Reference T>
struct Field<T> {
    using Stored = Instance*;
    using Argument = T;
    static Stored Store(const RoseDesign* /*design*/, RoseObject object) { return object.instance(); }
    static T Load(const RoseDesign& /*design*/, Stored stored) { return T(stored); }
    static bool IsSet(Stored stored) { return stored != nullptr; }
};

}  // namespace rose
