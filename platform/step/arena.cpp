#include "step/arena.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace rose {
namespace {

/// Each shared block is twice the size of the one before, within these bounds.
constexpr std::size_t kSmallestBlock = std::size_t{64} * 1024;
constexpr std::size_t kLargestBlock = std::size_t{16} * 1024 * 1024;

/// A larger allocation gets a block of its own, so that the rest of the open block is not lost.
constexpr std::size_t kLargestShared = kSmallestBlock / 8;

/// Faulting in small pages can take many times as long as filling them with instances. A refusal costs only time.
void AskForHugePages([[maybe_unused]] std::byte* start, [[maybe_unused]] std::size_t size) {
#ifdef MADV_HUGEPAGE
    constexpr std::size_t kHugePage = std::size_t{2} * 1024 * 1024;
    void* first = start;
    if (std::align(kHugePage, kHugePage, first, size)) madvise(first, size - size % kHugePage, MADV_HUGEPAGE);
#endif
}

}  // namespace

std::span<std::byte> Arena::block(std::size_t index) const {
    std::byte* start = blocks[index].bytes.get();
    return {start, next && index == open ? next : start + blocks[index].used};
}

std::byte* Arena::allocateBlock(std::size_t size) {
    const bool shared = size <= kLargestShared;
    const std::size_t openSize = next ? static_cast<std::size_t>(limit - blocks[open].bytes.get()) : 0;
    const std::size_t capacity = shared ? std::clamp(2 * openSize, kSmallestBlock, kLargestBlock) : size;
    blocks.push_back({std::make_unique_for_overwrite<std::byte[]>(capacity), size});
    std::byte* start = blocks.back().bytes.get();
    AskForHugePages(start, capacity);
    if (shared) {
        if (next) blocks[open].used = block(open).size();
        open = blocks.size() - 1;
        next = start + size;
        limit = start + capacity;
    }
    return start;
}

}  // namespace rose
