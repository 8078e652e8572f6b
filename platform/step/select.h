#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstring>

#include "step/fields.h"

namespace rose {

/// A value that says of which defined type it is, as a select needs to: `stp_length_measure(8.0)`. One that is an
/// aggregate copies its members into the current design.
template <class Name, class T>
struct Defined {
    explicit Defined(const typename Field<T>::Argument& value)
        : stored(Field<T>::Store(RoseInterface::design(), value)) {}

    typename Field<T>::Stored stored;
};

template <class Name, class T>
struct Field<Defined<Name, T>> {
    using Stored = typename Field<T>::Stored;
    static Stored Store(const RoseDesign* /*design*/, const Defined<Name, T>& value) { return value.stored; }
    static bool IsSet(const Stored& stored) { return Field<T>::IsSet(stored); }
};

/// A select of entities: a reference that accepts any of them. `As` tells which one it holds.
template <class... Branches>
class EntitySelect : public RoseObject {
public:
    using RoseObject::RoseObject;
    EntitySelect() = default;

    template <Reference T>
    requires(std::convertible_to<T, Branches> || ...) EntitySelect(T object) : RoseObject(object) {}

    static bool Admits(RoseObject object) { return (Branches::Admits(object) || ...); }
};

/// A select with a defined type or an enumeration among its branches. It is empty by default, and when it is given
/// a null reference or a code that its enumeration lacks.
template <class... Branches>
class ValueSelect {
public:
    ValueSelect() = default;

    template <class T>
    requires(std::convertible_to<T, Branches> || ...) ValueSelect(const T& value) {
        std::uint8_t branch = 0;
        (hold<Branches>(value, ++branch) || ...);
    }

    explicit operator bool() const { return held != 0; }
    bool operator==(const ValueSelect&) const = default;

    /// Calls `visitor(std::type_identity<Branch>(), stored)` for the branch that is held, if any.
    template <class Visitor>
    void visit(const Visitor& visitor) const {
        std::uint8_t branch = 0;
        ((++branch == held ? visitor(std::type_identity<Branches>(), storedAs<Branches>()) : void()), ...);
    }

    /// The instance that is held; null for any other branch.
    RoseObject object() const {
        RoseObject object;
        visit([&]<class Branch>(std::type_identity<Branch>, [[maybe_unused]] const auto& stored) {
            if constexpr (Reference<Branch>) object = RoseObject(stored);
        });
        return object;
    }

private:
    template <class Branch>
    static constexpr std::size_t kSizeOf = sizeof(typename Field<Branch>::Stored);  // NOLINT(bugprone-sizeof-*)

    template <class Branch, class T>
    bool hold([[maybe_unused]] const T& value, [[maybe_unused]] std::uint8_t branch) {
        if constexpr (std::convertible_to<T, Branch>) {
            const auto stored = Field<Branch>::Store(nullptr, Branch(value));
            std::memcpy(payload.data(), &stored, kSizeOf<Branch>);
            if (Field<Branch>::IsSet(stored)) held = branch;
        }
        return std::convertible_to<T, Branch>;
    }

    template <class Branch>
    auto storedAs() const {
        typename Field<Branch>::Stored stored;
        std::memcpy(&stored, payload.data(), kSizeOf<Branch>);
        return stored;
    }

    alignas(Arena::kAlignment) std::array<std::byte, std::max({kSizeOf<Branches>...})> payload{};
    std::uint8_t held = 0;  ///< The branch, counted from 1.
};

template <class... Branches>
struct Field<ValueSelect<Branches...>> {
    using Stored = ValueSelect<Branches...>;
    using Argument = Stored;
    static Stored Store(const RoseDesign* /*design*/, const Stored& select) { return select; }
    static Stored Load(const RoseDesign& /*design*/, const Stored& select) { return select; }
    static bool IsSet(const Stored& select) { return static_cast<bool>(select); }
};

}  // namespace rose
