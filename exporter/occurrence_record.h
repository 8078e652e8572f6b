#pragma once

#include <cstddef>
#include <unordered_map>
#include <utility>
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

/// Records by path. A path is found in constant time, also among the many instances of a large assembly, and the
/// records are written in the order of their paths, so that the file doesn't depend on the order of the calls.
class OccurrenceRecords {
public:
    /// Null when the path has no record.
    OccurrenceRecord* Find(const IdSet& path);
    /// The path must have no record yet.
    OccurrenceRecord& Add(IdSet path, OccurrenceRecord record);

    /// All the records, their paths in lexicographic order.
    std::vector<const OccurrenceRecord*> InPathOrder() const;

private:
    struct PathHash {
        std::size_t operator()(const IdSet& path) const;
    };

    std::unordered_map<IdSet, OccurrenceRecord, PathHash> records;
};

}  // namespace corvane
