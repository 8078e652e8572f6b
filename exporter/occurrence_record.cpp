/*
 * Keeps override records by their path of instances: it hashes a path, finds or adds its record,
 * and lists the records sorted by path.
 */
#include "exporter/occurrence_record.h"

#include <algorithm>
#include <functional>

namespace corvane {

std::size_t OccurrenceRecords::PathHash::operator()(const IdSet& path) const {
    constexpr std::size_t kMultiplier = 1000003;
    std::size_t hash = 0;
    // Multiplying before each addition makes the order of the ids count, so the paths (a, b) and
    // (b, a) generally get different hashes.
    for (const UTF8String& id : path) hash = hash * kMultiplier + std::hash<UTF8String>()(id);
    return hash;
}

OccurrenceRecord* OccurrenceRecords::Find(const IdSet& path) {
    const auto found = records.find(path);
    return found == records.end() ? nullptr : &found->second;
}

OccurrenceRecord& OccurrenceRecords::Add(IdSet path, OccurrenceRecord record) {
    // An existing record for the path is kept and returned, and the one passed in is then dropped.
    return records.emplace(std::move(path), std::move(record)).first->second;
}

std::vector<const OccurrenceRecord*> OccurrenceRecords::InPathOrder() const {
    using Entry = const std::pair<const IdSet, OccurrenceRecord>*;
    std::vector<Entry> entries;
    entries.reserve(records.size());
    for (const auto& entry : records) entries.push_back(&entry);
    // Sorting by path makes the order of the result independent of the order in which `records` is
    // iterated.
    std::sort(entries.begin(), entries.end(), [](Entry a, Entry b) { return a->first < b->first; });

    std::vector<const OccurrenceRecord*> sorted;
    sorted.reserve(entries.size());
    for (const Entry entry : entries) sorted.push_back(&entry->second);
    return sorted;
}

}  // namespace corvane
