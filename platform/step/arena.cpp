#include "step/arena.h"

namespace rose {
namespace {

constexpr std::size_t kBlockSize = std::size_t{64} * 1024;

/// A larger allocation gets a block of its own, so that the rest of the open block is not lost.
constexpr std::size_t kLargestShared = kBlockSize / 8;

}  // namespace

std::span<std::byte> Arena::block(std::size_t index) const {
    std::byte* start = blocks[index].bytes.get();
    return {start, next && index == open ? next : start + blocks[index].used};
}

std::byte* Arena::allocateBlock(std::size_t size) {
    const bool shared = size <= kLargestShared;
    blocks.push_back({std::make_unique<std::byte[]>(shared ? kBlockSize : size), size});
    std::byte* start = blocks.back().bytes.get();
    if (shared) {
        if (next) blocks[open].used = block(open).size();
        open = blocks.size() - 1;
        next = start + size;
        limit = start + kBlockSize;
    }
    return start;
}

}  // namespace rose
