#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>

#include "step/fields.h"

namespace rose {

/// The types of aggregate attributes. They differ only when they are written: a SET lists each member once, in the
/// order first added, however often it was added.
template <class T>
struct List {};
template <class T>
struct Set {};

/// The members for a whole aggregate, borrowed for one call: `{a, b}`, or a vector, array or span of them.
template <class T>
class Members : public std::span<const T> {
public:
    Members() = default;
    Members(std::initializer_list<T> members) : std::span<const T>(members.begin(), members.size()) {}
    template <std::convertible_to<std::span<const T>> Range>
    Members(const Range& members) : std::span<const T>(members) {}
};

template <class T>
struct AggregateStorage {
    typename Field<T>::Stored* members;
    std::uint32_t size;
    std::uint32_t capacity;
};

/// The aggregate in an attribute of an instance; what is added here is added there.
template <class T>
class Aggregate {
public:
    class Iterator;

    Aggregate(RoseDesign& design, AggregateStorage<T>& storage) : design(&design), storage(&storage) {}

    /// Appends a member. A null reference, an empty select or an empty list is left out.
    void add(const typename Field<T>::Argument& member) const {
        const auto stored = Field<T>::Store(design, member);
        if (!Field<T>::IsSet(stored)) return;
        if (storage->size == storage->capacity) reserve(std::max<std::size_t>(1, size() * 2));
        storage->members[storage->size++] = stored;
    }

    /// Appends every member of a range, which may be of a subtype.
    template <class Range>
    void append(const Range& members) const {
        const std::size_t needed = size() + std::size(members);
        if (needed > storage->capacity) reserve(std::max(needed, size() * 2));
        for (const auto& member : members) add(member);
    }

    /// Makes room for `capacity` members in all. The arena reuses nothing, so this saves memory as well as time.
    void reserve(std::size_t capacity) const {
        using Stored = typename Field<T>::Stored;
        if (capacity <= storage->capacity) return;
        if (capacity > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("aggregate too long");
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the members may well be pointers.
        auto* members = reinterpret_cast<Stored*>(design->allocate(capacity * sizeof(Stored)));
        std::copy_n(storage->members, storage->size, members);
        storage->members = members;
        storage->capacity = static_cast<std::uint32_t>(capacity);
    }

    std::size_t size() const { return storage->size; }
    bool empty() const { return size() == 0; }
    auto operator[](std::size_t index) const { return Field<T>::Load(*design, storage->members[index]); }
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    RoseDesign* design;
    AggregateStorage<T>* storage;
};

template <class T>
class Aggregate<T>::Iterator {
public:
    Iterator(const Aggregate& aggregate, std::size_t index) : aggregate(aggregate), index(index) {}
    auto operator*() const { return aggregate[index]; }
    void operator++() { ++index; }
    bool operator==(const Iterator& other) const { return index == other.index; }

private:
    Aggregate aggregate;
    std::size_t index;
};

template <class T>
struct AggregateField {
    using Stored = AggregateStorage<T>;
    using Argument = Members<typename Field<T>::Argument>;
    static Stored Store(RoseDesign* design, const Argument& members) {
        Stored stored{};
        Aggregate<T>(*design, stored).append(members);
        return stored;
    }
    static Aggregate<T> Load(RoseDesign& design, Stored& stored) { return {design, stored}; }
    static bool IsSet(const Stored& stored) { return stored.size != 0; }
};

template <class T>
struct Field<List<T>> : AggregateField<T> {};

template <class T>
struct Field<Set<T>> : AggregateField<T> {};

}  // namespace rose
