/*
 * Hashes the grid cell of each finite position into a table of buckets, whose chains run through
 * the entries by index. Add links a vertex under its own cell only, so Find does the spreading: it
 * searches every cell that a small box round the query touches. Positions that are not finite
 * bypass the grid and live in a map keyed by their bits.
 */
#include "geometry/vertex_index.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "corvane/math_util.h"

namespace corvane {
namespace {

/// A cell is some 75 tolerances wide: few positions lie near a border, and few distinct vertices share a cell.
constexpr double kCellsPerUnit = 0x1p27;

/// Round coordinates lie in the middle of their cell.
Position CellOf(const Position& position) {
    // Adding 0.5 before the floor also keeps -0.0 out of the result; its bits would hash unlike
    // those of 0.
    const auto cell = [](double coordinate) { return std::floor(coordinate * kCellsPerUnit + 0.5); };
    return {cell(position.x), cell(position.y), cell(position.z)};
}

bool IsFinite(const Position& position) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z);
}

// Bits can serve as a map key where the numbers can't: a NaN is not even equal to itself.
std::array<std::uint64_t, 3> BitsOf(const Position& position) {
    const auto bits = [](double coordinate) { return std::bit_cast<std::uint64_t>(coordinate); };
    return {bits(position.x), bits(position.y), bits(position.z)};
}

}  // namespace

std::size_t VertexIndex::BucketOf(const Position& cell) const {
    std::uint64_t hash = 0;
    for (const double coordinate : {cell.x, cell.y, cell.z}) {
        hash ^= std::bit_cast<std::uint64_t>(coordinate);
        // Whole numbers stored as doubles differ mostly in their high bits, and a product carries
        // bits only upwards, so the high half is folded down first.
        hash = (hash ^ hash >> 32) * 0x9E37'79B9'7F4A'7C15;
    }
    // Takes the top bits: 64 buckets give a shift of 58 and an index from 0 to 63. The table must
    // not be empty here.
    return hash >> (64 - std::countr_zero(buckets.size()));
}

std::uint32_t VertexIndex::FirstMatchIn(const Position& cell, const Position& position) const {
    std::uint32_t first = kNone;
    for (std::uint32_t i = buckets[BucketOf(cell)]; i != kNone; i = entries[i].next) {
        // A chain runs from the newest entry to the oldest and may mix cells that share a bucket,
        // so it is walked to its end, comparing positions.
        if (MathUtil::IsEqual(entries[i].position, position, MathUtil::kZEROTOLERANCE)) first = std::min(first, i);
    }
    return first;
}

stp_vertex_point VertexIndex::Find(const Position& position) const {
    if (!IsFinite(position)) {
        const auto same = strays.find(BitsOf(position));
        return same == strays.end() ? nullptr : same->second;
    }
    // Before the first Add there are no buckets to look in.
    if (entries.empty()) return nullptr;
    // Twice the tolerance, so that rounding can't hide a neighbouring cell.
    constexpr double kReach = 2 * MathUtil::kZEROTOLERANCE;
    const Position low = CellOf(position - Vector{kReach, kReach, kReach});
    const Position high = CellOf(position + Vector{kReach, kReach, kReach});
    std::uint32_t first = FirstMatchIn(low, position);
    // The box is narrower than a cell, so its eight corners reach every cell it touches. Bits 1, 2
    // and 4 pick the high x, y and z: corner 5 is high x, low y, high z. Corners that name the
    // same cell twice do no harm, as the lowest index wins.
    for (int corner = 1; corner < 8 && low != high; ++corner) {
        const Position cell{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
        first = std::min(first, FirstMatchIn(cell, position));
    }
    return first == kNone ? nullptr : entries[first].vertex;
}

void VertexIndex::Add(const Position& position, stp_vertex_point vertex) {
    // All of its kind would crowd into one bucket.
    if (!IsFinite(position)) {
        // Keeps the vertex that came first, as the grid does through its lowest index.
        strays.try_emplace(BitsOf(position), vertex);
        return;
    }
    if (entries.size() == buckets.size()) {
        constexpr std::size_t kFewestBuckets = 64;
        // The table grows from 0 to 64 and then doubles, so there is never more than one entry per
        // bucket on average. Clearing the heads drops the old chains; Link then rebuilds each one
        // for the new size.
        buckets.assign(std::max(kFewestBuckets, 2 * buckets.size()), kNone);
        for (std::uint32_t i = 0; i < entries.size(); ++i) Link(i);
    }
    entries.push_back({position, vertex, kNone});
    Link(static_cast<std::uint32_t>(entries.size() - 1));
}

void VertexIndex::Link(std::uint32_t index) {
    std::uint32_t& head = buckets[BucketOf(CellOf(entries[index].position))];
    entries[index].next = head;
    head = index;
}

}  // namespace corvane
