#pragma once

#include <cstddef>
#include <string_view>

#include "step/object.h"

namespace rose {

class Encoder;

/// Is handed each instance that an attribute refers to, with the context that was passed along.
using ReferenceVisitor = void (*)(void* context, Instance* target);

/// What schema.def says of an attribute, for the code that handles all entities alike.
struct AttributeInfo {
    std::size_t size;
    std::size_t alignment;
    /// Writes the attribute from its bytes in an instance, whether it is set or not.
    void (*write)(Encoder& encoder, const std::byte* stored);
    /// Visits each instance that the attribute refers to, also through selects and aggregates, once for each time it
    /// is referred to; null for an attribute whose type admits no instance.
    void (*references)(const std::byte* stored, ReferenceVisitor visit, void* context);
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

}  // namespace rose
