#include "step/sweep.h"

#include <cstdint>
#include <vector>

#include "step/dictionary.h"

namespace rose {
namespace {

bool IsSwept(RoseObject object) {
    return object.isa(entity::representation_item) || object.isa(entity::founded_item);
}

/// Whether the instance says something of the items that it names, without using them: a layer, a group, an id or a
/// visibility does not place an item in a representation, and goes with the items that are left out.
bool IsNote(RoseObject object) {
    return object.isa(entity::presentation_layer_assignment) || object.isa(entity::group_assignment) ||
           object.isa(entity::id_attribute) || object.isa(entity::invisibility);
}

}  // namespace
}  // namespace rose

std::size_t rose_discard_unused_items(RoseDesign& design) {
    using rose::Instance;
    // By instance number: how many instances that are written, notes aside, refer to it, and whether it is left out.
    std::vector<std::uint32_t> users(design.size() + 1);
    std::vector<bool> left(design.size() + 1);
    for (const std::uint32_t number : design.discards()) left[number] = true;

    std::vector<Instance*> notes;
    RoseCursor cursor(design);
    for (RoseObject object = cursor.next(); object; object = cursor.next()) {
        if (left[object.entity_id()]) continue;
        if (rose::IsNote(object)) {
            notes.push_back(object.instance());
        } else {
            rose::ForEachReference(object, [&](Instance* target) { ++users[target->number]; });
        }
    }

    std::vector<Instance*> unused;
    RoseCursor again(design);
    for (RoseObject object = again.next(); object; object = again.next()) {
        if (!left[object.entity_id()] && users[object.entity_id()] == 0 && rose::IsSwept(object))
            unused.push_back(object.instance());
    }

    std::size_t count = 0;
    const auto leaveOut = [&](RoseObject object) {
        design.discard(object);
        left[object.entity_id()] = true;
        ++count;
    };
    while (!unused.empty()) {
        const RoseObject object(unused.back());
        unused.pop_back();
        leaveOut(object);
        rose::ForEachReference(object, [&](Instance* target) {
            if (--users[target->number] == 0 && !left[target->number] && rose::IsSwept(RoseObject(target)))
                unused.push_back(target);
        });
    }

    // A note loses what was left out, and goes when it has nothing left to say, which another note may have named.
    const auto isLeft = [&](Instance* target) { return static_cast<bool>(left[target->number]); };
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (Instance* note : notes) {
            if (left[note->number] || rose::DropReferences(RoseObject(note), isLeft)) continue;
            leaveOut(RoseObject(note));
            dropped = true;
        }
    }
    return count;
}
