/*
 * Builds the tables that describe each attribute and entity of schema.def, and from them lays out
 * instances in memory. For an attribute's type, Format writes the stored value, Refers visits the
 * references in it and Drops takes them out. Describe turns these templates into plain function
 * pointers, so that callers holding only a slot number and the attribute's bytes can use them. A
 * Layout then gives each stored slot its offset, and lists the slots whose type can hold
 * references.
 */
#include "step/dictionary.h"

#include <algorithm>
#include <vector>

#include "step/encoder.h"
#include "step/schema.h"

namespace rose {
namespace {

/// How a value of type T that is set is written, and what stands for a mandatory one that is not.
template <class T>
struct Format;

struct Omitted {
    static constexpr std::string_view kUnset = "$";
};

struct EmptyAggregate {
    static constexpr std::string_view kUnset = "()";
};

template <>
struct Format<Text> {
    static constexpr std::string_view kUnset = "''";
    static void Write(Encoder& out, std::uint32_t stored) { out.text(out.design().text(stored)); }
};

template <>
struct Format<Real> : Omitted {
    static void Write(Encoder& out, std::uint64_t stored) { out.real(Field<Real>::Load(out.design(), stored)); }
};

template <std::signed_integral T>
struct Format<T> : Omitted {
    static void Write(Encoder& out, typename Field<T>::Stored stored) {
        out.integer(Field<T>::Load(out.design(), stored));
    }
};

template <>
struct Format<Boolean> : Omitted {
    static void Write(Encoder& out, std::uint8_t stored) {
        // Whatever does not load as true is written as false, so an unset value has to be caught
        // by the caller, as WriteAttribute does.
        out.raw(Field<Boolean>::Load(out.design(), stored) == true ? ".T." : ".F.");
    }
};

template <>
struct Format<Logical> : Format<Boolean> {
    // Only a mandatory logical that is unset becomes `.U.`; an optional one gets `$`, since
    // WriteAttribute then takes Omitted's text.
    static constexpr std::string_view kUnset = ".U.";
};

template <>
struct Format<Triple> : EmptyAggregate {
    static void Write(Encoder& out, const Field<Triple>::Stored& stored) {
        char separator = '(';
        for (const std::uint64_t component : stored) {
            // The first exchange yields the opening bracket and leaves a comma for the later
            // rounds.
            out.raw(std::exchange(separator, ','));
            Format<Real>::Write(out, component);
        }
        out.raw(')');
    }
};

template <class T>
requires std::is_enum_v<T>
struct Format<T> : Omitted {
    static void Write(Encoder& out, std::uint8_t stored) {
        std::string_view words = TypeInfo<T>::kWords;
        // Stored values count from 1. With the words "a, b, c" and 3 stored, two rounds leave "
        // c", the blank goes next, and "c" is written between dots.
        for (int place = 1; place < stored; ++place) words.remove_prefix(words.find(',') + 1);
        words.remove_prefix(words.find_first_not_of(' '));
        out.raw('.');
        out.keyword(words.substr(0, words.find(',')));
        out.raw('.');
    }
};

template <Reference T>
struct Format<T> : Omitted {
    // The pointer must not be null. WriteAttribute checks a single reference, and Aggregate::add
    // never lets a null one into a list.
    static void Write(Encoder& out, const Instance* stored) { out.reference(stored->number); }
};

// A defined type is written just like the type beneath it; its own name appears only when it is a
// branch of a select.
template <class Name, class T>
struct Format<Defined<Name, T>> : Format<T> {};

template <class... Branches>
struct Format<ValueSelect<Branches...>> : Omitted {
    static void Write(Encoder& out, const ValueSelect<Branches...>& select) {
        select.visit([&]<class Branch>(std::type_identity<Branch>, const auto& stored) {
            if constexpr (Reference<Branch>) {
                Format<Branch>::Write(out, stored);
            } else {
                // A value is wrapped in the name of its type, as in NAME(2.5), because the bare
                // value would not tell which branch was chosen. A reference needs no such
                // wrapping, since the instance it leads to has a type of its own.
                out.keyword(TypeInfo<Branch>::kName);
                out.raw('(');
                Format<Branch>::Write(out, stored);
                out.raw(')');
            }
        });
    }
};

template <class T>
void WriteMembers(Encoder& out, std::span<const typename Field<T>::Stored> members) {
    const std::size_t start = out.position();
    out.raw('(');
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out.separateMembers(start);
        Format<T>::Write(out, members[i]);
    }
    out.raw(')');
}

template <class T>
struct Format<List<T>> : EmptyAggregate {
    static void Write(Encoder& out, const AggregateStorage<T>& list) {
        WriteMembers<T>(out, {list.members, list.size});
    }
};

template <class T>
struct Format<Set<T>> : EmptyAggregate {
    using Stored = typename Field<T>::Stored;

    static void Write(Encoder& out, const AggregateStorage<T>& set) {
        const std::span<const Stored> members(set.members, set.size);
        // The first pass only counts, so a set without repeats is written straight from the arena
        // and no vector is built.
        if (HasRepeats(out.marks(), members)) {
            WriteMembers<T>(out, Distinct(out.marks(), members));
        } else {
            WriteMembers<T>(out, members);
        }
    }

private:
    /// The number of the instance that a member refers to; 0 for a member that is a value.
    static std::uint32_t NumberOf(const Stored& member) {
        if constexpr (Reference<T>) {
            return member->number;
        } else if constexpr (std::is_enum_v<T>) {
            return 0;
        } else {
            // Members that are neither references nor enumerations must have a stored form with
            // `object()`, as a select's has.
            return member.object().entity_id();
        }
    }

    /// Calls `take` for the first of each group of equal members. Values are compared one by one: a set has few.
    template <class Take>
    static void ForEachDistinct(std::vector<bool>& marks, std::span<const Stored> members, const Take& take) {
        for (auto member = members.begin(); member != members.end(); ++member) {
            const std::uint32_t number = NumberOf(*member);
            // `marks` is indexed by instance number, so it must reach the highest number in the
            // set and be all false on entry. For the members 5, 7, 5 the third finds marks[5]
            // already true and is skipped. Values share the number 0, so for them the mark says
            // nothing and the earlier members are searched instead.
            if (number ? !marks[number] : std::find(members.begin(), member, *member) == member) take(*member);
            marks[number] = true;
        }
        // Clears just the marks that were set, which costs no more than the set is long and leaves
        // the vector ready for the next one.
        for (const Stored& member : members) marks[NumberOf(member)] = false;
    }

    static bool HasRepeats(std::vector<bool>& marks, std::span<const Stored> members) {
        std::size_t distinct = 0;
        ForEachDistinct(marks, members, [&](const Stored& /*member*/) { ++distinct; });
        return distinct < members.size();
    }

    static std::vector<Stored> Distinct(std::vector<bool>& marks, std::span<const Stored> members) {
        std::vector<Stored> distinct;
        ForEachDistinct(marks, members, [&](const Stored& member) { distinct.push_back(member); });
        return distinct;
    }
};

template <class T, bool kOptional>
void WriteAttribute(Encoder& out, const std::byte* bytes) {
    const auto& stored = *reinterpret_cast<const typename Field<T>::Stored*>(bytes);
    if (Field<T>::IsSet(stored)) {
        Format<T>::Write(out, stored);
    } else {
        // An unset optional list is written as `$`, a mandatory one as `()`.
        out.raw(kOptional ? Omitted::kUnset : Format<T>::kUnset);
    }
}

/// How the instances that a value of type T refers to are found, if its type admits any.
template <class T>
struct Refers {
    // Describe then leaves the function pointer null, and Layout does not list the slot among
    // those with references.
    static constexpr bool kAny = false;
};

template <Reference T>
struct Refers<T> {
    static constexpr bool kAny = true;
    static void Visit(Instance* stored, ReferenceVisitor visit, void* context) {
        // VisitReferences does not ask first whether the attribute is set, so null is dealt with
        // here.
        if (stored) visit(context, stored);
    }
};

template <class T>
struct RefersThroughMembers {
    static constexpr bool kAny = Refers<T>::kAny;
    static void Visit(const AggregateStorage<T>& aggregate, ReferenceVisitor visit, void* context) {
        for (std::uint32_t i = 0; i < aggregate.size; ++i) Refers<T>::Visit(aggregate.members[i], visit, context);
    }
};

template <class T>
struct Refers<List<T>> : RefersThroughMembers<T> {};

template <class T>
struct Refers<Set<T>> : RefersThroughMembers<T> {};

template <class Name, class T>
struct Refers<Defined<Name, T>> : Refers<T> {};

template <class... Branches>
struct Refers<ValueSelect<Branches...>> {
    static constexpr bool kAny = (Refers<Branches>::kAny || ...);
    static void Visit(const ValueSelect<Branches...>& select, ReferenceVisitor visit, void* context) {
        select.visit([&]<class Branch>(std::type_identity<Branch>, const auto& stored) {
            // Branches that cannot refer to anything have no Visit, so the call must not even be
            // compiled for them.
            if constexpr (Refers<Branch>::kAny) Refers<Branch>::Visit(stored, visit, context);
        });
    }
};

template <class T>
void VisitReferences(const std::byte* bytes, ReferenceVisitor visit, void* context) {
    Refers<T>::Visit(*reinterpret_cast<const typename Field<T>::Stored*>(bytes), visit, context);
}

/// How references of a value of type T are taken out, where each can go alone.
template <class T>
struct Drops {
    // This also holds for selects and for lists of lists, even where they contain references: such
    // an attribute can be visited but not dropped from.
    static constexpr bool kAny = false;
};

template <Reference T>
struct Drops<T> {
    static constexpr bool kAny = true;
    // True means that this call left the attribute unset; an attribute that was unset before
    // answers false.
    static bool Drop(Instance*& stored, ReferenceFilter drop, void* context) {
        if (!stored || !drop(context, stored)) return false;
        stored = nullptr;
        return true;
    }
};

template <Reference T>
struct DropsMembers {
    static constexpr bool kAny = true;
    static bool Drop(AggregateStorage<T>& aggregate, ReferenceFilter drop, void* context) {
        if (aggregate.size == 0) return false;
        Instance** const end = aggregate.members + aggregate.size;
        // Members that stay are moved up in their order, so no null is left inside, which Format
        // relies on when it writes a reference. The capacity is unchanged. Of three members with
        // the middle one dropped, two remain and the answer is false; only losing the last one
        // answers true.
        Instance** const kept =
            std::remove_if(aggregate.members, end, [&](Instance* member) { return drop(context, member); });
        aggregate.size = static_cast<std::uint32_t>(kept - aggregate.members);
        return aggregate.size == 0;
    }
};

template <Reference T>
struct Drops<List<T>> : DropsMembers<T> {};

template <Reference T>
struct Drops<Set<T>> : DropsMembers<T> {};

template <class T>
bool DropStoredReferences(std::byte* bytes, ReferenceFilter drop, void* context) {
    return Drops<T>::Drop(*reinterpret_cast<typename Field<T>::Stored*>(bytes), drop, context);
}

template <class T, bool kOptional>
constexpr AttributeInfo Describe() {
    using Stored = typename Field<T>::Stored;
    // Attributes live in zeroed arena bytes that are reached by a cast and never destroyed one by
    // one, and the arena aligns to no more than 8 bytes.
    static_assert(std::is_trivially_copyable_v<Stored> && alignof(Stored) <= Arena::kAlignment);
    decltype(AttributeInfo::references) references = nullptr;
    if constexpr (Refers<T>::kAny) references = VisitReferences<T>;
    decltype(AttributeInfo::dropReferences) dropReferences = nullptr;
    if constexpr (Drops<T>::kAny) dropReferences = DropStoredReferences<T>;
    // NOLINTNEXTLINE(bugprone-sizeof-expression)
    return {sizeof(Stored), alignof(Stored), WriteAttribute<T, kOptional>, references, dropReferences, kOptional};
}

// ENTITY passes on only its attributes, so the entries follow schema.def, and an attribute's place
// in this table is its slot number.
constexpr std::array<AttributeInfo, kSlotCount> kAttributes{
#define ENTITY(entity_, supertypes_, ...) __VA_ARGS__
#define MUST(attribute_, type_) Describe<type_, false>(),
#define MAY(attribute_, type_) Describe<type_, true>(),
#include "step/schema.def"
};

// The slots of derived attributes are kept plus one, so that 0 can stand for none.
constexpr std::array<EntityInfo, entity::kCount> kEntities{
#define ENTITY(entity_, supertypes_, ...) \
    EntityInfo{#entity_, Slots<entity::entity_>::kFirst, Slots<entity::entity_>::kEnd, {__VA_ARGS__}},
#define DERIVES(supertype_, attribute_) Slots<entity::supertype_>::attribute_ + 1,
#include "step/schema.def"
};

/// The slots for which an instance of these entities needs room.
std::vector<int> StoredSlots(const Lineage& lineage) {
    std::vector<int> slots;
    for (const entity::Id id : lineage) {
        for (int slot = kEntities[id].firstSlot; slot < kEntities[id].endSlot; ++slot) slots.push_back(slot);
        // Takes out inherited slots that this entity derives. Only slots gathered so far can go,
        // so a supertype must precede its subtypes in the lineage. If slots 3 to 5 are gathered
        // and 5 is listed, slot 4 goes. A listed 0 becomes -1, which matches nothing.
        for (const int derived : kEntities[id].derived) std::erase(slots, derived - 1);
    }
    return slots;
}

}  // namespace

// The slot is not checked, and must lie from 0 to kSlotCount - 1.
const AttributeInfo& DescribeAttribute(int slot) {
    return kAttributes[slot];
}

const EntityInfo& DescribeEntity(entity::Id entity) {
    return kEntities[entity];
}

Layout::Layout(RoseDesign& design, const Lineage& lineage, std::size_t index)
    : design(&design), lineage(lineage), index(index), size(Instance::kAttributesAt) {
    for (const entity::Id id : lineage) kinds.set(id);
    for (const int slot : StoredSlots(lineage)) {
        const AttributeInfo& attribute = kAttributes[slot];
        // Rounds up to the attribute's alignment: at size 21 with alignment 8 the offset becomes
        // 24, and 8 bytes more make the size 32.
        size = (size + attribute.alignment - 1) / attribute.alignment * attribute.alignment;
        offsets[slot] = static_cast<std::uint16_t>(size);
        size += attribute.size;
        if (attribute.references) referenceSlots.push_back(slot);
    }
    // RoseCursor steps from one instance to the next by this size, so it must equal what the arena
    // really hands out, which is rounded in the same way.
    size = Arena::Aligned(size);
}

}  // namespace rose
