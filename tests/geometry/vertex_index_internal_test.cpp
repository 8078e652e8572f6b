#include "geometry/vertex_index.h"

#include <gmock/gmock.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "tests/platform/step/design_fixture.h"

namespace {

using corvane::Position;
using corvane::VertexIndex;
using VertexIndices = support::DesignFixture;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A body may have many vertices at positions that are not finite: each use of one finds it again, and only it.
TEST_F(VertexIndices, FindAVertexThatIsNotFiniteByItsVeryBits) {
    const std::vector<Position> positions = {{kInfinity, 0, 0}, {-kInfinity, 0, 0}, {kNaN, 0, 0},
                                             {kInfinity, 1, 0}, {0, 0, kInfinity},  {1e-300, kNaN, 2}};
    VertexIndex index;
    std::vector<stp_vertex_point> vertices;
    for (const Position& position : positions) {
        ASSERT_FALSE(index.Find(position)) << position.x << ' ' << position.y << ' ' << position.z;
        vertices.push_back(Create<stp_vertex_point>());
        index.Add(position, vertices.back());
    }
    // The first vertex added for a position wins, as for finite ones.
    index.Add(positions[0], Create<stp_vertex_point>());
    for (std::size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(index.Find(positions[i]), vertices[i]) << i;
    EXPECT_FALSE(index.Find({kInfinity, 1e-12, 0}));
}

}  // namespace
