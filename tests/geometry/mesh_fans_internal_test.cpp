/*
 * Checks how chosen polygons of a mesh become the points, normals and triangle fans of one face
 * entity. Each test adds polygons to the fixture's five-vertex mesh before it builds the
 * converter, then reads the filled entity back into plain vectors.
 */
#include "geometry/mesh_fans.h"

#include <gmock/gmock.h>

#include <vector>

#include "host/mesh.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Face {
    // Mesh vertices counted from 1, so vertex 4 appears as 5.
    std::vector<int> pnindex;
    /// Each normal by its x.
    std::vector<double> normals;
    // Places in pnindex, also counted from 1, not vertex numbers.
    std::vector<std::vector<int>> fans;
};

class MeshFansTest : public testing::Test {
protected:
    MeshFansTest() {
        RoseInterface::useDesign(&design);
        mesh.vertices.resize(5);
        mesh.normals = {{10, 0, 0}, {11, 0, 0}, {12, 0, 0}};
    }

    static Face Fill(corvane::MeshFans& fans, const corvane::PolygonIndexSet& polygons) {
        const auto entity = Create<stp_complex_triangulated_face>();
        fans.Fill(entity, polygons);
        Face face;
        for (const int number : entity.pnindex()) face.pnindex.push_back(number);
        for (const rose::Triple normal : entity.normals()) face.normals.push_back(normal[0]);
        for (const auto fan : entity.triangle_fans()) {
            face.fans.emplace_back();
            for (const int place : fan) face.fans.back().push_back(place);
        }
        EXPECT_EQ(entity.pnmax(), static_cast<int>(face.pnindex.size()));
        return face;
    }

    RoseDesign design{"mesh"};
    host::Mesh mesh;
};

TEST_F(MeshFansTest, EachFaceNumbersItsOwnPointsAndTakesTheirFirstNormals) {
    mesh.AddPolygon({4, 2, 0}, {0, 1, 2});
    mesh.AddPolygon({0, 2, 1, 3}, {0, 0, 1, 0});
    corvane::MeshFans fans(mesh);

    // The second polygon finds vertices 0 and 2 at places 3 and 2 and appends 1 and 3 as places 4
    // and 5. Vertex 0 keeps normal 12 from the first polygon, though the second gives it 10.
    const Face whole = Fill(fans, {0, 1});
    EXPECT_THAT(whole.pnindex, ElementsAre(5, 3, 1, 2, 4));
    EXPECT_THAT(whole.normals, ElementsAre(10, 11, 12, 11, 10));
    EXPECT_THAT(whole.fans, ElementsAre(ElementsAre(1, 2, 3), ElementsAre(3, 2, 4, 5)));

    const Face quad = Fill(fans, {1});
    EXPECT_THAT(quad.pnindex, ElementsAre(1, 3, 2, 4));
    EXPECT_THAT(quad.normals, ElementsAre(10, 10, 11, 10));
    EXPECT_THAT(quad.fans, ElementsAre(ElementsAre(1, 2, 3, 4)));
}

TEST_F(MeshFansTest, NormalsForOnlySomePointsAreLeftOut) {
    // Normal index 3 is past the mesh's three normals.
    mesh.AddPolygon({0, 1, 2}, {0, 3, 2});
    mesh.AddPolygon({0, 1, 2}, {0, 1, 2});
    mesh.AddPolygon({2, 1, 3});
    corvane::MeshFans fans(mesh);
    EXPECT_THAT(Fill(fans, {0}).normals, IsEmpty());
    // Polygon 2 has no normals, which drops those of polygon 1 as well.
    EXPECT_THAT(Fill(fans, {1, 2}).normals, IsEmpty());
}

TEST_F(MeshFansTest, AFaultyPolygonLeavesNoPointsBehind) {
    mesh.AddPolygon({3, 4, 5});
    mesh.AddPolygon({3, 4});
    mesh.AddPolygon({});
    mesh.AddPolygon({0, 1, 2});
    corvane::MeshFans fans(mesh);
    // Polygon 0 names vertex 5 where the last is 4, the next two have fewer than three corners,
    // and index 4 is past the last polygon. Vertices 3 and 4 must not take up places.
    const Face face = Fill(fans, {0, 1, 2, 3, 4});
    EXPECT_THAT(face.pnindex, ElementsAre(1, 2, 3));
    EXPECT_THAT(face.fans, ElementsAre(ElementsAre(1, 2, 3)));
}

}  // namespace
