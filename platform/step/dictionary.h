#pragma once

#include <cstddef>
#include <string_view>

#include "step/object.h"

namespace rose {

class Encoder;

/// Is handed each instance that an attribute refers to, with the context that was passed along.
using ReferenceVisitor = void (*)(void* context, Instance* target);
/// Answers whether a reference to the instance is to be taken out.
using ReferenceFilter = bool (*)(void* context, Instance* target);

/// What schema.def says of an attribute, for the code that handles all entities alike.
struct AttributeInfo {
    std::size_t size;
    std::size_t alignment;
    /// Writes the attribute from its bytes in an instance, whether it is set or not.
    void (*write)(Encoder& encoder, const std::byte* stored);
    /// Visits each instance that the attribute refers to, also through selects and aggregates, once for each time it
    /// is referred to; null for an attribute whose type admits no instance.
    void (*references)(const std::byte* stored, ReferenceVisitor visit, void* context);
    /// Takes out each reference that `drop` answers true for: a reference is unset, an aggregate loses the member.
    /// Answers whether that left the attribute unset. Null where a reference can't go alone: in a select that holds
    /// values too, or in an aggregate of aggregates.
    bool (*dropReferences)(std::byte* stored, ReferenceFilter drop, void* context);
    bool optional;
};

struct EntityInfo {
    std::string_view name;
    int firstSlot;
    int endSlot;
    /// The slots of the inherited attributes that it derives, each plus one; 0 in a place that is not used.
    std::array<int, 2> derived;
};

const AttributeInfo& DescribeAttribute(int slot);
const EntityInfo& DescribeEntity(entity::Id entity);

/// Calls `visit(Instance*)` for each instance that the object's attributes refer to, once for each reference.
template <class Visit>
void ForEachReference(RoseObject object, Visit visit) {
    const Layout& layout = *object.instance()->layout;
    const auto* bytes = reinterpret_cast<const std::byte*>(object.instance());
    const ReferenceVisitor call = [](void* context, Instance* target) { (*static_cast<Visit*>(context))(target); };
    for (const int slot : layout.referenceSlots) {
        DescribeAttribute(slot).references(bytes + layout.offsets[slot], call, &visit);
    }
}

/// Takes out of the object's attributes each reference for which `drop(Instance*)` answers true. Answers whether the
/// object is still whole: false if a mandatory attribute lost its last reference, or if a reference to drop could not
/// go alone; the object must then be left out.
template <class Drop>
bool DropReferences(RoseObject object, Drop drop) {
    struct Context {
        Drop& drop;
        bool any;
    } context{drop, false};
    const ReferenceFilter filter = [](void* state, Instance* target) {
        return static_cast<Context*>(state)->drop(target);
    };
    const ReferenceVisitor note = [](void* state, Instance* target) {
        auto& found = *static_cast<Context*>(state);
        found.any = found.any || found.drop(target);
    };
    const Layout& layout = *object.instance()->layout;
    auto* bytes = reinterpret_cast<std::byte*>(object.instance());
    bool whole = true;
    for (const int slot : layout.referenceSlots) {
        const AttributeInfo& attribute = DescribeAttribute(slot);
        std::byte* stored = bytes + layout.offsets[slot];
        context.any = false;
        if (!attribute.dropReferences) {
            attribute.references(stored, note, &context);
            whole = whole && !context.any;
        } else if (attribute.dropReferences(stored, filter, &context) && !attribute.optional) {
            whole = false;
        }
    }
    return whole;
}

}  // namespace rose
