#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace rose {

namespace entity {

/// Every entity of schema.def, by its name in the standard.
enum Id : std::uint16_t {
#define ENTITY(entity_, ...) entity_,
#include "step/schema.def"
    kCount
};

/// The direct supertypes of an entity; a place that is not used holds kCount.
using Supertypes = std::array<Id, 2>;

constexpr Supertypes SubtypeOf(Id first = kCount, Id second = kCount) {
    return {first, second};
}

inline constexpr std::array<Supertypes, kCount> kSupertypes{
#define ENTITY(entity_, supertypes_, ...) SubtypeOf supertypes_,
#include "step/schema.def"
};

}  // namespace entity

using EntitySet = std::bitset<entity::kCount>;

/// Some entities with all their supertypes: each once, and after its supertypes. That is the order of the attributes
/// in a record.
class Lineage {
public:
    constexpr Lineage() = default;
    constexpr Lineage(std::initializer_list<entity::Id> entities) {
        for (const entity::Id id : entities) add(id);
    }

    constexpr void add(entity::Id id) {
        if (id == entity::kCount || contains(id)) return;
        for (const entity::Id supertype : entity::kSupertypes[id]) add(supertype);
        members.at(count++) = id;
    }

    constexpr bool contains(entity::Id id) const {
        for (std::size_t i = 0; i < count; ++i) {
            if (members[i] == id) return true;
        }
        return false;
    }

    constexpr std::size_t size() const { return count; }
    constexpr entity::Id operator[](std::size_t index) const { return members[index]; }
    constexpr const entity::Id* begin() const { return members.data(); }
    constexpr const entity::Id* end() const { return members.data() + count; }

private:
    /// Enough for a tolerance that has every flag of `stix_tol_make`.
    static constexpr std::size_t kCapacity = 24;

    std::array<entity::Id, kCapacity> members{};
    std::size_t count = 0;
};

/// Numbers the attributes of the whole schema. `Slots<E>::name` is the slot of an attribute that E declares; all of
/// E's lie in [kFirst, kEnd).
template <int Entity>
struct Slots;

template <>
struct Slots<-1> {
    enum : int { kEnd };
};

#define ENTITY(entity_, supertypes_, ...)                                                                 \
    template <>                                                                                           \
    struct Slots<entity::entity_> {                                                                       \
        enum : int { kFirst = Slots<entity::entity_ - 1>::kEnd, kBefore = kFirst - 1, __VA_ARGS__ kEnd }; \
    };
#define MUST(attribute_, type_) attribute_,
#define MAY MUST
#include "step/schema.def"

inline constexpr std::size_t kSlotCount = Slots<entity::kCount - 1>::kEnd;

}  // namespace rose
