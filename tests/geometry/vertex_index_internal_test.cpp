#include "geometry/vertex_index.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>

namespace {

using corvane::Position;
using corvane::VertexIndex;

/// The best of three runs that look each of `count` distinct positions with this x up and add it, as a body's
/// vertices are.
double SecondsToIndex(std::size_t count, double x) {
    double best = std::numeric_limits<double>::infinity();
    for (int run = 0; run < 3; ++run) {
        VertexIndex index;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < count; ++i) {
            const Position position{x, static_cast<double>(i), 0};
            if (!index.Find(position)) index.Add(position, nullptr);
        }
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// A body may have many vertices at positions that are not finite, and they are found about as fast as the others.
TEST(VertexIndex, PositionsThatAreNotFiniteAreFoundAsFastAsOthers) {
    constexpr std::size_t kCount = 40'000;
    const double finite = SecondsToIndex(kCount, 1);
    const double infinite = SecondsToIndex(kCount, std::numeric_limits<double>::infinity());
    // A search through all of them would take some hundred times as long.
    EXPECT_LT(infinite, 20 * finite) << finite << " s for finite positions, " << infinite << " s for the others";
}

}  // namespace
