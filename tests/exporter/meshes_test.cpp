/*
 * Exports polygon meshes as tessellated solids and checks how polygons are divided into faces,
 * numbered, coloured, hidden or left out. The tests start from the small pyramid built here or
 * from a single triangle, and read the faces of the one solid in the file. Volume rebuilds the
 * triangles from the written indices, so a lost, doubled or flipped polygon changes its result,
 * while Colour and FaceColours reduce the styles to short words that can be compared.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/mesh.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

// Positions of the attributes in a COMPLEX_TRIANGULATED_FACE, after the name at 0. Position 4 is
// skipped because it is the one written as `$` in the expected texts below.
enum FaceAttribute { kCoordinates = 1, kPnmax, kNormals, kPnindex = 5, kStrips, kFans };

/// A base of 2 by 3 and a height of 4, off the origin. Polygon 0 is the base; `styleSets` has an entry for each
/// polygon.
host::Mesh Pyramid(const std::vector<std::optional<std::uint32_t>>& styleSets = {{}, {}, {}, {}, {}}) {
    host::Mesh mesh;
    // The base lists its corners as 3, 2, 1, 0 so that it faces down, away from the apex, just as
    // the sides face outwards. Volume needs this common orientation. The expected volume is 2 * 3
    // * 4 / 3 = 8.
    mesh.vertices = {{1, 1, 1}, {3, 1, 1}, {3, 4, 1}, {1, 4, 1}, {2, 2, 5}};
    const std::vector<host::Mesh::Indices> polygons{{3, 2, 1, 0}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
    for (std::size_t i = 0; i < polygons.size(); ++i) mesh.AddPolygon(polygons[i], {}, styleSets.at(i));
    return mesh;
}

std::vector<Value> Faces(const StepFile& file) {
    return file.One("TESSELLATED_SOLID")[1].Items();
}

/// The sum of the signed tetrahedra between the origin and each triangle of the fans.
double Volume(const StepFile& file) {
    double volume = 0;
    for (const Value& face : Faces(file)) {
        const auto at = [](const Value& list, const Value& number) {
            // Numbers in the file count from 1, the lists here from 0.
            return list[static_cast<std::size_t>(number.Integer() - 1)];
        };
        for (const Value& fan : face[kFans]) {
            const auto corner = [&](std::size_t i) {
                // A fan does not name coordinates directly: its number picks an entry of the
                // face's pnindex, and that entry picks the row in the coordinates list. With
                // pnindex (2,3,5,1,4), the fan (4,1,3) means the rows 1, 2 and 5.
                return at(face[kCoordinates][2], at(face[kPnindex], fan[i])).Reals();
            };
            // Every triangle of a fan shares corner 0, so (1,2,3,4) gives 1-2-3 and 1-3-4. A fan
            // of n corners has n - 2 triangles.
            for (std::size_t i = 2; i < fan.Size(); ++i) {
                const std::vector<double> a = corner(0), b = corner(i - 1), c = corner(i);
                // This is a · (b × c), six times the signed volume of one tetrahedron. For the
                // pyramid the base adds -12 and the sides -6, 39, 36 and -9, in all 48, hence 8
                // after the division.
                volume += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
                          a[2] * (b[0] * c[1] - b[1] * c[0]);
            }
        }
    }
    return volume / 6;
}

/// "red", "blue", or "" for an item without a styled item.
std::string Colour(const StepFile& file, const Value& item) {
    if (file.Users(item, "STYLED_ITEM").empty()) return "";
    const std::string styles = file.OneUser(item, "STYLED_ITEM")[1].Expand();
    const auto has = [&](const char* text) { return styles.find(text) != std::string::npos; };
    // A colour may be written by its name or as three numbers, so both forms are accepted. A style
    // that matches neither colour is returned in full, which lets a failed comparison show what
    // was written.
    if (has("'red'") || has(",1.,0.,0.)")) return "red";
    return has("'blue'") || has(",0.,0.,1.)") ? "blue" : styles;
}

std::vector<std::string> FaceColours(const StepFile& file) {
    std::vector<std::string> colours;
    for (const Value& face : Faces(file)) colours.push_back(Colour(file, face));
    return colours;
}

TEST(Meshes, SegmentsAreFacesOverSharedCoordinatesAndKeepTheVolume) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.SetUnit(corvane::UnitTypeEnum::kInch);
    // The empty segment must not make a face. In the last one, pnindex follows the first use of
    // each vertex: polygon 2 brings 2, 3, 5, polygon 1 adds 1 and polygon 3 adds 4.
    part.Add(host::GeometricSet()).Add(u"Spitze", Pyramid()).segments = {{0}, {}, {2, 1, 3, 4}};
    const Exported out = Export(model, Ap242());

    EXPECT_THAT(Expand(Faces(out.file), 0),
                ElementsAre("COMPLEX_TRIANGULATED_FACE('',COORDINATES_LIST,4,(),$,(4,3,2,1),(),((1,2,3,4)))",
                            "COMPLEX_TRIANGULATED_FACE('',COORDINATES_LIST,5,(),$,(2,3,5,1,4),(),"
                            "((1,2,3),(4,1,3),(2,5,3),(5,4,3)))"));
    EXPECT_EQ(out.file.One("COORDINATES_LIST")[1].Integer(), 5);
    EXPECT_DOUBLE_EQ(Volume(out.file), 2.0 * 3 * 4 / 3);
    EXPECT_THAT(out.file.Users(out.file.Named("TESSELLATED_SOLID", "Spitze")),
                ElementsAre(out.file.One("TESSELLATED_SHAPE_REPRESENTATION")));
    EXPECT_THAT(out.warnings, IsEmpty());
}

TEST(Meshes, WithoutSegmentsPolygonsAreGroupedInTheOrderOfTheirStyleIds) {
    host::Model model;
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    const corvane::IdSet blue{model.AddStyle({0, 0, 1}).id};
    host::Mesh& mesh = model.AddPart(u"Part").Add(Pyramid({0, 1, 4, {}, 2}));
    mesh.styles = blue;
    // Style ids count from 0 here. Polygons 1 and 4 have the ids 1 and 2, whose sets are equal, so
    // they share the red face. The other face takes polygon 0, whose blue is that of the mesh
    // itself, polygon 2, whose id 4 is out of range, and polygon 3, which has no id.
    mesh.styleSets = {blue, red, red, {"unused"}};
    const StepFile file = Export(model, Ap242()).file;

    ASSERT_THAT(FaceColours(file), ElementsAre("red", ""));
    EXPECT_EQ(Colour(file, file.One("TESSELLATED_SOLID")), "blue");
    EXPECT_THAT(Faces(file)[0][kPnindex].Integers(), ElementsAre(1, 2, 5, 4));
    EXPECT_EQ(Faces(file)[1][kFans].Size(), 3U);
    EXPECT_DOUBLE_EQ(Volume(file), 8);
}

TEST(Meshes, ASegmentIsStyledLikeItsFirstPolygonAndHiddenWithTheMesh) {
    host::Model model;
    host::Mesh& mesh = model.AddPart(u"Part").Add(Pyramid({1, 1, 0, 2, {}}));
    mesh.styleSets = {{model.AddStyle({1, 0, 0}).id}, {model.AddStyle({0, 0, 1}).id}};
    // The segment {2, 1} is red because polygon 2 comes first and has id 0; the blue of polygon 1
    // does not count. Polygon 3 has the id 2, which is past the two sets, so its face stays
    // unstyled like that of polygon 4.
    mesh.segments = {{0}, {2, 1}, {3}, {4}};
    mesh.visible = false;
    const StepFile file = Export(model, Ap242()).file;

    ASSERT_THAT(FaceColours(file), ElementsAre("blue", "red", "", ""));
    std::vector<Value> hidden;
    for (const Value& styled : file.One("INVISIBILITY")[0]) hidden.push_back(styled[2]);
    // Only the styled faces need hiding of their own; the other two have no styled item and are
    // covered by that of the solid.
    EXPECT_THAT(hidden, ElementsAre(Faces(file)[0], Faces(file)[1], file.One("TESSELLATED_SOLID")));
}

TEST(Meshes, SegmentsThatNameNoPolygonDoNotCostTheSolidItsFaces) {
    host::Model model;
    // Both segments are empty. They must be treated like no segments at all, or the solid would
    // have no faces.
    model.AddPart(u"Part").Add(Pyramid()).segments.resize(2);
    EXPECT_DOUBLE_EQ(Volume(Export(model, Ap242()).file), 8);
}

TEST(Meshes, AFaceHasOneNormalOrOneForEachPointOrNone) {
    const struct {
        std::vector<corvane::Vector> normals;
        host::Mesh::Indices ofCorners;
        const char* written;
    } cases[] = {
        {{{0, 0, 1}}, {0, 0, 0}, "((0.,0.,1.))"},
        {{{0, 0, 1}, {0, 1, 0}}, {1, 0, 1}, "((0.,1.,0.),(0.,0.,1.),(0.,1.,0.))"},
        {{{0, 0, 1}, {0, 1, 0}}, {1, 2, 0}, "()"},
        {{{0, 0, 1}}, {}, "()"},
    };
    // The cases in turn: one normal for all corners is written once; differing normals are written
    // one for each point; index 2 is past the two normals, so all are dropped; and a normal that
    // no corner refers to is not used.
    for (const auto& [normals, ofCorners, written] : cases) {
        host::Model model;
        host::Mesh& mesh = model.AddPart(u"Part").Add(host::Mesh());
        mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
        mesh.normals = normals;
        mesh.AddPolygon({0, 1, 2}, ofCorners);
        // Both segments name the same polygon, and each must get a face with the full normals.
        mesh.segments = {{0}, {0}};
        const std::vector<Value> faces = Faces(Export(model, Ap242()).file);
        ASSERT_EQ(faces.size(), 2U);
        for (const Value& face : faces) EXPECT_EQ(face[kNormals].Expand(), written);
    }
}

TEST(Meshes, UnusablePolygonsAreLeftOutWithoutATrace) {
    host::Model model;
    host::Mesh& mesh = model.AddPart(u"Part").Add(Pyramid());
    mesh.styleSets = {{model.AddStyle({1, 0, 0}).id}};
    // Only the last entry is usable. Polygon 99 does not exist, vertex 5 is past the five
    // vertices, and two corners or none make no triangle. The braces evaluate from left to right,
    // so the polygons are added in the order they are listed.
    mesh.segments = {{99, mesh.AddPolygon({2, 3, 5}), mesh.AddPolygon({2, 3}), mesh.AddPolygon({}), 1}};

    EXPECT_THAT(Expand(Faces(ExportFaulty(model, Ap242()).file), 0),
                ElementsAre("COMPLEX_TRIANGULATED_FACE('',COORDINATES_LIST,3,(),$,(1,2,5),(),((1,2,3)))"));
}

TEST(Meshes, AMeshIsWrittenOnceAndOnlyUnderAP242WithPolygonsAndThreeVertices) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    // Three vertices but no polygons, then a pyramid cut down to two vertices: neither may be
    // written. Of the two whole pyramids that follow, the second takes the id of the first, which
    // leaves one COORDINATES_LIST under AP242.
    part.Add(host::Mesh()).vertices.resize(3);
    part.Add(Pyramid()).vertices.resize(2);
    const corvane::UTF8String id = part.Add(Pyramid()).id;
    part.Add(Pyramid()).id = id;
    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(model, Options(protocol));
        EXPECT_EQ(out.file.Count("COORDINATES_LIST"), protocol == Protocol::kAP242 ? 1U : 0U);
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

}  // namespace
