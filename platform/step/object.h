#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "step/entities.h"

class RoseDesign;

namespace rose {

/// Where the instances of one entity, or of one combination of entities, keep their attributes in one design.
struct Layout {
    Layout(RoseDesign& design, const Lineage& lineage, std::size_t index);

    RoseDesign* design;
    Lineage lineage;
    std::size_t index;     ///< Its place among the design's layouts.
    std::size_t size = 0;  ///< Of an instance, in bytes.
    EntitySet kinds;
    /// By slot; 0 for an attribute that these instances lack or derive.
    std::array<std::uint16_t, kSlotCount> offsets{};
    /// The slots of the stored attributes whose type admits a reference to an instance, in order.
    std::vector<int> referenceSlots;
};

/// The head of an instance. Its attributes follow from `kAttributesAt` on, so a name fits into the padding.
struct Instance {
    static constexpr std::size_t kAttributesAt = sizeof(void*) + sizeof(std::uint32_t);

    const Layout* layout;
    std::uint32_t number;
};

}  // namespace rose

/// Refers to an instance of any entity, or to none. Like a pointer it is passed by value, owns nothing, and is valid
/// as long as the instance's design.
class RoseObject {
public:
    RoseObject() = default;
    RoseObject(std::nullptr_t) {}
    explicit RoseObject(rose::Instance* instance) : target(instance) {}

    explicit operator bool() const { return target != nullptr; }
    friend bool operator==(RoseObject a, RoseObject b) { return a.target == b.target; }

    /// Whether this is an instance of the entity or of a subtype; false for null.
    bool isa(rose::entity::Id entity) const { return target && target->layout->kinds[entity]; }

    /// The instance's number in the file: 1, 2, 3 ... in order of creation; 0 for null. Unlike an address, it orders
    /// instances the same way in every run.
    std::uint32_t entity_id() const { return target ? target->number : 0; }

    rose::Instance* instance() const { return target; }

private:
    rose::Instance* target = nullptr;
};

template <>
struct std::hash<RoseObject> {
    std::size_t operator()(RoseObject object) const noexcept { return object.entity_id(); }
};
