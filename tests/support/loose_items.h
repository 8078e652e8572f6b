#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "step/schema.h"

namespace support {

/// Puts every representation item of the current design into one representation, for a test that makes items that
/// nothing holds: the file leaves out what nothing uses.
inline void HoldEveryItem() {
    const RoseDesign& design = *RoseInterface::design();
    std::vector<stp_representation_item> items;
    RoseCursor cursor(design);
    for (RoseObject object = cursor.next(rose::entity::representation_item); object;
         object = cursor.next(rose::entity::representation_item)) {
        const std::vector<std::uint32_t>& discards = design.discards();
        if (std::find(discards.begin(), discards.end(), object.entity_id()) == discards.end()) {
            items.push_back(As<stp_representation_item>(object));
        }
    }
    const auto context = Create<stp_geometric_representation_context>()
                             .context_identifier("")
                             .context_type("3D")
                             .coordinate_space_dimension(3);
    Create<stp_representation>().name("").items(items).context_of_items(context);
}

}  // namespace support
