#pragma once

#include <map>
#include <unordered_map>
#include <vector>

#include "corvane/ids.h"
#include "step/schema.h"

namespace corvane {

/// How the occurrence at the end of one path of instances is overridden.
struct OccurrenceRecord {
    /// What is overridden: the main representation of the component at the path's end, or the items of the body there.
    std::vector<stp_styled_item_target> targets;
    /// The relationship of each instance on the path, outermost first.
    std::vector<stp_representation_relationship> styleContext;
    /// Empty when the styles are not overridden.
    IdSet styleIds;
    bool visible = true;
};

/// By path.
using OccurrenceRecords = std::map<IdSet, OccurrenceRecord>;

/// Whether the occurrence at the end of a path is shown, by path.
using PathVisibilities = std::unordered_map<IdSet, bool>;

}  // namespace corvane
