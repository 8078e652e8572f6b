#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "corvane/vectors.h"
#include "step/schema.h"

namespace corvane {

/// Finds the vertices of one body by their position, in constant time.
class VertexIndex {
public:
    /// The vertex added first among those whose x, y and z each lie within `MathUtil::kZEROTOLERANCE` of the
    /// position; null when there is none. A position that is not finite matches only one of the very same bits, so
    /// that each use of such a vertex finds the one vertex.
    stp_vertex_point Find(const Position& position) const;

    void Add(const Position& position, stp_vertex_point vertex);

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    struct Entry {
        Position position;
        stp_vertex_point vertex;
        std::uint32_t next;  ///< In the same bucket.
    };

    std::size_t BucketOf(const Position& cell) const;
    std::uint32_t FirstMatchIn(const Position& cell, const Position& position) const;
    void Link(std::uint32_t index);

    std::vector<Entry> entries;
    /// The vertices at positions that are not finite, which lie in no cell, by the bits of their coordinates.
    std::map<std::array<std::uint64_t, 3>, stp_vertex_point> strays;
    /// A hash table over the cells of a grid; its size is a power of two.
    std::vector<std::uint32_t> buckets;
};

}  // namespace corvane
