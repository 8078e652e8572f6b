#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "corvane/strings.h"

namespace corvane {

/// A short list that keeps the order in which its members were added, so that it also serves as a path.
/// Lists compare lexicographically.
template <typename T>
class IdList {
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    IdList() = default;
    IdList(std::initializer_list<T> members) : members(members) {}
    explicit IdList(std::vector<T> members) : members(std::move(members)) {}

    void Add(T member) { members.push_back(std::move(member)); }
    void Clear() { members.clear(); }

    bool Contains(const T& member) const { return std::find(begin(), end(), member) != end(); }
    std::size_t Size() const { return members.size(); }
    bool IsEmpty() const { return members.empty(); }
    /// Throws std::out_of_range past the end.
    const T& At(std::size_t index) const { return members.at(index); }

    const_iterator begin() const { return members.begin(); }
    const_iterator end() const { return members.end(); }

    bool operator==(const IdList&) const = default;
    auto operator<=>(const IdList&) const = default;

private:
    std::vector<T> members;
};

using IdSet = IdList<UTF8String>;
using IdSetSet = IdList<IdSet>;

/// An id that can't be mistaken for the id of another kind of thing.
template <typename Tag>
class TypesafeId {
public:
    TypesafeId() = default;
    explicit TypesafeId(UTF8String id) : id(std::move(id)) {}

    const UTF8String& Id() const { return id; }

    auto operator<=>(const TypesafeId&) const = default;

private:
    UTF8String id;
};

using FileChildId = TypesafeId<struct FileChildTag>;
using AssemblyChildId = TypesafeId<struct AssemblyChildTag>;
using PartChildId = TypesafeId<struct PartChildTag>;
using InstanceChildId = TypesafeId<struct InstanceChildTag>;
using GeometricSetChildId = TypesafeId<struct GeometricSetChildTag>;
using AnnotationCalloutChildId = TypesafeId<struct AnnotationCalloutChildTag>;
using AnnotationCalloutElementChildId = TypesafeId<struct AnnotationCalloutElementChildTag>;

/// Ids that name an object in every version of its file.
using PersistentIdSet = IdList<std::uint64_t>;
using PersistentIdSetSet = IdList<PersistentIdSet>;

}  // namespace corvane

template <typename T>
struct std::hash<corvane::IdList<T>> {
    std::size_t operator()(const corvane::IdList<T>& list) const {
        constexpr std::size_t kMultiplier = 1000003;
        std::size_t hash = 0;
        for (const T& member : list) hash = hash * kMultiplier + std::hash<T>()(member);
        return hash;
    }
};

template <typename Tag>
struct std::hash<corvane::TypesafeId<Tag>> {
    std::size_t operator()(const corvane::TypesafeId<Tag>& id) const { return hash<corvane::UTF8String>()(id.Id()); }
};
