#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace rose {

/// Hands out zeroed memory that stays in place until the arena is destroyed.
class Arena {
public:
    static constexpr std::size_t kAlignment = 8;

    static constexpr std::size_t Aligned(std::size_t size) { return (size + kAlignment - 1) / kAlignment * kAlignment; }

    /// Throws std::bad_alloc, and then leaves the arena as it was.
    std::byte* allocate(std::size_t size) {
        size = Aligned(size);
        const bool fits = size <= static_cast<std::size_t>(limit - next);
        std::byte* start = fits ? std::exchange(next, next + size) : allocateBlock(size);
        // Zeroed here and not by the block, so that the unused end of a block is never touched and costs no memory.
        std::fill_n(start, size, std::byte{});
        return start;
    }

    std::size_t blockCount() const { return blocks.size(); }

    /// The part of a block that was handed out. Small allocations follow each other in these without gaps, in the
    /// order in which they were made.
    std::span<std::byte> block(std::size_t index) const;

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t used;
    };

    std::byte* allocateBlock(std::size_t size);

    std::vector<Block> blocks;
    std::size_t open = 0;  ///< The block that `next` and `limit` point into.
    std::byte* next = nullptr;
    std::byte* limit = nullptr;
};

}  // namespace rose
