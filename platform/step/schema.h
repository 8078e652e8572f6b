#pragma once

#include <cassert>
#include <utility>

#include "step/aggregate.h"
#include "step/select.h"

// The typed face of schema.def. An entity `line` is the reference type `stp_line`; it converts to its supertypes and
// to the selects that admit it. Each attribute is a getter and a setter of its name, and setters chain:
//
//     stp_line line = Create<stp_line>().pnt(origin).dir(vector);
//     loop.edge_list().add(edge);
//     if (auto curve = As<stp_curve>(item)) ...
//
// Neither may be called through a null reference, nor for an attribute that the instance's entity derives.

namespace rose {

/// The getters and setters of the attributes that `Entity` declares, for the reference type `Self`.
template <entity::Id Entity, class Self>
struct Attributes;

template <entity::Id... Leaves>
inline constexpr Lineage kLineage{Leaves...};

template <class Self, const Lineage& kEntities, class Indices = std::make_index_sequence<kEntities.size()>>
struct InheritedAttributes;

template <class Self, const Lineage& kEntities, std::size_t... kIndices>
struct InheritedAttributes<Self, kEntities, std::index_sequence<kIndices...>>
    : Attributes<kEntities[kIndices], Self>... {};

/// Refers to an instance that is of all the `Leaves`, or to none.
template <entity::Id... Leaves>
class Ref : public RoseObject, public InheritedAttributes<Ref<Leaves...>, kLineage<Leaves...>> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(Instance* instance) : RoseObject(instance) {}

    template <entity::Id... Others>
    requires(kLineage<Others...>.contains(Leaves) && ...) Ref(Ref<Others...> subtype) : RoseObject(subtype) {}

    static bool Admits(RoseObject object) { return (object.isa(Leaves) && ...); }

    static Ref CreateIn(RoseDesign& design) {
        if constexpr (sizeof...(Leaves) == 1) {
            return Ref(design.create(Leaves...).instance());
        } else {
            return Ref(design.create(kLineage<Leaves...>).instance());
        }
    }
};

template <class T>
inline constexpr bool kIsEntity = false;
template <entity::Id... Leaves>
inline constexpr bool kIsEntity<Ref<Leaves...>> = true;

template <class... Branches>
using Select = std::conditional_t<(kIsEntity<Branches> && ...), EntitySelect<Branches...>, ValueSelect<Branches...>>;

/// An attribute of type T of the instance that `Self` refers to. `Self` also puts off the work of compiling an
/// accessor until it is called.
template <class T, class Self>
struct Accessor {
    using Argument = typename Field<T>::Argument;

    static auto Get(const Self& self, int slot) { return Field<T>::Load(DesignOf(self), StorageOf(self, slot)); }

    static Self Set(const Self& self, int slot, const Argument& value) {
        StorageOf(self, slot) = Field<T>::Store(&DesignOf(self), value);
        return self;
    }

private:
    static RoseDesign& DesignOf(const Self& self) { return *self.instance()->layout->design; }

    static auto& StorageOf(const Self& self, int slot) {
        const std::size_t offset = self.instance()->layout->offsets[slot];
        assert(offset != 0);
        return *reinterpret_cast<typename Field<T>::Stored*>(reinterpret_cast<std::byte*>(self.instance()) + offset);
    }
};

}  // namespace rose

namespace rose::entity::types {
#define ENTITY(entity_, ...) using stp_##entity_ = Ref<entity_>;
#define COMPLEX(complex_, ...) using stp_##complex_ = Ref<__VA_ARGS__>;
#include "step/schema.def"
}  // namespace rose::entity::types

using namespace rose::entity::types;

#define ENUMERATION(type_, first_, word_, ...)                                          \
    enum class stp_##type_{word_ = (first_), __VA_ARGS__};                              \
    template <>                                                                         \
    struct rose::TypeInfo<stp_##type_> {                                                \
        static constexpr std::string_view kName = #type_;                               \
        static constexpr int kFirst = first_;                                           \
        static constexpr std::string_view kWords = #word_ __VA_OPT__(",") #__VA_ARGS__; \
    };
#define DEFINED(type_, underlying_)                          \
    namespace rose {                                         \
    using type_ = Defined<struct type_##_name, underlying_>; \
    template <>                                              \
    struct TypeInfo<type_> {                                 \
        static constexpr std::string_view kName = #type_;    \
    };                                                       \
    }                                                        \
    using stp_##type_ = rose::type_;
#define SELECT(type_, ...) using stp_##type_ = rose::Select<__VA_ARGS__>;
#include "step/schema.def"

namespace rose {

// The setter is a template only so that its parameter's type need not be complete before the setter is called:
// entities refer to each other in circles.
#define ENTITY(entity_, supertypes_, ...)      \
    template <class Self>                      \
    struct Attributes<entity::entity_, Self> { \
        using Slot = Slots<entity::entity_>;   \
        __VA_ARGS__                            \
    };
#define MUST(attribute_, type_)                                                                       \
    auto attribute_() const {                                                                         \
        return Accessor<type_, Self>::Get(static_cast<const Self&>(*this), Slot::attribute_);         \
    }                                                                                                 \
    template <class Owner = Self>                                                                     \
    Self attribute_(const typename Accessor<type_, Owner>::Argument& value) const {                   \
        return Accessor<type_, Owner>::Set(static_cast<const Self&>(*this), Slot::attribute_, value); \
    }
#define MAY MUST
#include "step/schema.def"

}  // namespace rose

/// A new instance of an entity, with every attribute unset, in the given design or else the current one.
template <class T>
T Create(RoseDesign* design = nullptr) {
    return T::CreateIn(design ? *design : *RoseInterface::design());
}

/// Whether the object is of an entity, or fits a select of entities; false for null.
template <rose::Reference T>
bool Is(RoseObject object) {
    return T::Admits(object);
}

/// The object seen as a T, or null when it is none.
template <rose::Reference T>
T As(RoseObject object) {
    return T(Is<T>(object) ? object.instance() : nullptr);
}

template <rose::entity::Id... Leaves>
struct std::hash<rose::Ref<Leaves...>> : std::hash<RoseObject> {};
