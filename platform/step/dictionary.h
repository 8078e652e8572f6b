#pragma once

#include <cstddef>
#include <string_view>

#include "step/entities.h"

namespace rose {

class Encoder;

/// What schema.def says of an attribute, for the code that handles all entities alike.
struct AttributeInfo {
    std::size_t size;
    std::size_t alignment;
    /// Writes the attribute from its bytes in an instance, whether it is set or not.
    void (*write)(Encoder& encoder, const std::byte* stored);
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

}  // namespace rose
