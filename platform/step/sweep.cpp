#include "step/sweep.h"

#include <cstdint>
#include <vector>

#include "step/dictionary.h"

namespace rose {
namespace {

bool IsSwept(RoseObject object) {
    return (object.isa(entity::representation_item) || object.isa(entity::founded_item)) &&
           !object.isa(entity::styled_item);
}

}  // namespace
}  // namespace rose

std::size_t rose_discard_unused_items(RoseDesign& design) {
    using rose::Instance;
    // By instance number: how many instances that are written refer to it, and whether it is left out.
    std::vector<std::uint32_t> users(design.size() + 1);
    std::vector<bool> left(design.size() + 1);
    for (const std::uint32_t number : design.discards()) left[number] = true;

    RoseCursor cursor(design);
    for (RoseObject object = cursor.next(); object; object = cursor.next()) {
        if (left[object.entity_id()]) continue;
        rose::ForEachReference(object, [&](Instance* target) { ++users[target->number]; });
    }

    std::vector<Instance*> unused;
    RoseCursor again(design);
    for (RoseObject object = again.next(); object; object = again.next()) {
        if (!left[object.entity_id()] && users[object.entity_id()] == 0 && rose::IsSwept(object))
            unused.push_back(object.instance());
    }

    std::size_t count = 0;
    while (!unused.empty()) {
        const RoseObject object(unused.back());
        unused.pop_back();
        design.discard(object);
        left[object.entity_id()] = true;
        ++count;
        rose::ForEachReference(object, [&](Instance* target) {
            if (--users[target->number] == 0 && !left[target->number] && rose::IsSwept(RoseObject(target)))
                unused.push_back(target);
        });
    }
    return count;
}
