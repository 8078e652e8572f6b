/*
 * Builds small B-rep bodies, exports them as STEP and checks which entities come out, how they
 * refer to each other and which warnings are raised. A body goes from the host builders through
 * `ModelOf` or a part into `Export` or `ExportFaulty`; the result is then walked by attribute
 * position, counted from 0, with helpers such as `Faces`, `Uses` and `Edge`. Those helpers rest on
 * the order in which the builders make faces and edges: a cube's bottom comes first and its top
 * second. The style tests share a model and a part through a fixture. The fault tests apply one
 * damage at a time to a fresh body and compare what is left with a table.
 */
#include <gmock/gmock.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "corvane/math_util.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using corvane::Position;
using host::Body;
using host::EdgeData;
using host::FaceData;
using host::Topology;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Type = corvane::BodyTypeEnum;
using Secondary = corvane::SecondaryBodyTypeEnum;
using Closure = corvane::ShellClosureEnum;

// A primary type outside the handled ones. The export then goes by the secondary type, as it does
// for `kNone`, but a solid reached this way gets neither name nor style.
constexpr auto kUnknownType = static_cast<Type>(7);
const std::string kSolid = "MANIFOLD_SOLID_BREP";
const std::string kHollow = "BREP_WITH_VOIDS";
const std::string kSheet = "SHELL_BASED_SURFACE_MODEL";
const std::string kWire = "TRIMMED_CURVE";
// The letter in brackets is the id that `AddBody` gives, so a body added in another way does not
// produce this text unless it has the same id.
const std::string kIncomplete = "B-rep body (b) could not be exported completely";

/// The body is named "Body" and has the id "b".
Body& AddBody(host::Part& part, Body body) {
    // Overwrites whatever id the body came with, because the expected warning `kIncomplete` quotes
    // "b". A test that needs a second id adds that body to the part directly.
    body.id = "b";
    return part.Add(u"Body", std::move(body));
}

host::Model ModelOf(Body body) {
    host::Model model;
    AddBody(model.AddPart(u"Part"), std::move(body));
    return model;
}

// The defaults give a plain solid with nothing to fall back on, so a test that damages it sees the
// loss itself and not a substitute.
Body Cube(Type type = Type::kSolid, Secondary secondary = Secondary::kNone) {
    Body body = host::Box({0, 0, 0}, {9, 9, 9});
    body.type = type;
    body.secondaryType = secondary;
    return body;
}

// Giving all three axes the same bounds lets `Low` recognise a shell by a single number. The
// prefix keeps the names apart from those of `Cube`: "other-bottom-left" is the counterpart of
// "bottom-left", so a style can be aimed at one of two cubes.
host::ShellData* CubeShell(Topology& topology, double low, double high, const std::string& prefix = "other-") {
    return host::BoxShell(topology, {low, low, low}, {high, high, high}, prefix);
}

// The edge is returned so that a caller can still spoil its curve or its vertices after it has
// joined the body.
EdgeData* AddWire(Topology& topology, Position start, Position end) {
    return topology.AddWireEdge(topology.MakeLine(topology.MakeVertex(start), topology.MakeVertex(end)));
}

/// Has a solid and a wire edge, so that its types alone decide what is written.
Body CubeAndWire(Type type, Secondary secondary) {
    Body body = Cube(type, secondary);
    AddWire(*body.topology, {0, 0, 0}, {1, 0, 0});
    return body;
}

/// The items of bodies that reached a representation, directly or through a set.
std::vector<Value> BodyItems(const StepFile& file) {
    std::vector<Value> items;
    for (const Value& item : file.All()) {
        if (!item.Is(kSolid) && !item.Is(kHollow) && !item.Is(kSheet) && !item.Is(kWire)) continue;
        // An item has to be used by something besides its styles. With one representation and one
        // style it has 2 users against 1 and is kept; with the style alone it has 1 against 1 and
        // is dropped. The kept items stay in the order in which `All` gives them, and the tests
        // rely on that order.
        if (file.Users(item).size() > file.Users(item, "STYLED_ITEM").size()) items.push_back(item);
    }
    return items;
}

std::vector<std::string> Types(const std::vector<Value>& values) {
    std::vector<std::string> types;
    for (const Value& value : values) types.push_back(value.Type());
    return types;
}

Value Faces(const Value& solid) {
    // The first index leads from the solid to its outer shell, the second to the shell's list of
    // faces. It does not fit a surface model, where the first index gives a list of shells.
    return solid[1][1];
}
Value Uses(const Value& face, std::size_t bound = 0) {
    // Goes from the face to its list of bounds, picks one, then takes its loop and the loop's list
    // of oriented edges.
    return face[1][bound][1][1];
}
Value Edge(const Value& use) {
    return use[3];
}
Value Tail(const Value& use) {
    // An oriented edge with sense T runs from the edge's first vertex to its second, and one with
    // F runs the other way. For a use with F the tail is therefore the vertex at index 2.
    return Edge(use)[use[4].Word() == "T" ? 1 : 2];
}
Value Head(const Value& use) {
    // The mirror image of `Tail`. A loop is closed when the head of each use is the tail of the
    // next.
    return Edge(use)[use[4].Word() == "T" ? 2 : 1];
}
std::vector<double> Coordinates(const Value& vertex) {
    return vertex[1][1].Reals();
}
/// What `CubeShell` was given as `low`.
double Low(const Value& shell) {
    // Reads only x of the vertex where the first face's first edge use begins. That vertex has x
    // at the low bound, so a shell made with 10 and 19 gives 10.
    return Coordinates(Tail(Uses(shell[1][0])[0]))[0];
}

// Checks identity as well as shape: the vertices at the joints must be the same entities, not just
// points with equal coordinates.
TEST(Brep, ABoxIsOneSolidWhoseLoopsCloseOverSharedEdgesAndVertices) {
    const host::Model model = ModelOf(host::Box({0, 0, 0}, {1, 2, 3}));
    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(model, Options(protocol));
        const Value solid = out.file.One(kSolid);
        EXPECT_EQ(solid.Expand(0), "MANIFOLD_SOLID_BREP('Body',CLOSED_SHELL)");
        EXPECT_EQ(out.file.Users(solid, "ADVANCED_BREP_SHAPE_REPRESENTATION").size(), 1U);
        ASSERT_EQ(Faces(solid).Size(), 6U);
        for (const Value& face : Faces(solid)) {
            // `rfind` with position 0 can match only at the start, so this is a prefix test that
            // leaves the plane's own attributes open.
            EXPECT_EQ(face.Expand(1).rfind("ADVANCED_FACE('',(FACE_OUTER_BOUND('',EDGE_LOOP,.T.)),PLANE(", 0), 0U);
            const Value uses = Uses(face);
            ASSERT_EQ(uses.Size(), 4U);
            // The modulo joins the last use to the first: for i = 3 the head is compared with the
            // tail of use 0.
            for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Head(uses[i]), Tail(uses[(i + 1) % 4]));
        }
        std::vector<std::vector<double>> top;
        for (const Value& use : Uses(Faces(solid)[1])) top.push_back(Coordinates(Tail(use)));
        // Seen from above, the top loop runs counterclockwise, so its direction agrees with a
        // normal that points out of the box.
        EXPECT_EQ(top, (std::vector<std::vector<double>>{{0, 0, 3}, {1, 0, 3}, {1, 2, 3}, {0, 2, 3}}));

        EXPECT_EQ(out.file.Count("VERTEX_POINT"), 8U);
        // Six faces with four uses each make 24 uses, and two faces share each edge, which leaves
        // 12 edges.
        EXPECT_EQ(out.file.Count("EDGE_CURVE"), 12U);
        for (const Value& edge : out.file.All("EDGE_CURVE")) {
            EXPECT_EQ(edge.Expand(0), "EDGE_CURVE('',VERTEX_POINT,VERTEX_POINT,LINE,.T.)");
            const std::vector<Value> uses = out.file.Users(edge, "ORIENTED_EDGE");
            ASSERT_EQ(uses.size(), 2U);
            // Two neighbouring faces have to run along their common edge in opposite directions,
            // or their orientations would contradict each other.
            EXPECT_NE(uses[0][4].Word(), uses[1][4].Word());
        }
        EXPECT_EQ(out.file.Count("STYLED_ITEM"), 0U);
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

TEST(Brep, EachLumpIsASolidAndItsFirstClosedShellHoldsTheOthersAsVoids) {
    Body body;
    Topology& topology = *body.topology;
    const auto shell = [&](double low, double high, Closure closure) {
        host::ShellData* made = CubeShell(topology, low, high);
        made->closure = closure;
        return made;
    };
    // The closed shell 0 to 9 is deliberately second. It becomes the outer shell, and 1 and 3
    // follow as voids in their original order, although the shell at 3 is closed too.
    topology.AddLump({shell(1, 2, Closure::kUnknown), shell(0, 9, Closure::kClosed), shell(3, 4, Closure::kClosed)});
    topology.AddLump({shell(10, 19, Closure::kUnknown)});
    // Neither shell is closed here, so the first one, 20, is the outer shell and 21 its void. A
    // lump with a single open shell is treated differently and does not become a solid.
    topology.AddLump({shell(20, 29, Closure::kOpen), shell(21, 22, Closure::kOpen)});
    const Exported out = Export(ModelOf(body));

    const std::vector<Value> solids = BodyItems(out.file);
    ASSERT_THAT(Types(solids), ElementsAre(kHollow, kSolid, kHollow));
    for (const Value& solid : solids) EXPECT_EQ(solid[0].Text(), "Body");
    EXPECT_THAT((std::vector{Low(solids[0][1]), Low(solids[1][1]), Low(solids[2][1])}), ElementsAre(0, 10, 20));
    const Value voids = solids[0][2];
    ASSERT_EQ(voids.Size(), 2U);
    // A void is the shell wrapped with sense F, which turns its faces round. The wrapped shell is
    // at index 2, hence the extra index when the lows of the voids are read below.
    EXPECT_EQ(voids[0].Expand(0), "ORIENTED_CLOSED_SHELL('',*,CLOSED_SHELL,.F.)");
    EXPECT_THAT((std::vector{Low(voids[0][2]), Low(voids[1][2]), Low(solids[2][2][0][2])}), ElementsAre(1, 3, 21));
    EXPECT_THAT(out.warnings, IsEmpty());
}

// Lumps stay separate models, while the shells of one lump share a model. None is written as
// closed, not even a complete cube.
TEST(Brep, ASurfaceBodyHasAModelForEachLumpAndOnlyOpenShells) {
    Body body = Cube(Type::kSurface);
    body.topology->AddLump({CubeShell(*body.topology, 10, 11), CubeShell(*body.topology, 12, 13)});
    const StepFile file = Export(ModelOf(body)).file;

    const std::vector<Value> models = BodyItems(file);
    ASSERT_THAT(Expand(models, 0),
                ElementsAre(kSheet + "('Body',(OPEN_SHELL))", kSheet + "('Body',(OPEN_SHELL,OPEN_SHELL))"));
    EXPECT_THAT((std::vector{Low(models[0][1][0]), Low(models[1][1][0]), Low(models[1][1][1])}),
                ElementsAre(0, 10, 12));
    EXPECT_EQ(file.Count("CLOSED_SHELL"), 0U);
}

TEST(Brep, TheTwoBodyTypesDecideWhatIsWrittenAndWhetherItIsNamedAndStyled) {
    struct Case {
        Type type;
        Secondary secondary;
        std::string item;
        bool named;
        bool styled;
    };
    // The secondary type counts only where the primary is `kNone` or unknown; the first rows pair
    // a known primary with a conflicting secondary to show this. A plain wire loses its name and a
    // composite wire keeps it, even with a single edge.
    const Case cases[] = {
        {Type::kSolid, Secondary::kWire, kSolid, true, true},
        {Type::kMultiSolid, Secondary::kSurface, kSolid, true, true},
        {Type::kSurface, Secondary::kSolid, kSheet, true, true},
        {Type::kMultiSurface, Secondary::kNone, kSheet, true, true},
        {Type::kWire, Secondary::kSolid, kWire, false, true},
        {Type::kCompositeWire, Secondary::kNone, kWire, true, true},
        {Type::kCompositeWire, Secondary::kWire, kWire, true, true},
        {Type::kNone, Secondary::kSolid, kSolid, true, true},
        {Type::kNone, Secondary::kMultiSolid, kSolid, true, true},
        {Type::kNone, Secondary::kSurface, kSheet, true, true},
        {Type::kNone, Secondary::kWire, kWire, false, true},
        {kUnknownType, Secondary::kSolid, kSolid, false, false},
        {kUnknownType, Secondary::kWire, kWire, false, true},
    };
    for (const Case& c : cases) {
        // The pointer difference is the index of the row, so a failure names the case it belongs
        // to.
        SCOPED_TRACE(&c - cases);
        host::Model model;
        AddBody(model.AddPart(u"Part"), CubeAndWire(c.type, c.secondary)).styles = {model.AddStyle({1, 0, 0}).id};
        const Exported out = Export(model);

        const std::vector<Value> items = BodyItems(out.file);
        // The body holds a cube and a wire, so a single match also shows that the other kind was
        // left out.
        ASSERT_THAT(Types(items), ElementsAre(c.item));
        EXPECT_EQ(items[0][0].Text(), c.named ? "Body" : "");
        EXPECT_EQ(out.file.Users(items[0], "STYLED_ITEM").size(), c.styled ? 1U : 0U);
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

// Nothing is lost, because the surface model carries the same six faces; that is why no warning is
// due. Falling back on wire edges does lose the faces and is reported.
TEST(Brep, ASolidThatIsOpenFallsBackOnItsSecondaryTypeWithoutAWarning) {
    Body body = Cube(Type::kSolid, Secondary::kSurface);
    body.topology->lumps[0]->shells[0]->closure = Closure::kOpen;
    const Exported out = Export(ModelOf(body));

    EXPECT_THAT(Expand(BodyItems(out.file), 0), ElementsAre(kSheet + "('Body',(OPEN_SHELL))"));
    // Six and not twelve: the attempt at a solid must not leave a second set of faces in the file.
    EXPECT_EQ(out.file.Count("ADVANCED_FACE"), 6U);
    EXPECT_THAT(out.warnings, IsEmpty());
}

TEST(Brep, OnlyTheFirstBoundWrittenCanBeOuterAndAPointLoopIsNoBound) {
    Body body = host::Plate({0, 0, 0}, {9, 9, 1}, {{3, 3, 1}, {6, 6, 1}});
    Topology& topology = *body.topology;
    topology.Find<FaceData>("top").firstLoopIsOuter = false;
    const host::VertexData* apex = topology.MakeVertex({1, 1, 0});
    std::vector<host::LoopData*>& loops = topology.Find<FaceData>("bottom").loops;
    // An edge from a vertex to itself without a curve is a loop that is only a point. It goes in
    // front of the real loops, so it would take the place of the outer bound if it were counted
    // before being skipped.
    loops.insert(loops.begin(), topology.MakeLoop({host::Forward(topology.MakeEdge(apex, apex, nullptr))}));
    const Exported out = Export(ModelOf(body));

    const Value faces = Faces(out.file.One(kSolid));
    EXPECT_THAT(Types(faces[0][1].Items()), ElementsAre("FACE_OUTER_BOUND", "FACE_BOUND", "FACE_BOUND"));
    EXPECT_THAT(Types(faces[1][1].Items()), ElementsAre("FACE_BOUND", "FACE_BOUND", "FACE_BOUND"));
    // The first bound written has four edges, so it is the rectangle and not the loop at the apex.
    EXPECT_EQ(Uses(faces[0]).Size(), 4U);
    EXPECT_THAT(out.warnings, IsEmpty());
}

TEST(Brep, TheSenseOfAFaceCombinesItsOwnWithThatOfItsSurface) {
    for (const bool faceReversed : {false, true}) {
        for (const bool surfaceReversed : {false, true}) {
            Body body = host::Cylinder({0, 0, 0}, 2, 5);
            host::ConeData surface({0, 0, 0}, 1);
            surface.reversed = surfaceReversed;
            auto& side = body.topology->Find<FaceData>("side");
            side.surface = surface;
            side.reversed = faceReversed;
            const Value face = Faces(Export(ModelOf(body)).file.One(kSolid))[2];

            // Two reversals cancel out: equal flags give T, and exactly one set flag gives F.
            EXPECT_EQ(face[3].Word(), faceReversed == surfaceReversed ? "T" : "F");
            // The sense of the bound stays T in all four combinations, so a reversal is expressed
            // once, in the face, and is not applied again to its loops.
            EXPECT_EQ(face[1][0][2].Word(), "T");
        }
    }
}

TEST(Brep, AReversedEdgeKeepsItsVerticesAndItsCurveAndOnlyChangesItsSense) {
    Body body = host::Cylinder({0, 0, 0}, 2, 5);
    auto& seam = body.topology->Find<EdgeData>("side-seam");
    // The curve runs down from z = 5 to z = 0 while the edge starts at its lower vertex;
    // `reversed` records that disagreement.
    seam.curve = host::StraightData::Between({1, 0, 5}, {1, 0, 0});
    seam.reversed = true;
    const Value uses = Uses(Faces(Export(ModelOf(body)).file.One(kSolid))[2]);

    // The seam occurs twice in the one loop of the side, up as use 1 and down as use 3, and both
    // must refer to the same edge entity.
    EXPECT_EQ(Edge(uses[1]), Edge(uses[3]));
    EXPECT_EQ(uses[1][4].Word() + uses[3][4].Word(), "TF");
    EXPECT_THAT(Coordinates(Tail(uses[1])), ElementsAre(1, 0, 0));
    // The direction is still that of the host's curve, downwards. Only the F below says that the
    // edge runs against it.
    EXPECT_THAT(Edge(uses[1])[3][2][1][1].Reals(), ElementsAre(0, 0, -1));
    EXPECT_EQ(Edge(uses[1])[4].Word(), "F");
}

TEST(Brep, EdgesAreSharedByTagWithinABodyAndNothingIsSharedBetweenBodies) {
    Body body = host::Cylinder({0, 0, 0}, 2, 5);
    const EdgeData twin = body.topology->Find<EdgeData>("side-seam");
    // The twin is another object with the same tag. Sharing by address would write a fourth edge
    // for the body; sharing by tag keeps it at three. The twin is a local that the body points to,
    // so it has to live until the export is done.
    body.topology->Find<FaceData>("side").loops[0]->coedges[3]->edge = &twin;
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.Add(body);
    part.Add(body);
    const StepFile file = Export(model).file;

    // Both bodies come from the same one and carry the same tags, yet the counts double: the tags
    // are only compared within a body.
    EXPECT_EQ(file.Count("EDGE_CURVE"), 2 * 3U);
    EXPECT_EQ(file.Count("VERTEX_POINT"), 2 * 2U);
}

// Being within tolerance is not transitive, so the order of the vertices matters. With points at
// 0, 0.9 and 1.8 tolerances, the second becomes the first, but the third is compared with 0, not
// with 0.9, and makes a new vertex.
TEST(Brep, AVertexIsTheFirstOneMadeWithinToleranceOnEachAxis) {
    constexpr double kTolerance = corvane::MathUtil::kZEROTOLERANCE;
    // Dense clusters at many magnitudes, and a trail long enough to cross the borders of an index's cells.
    const double centres[] = {0, 1, -1, 0.5, -3, 1024, 1e-6, 1e-9, 4e-10, 1.0 / 1024, 0.1, 12345.678, 1e9, -1e300};
    // A fixed seed, and the raw numbers of the generator instead of a distribution, give the same
    // positions with any standard library.
    std::mt19937 random(1);
    // Multiples of 0.3 from -1.8 to 1.8 tolerances. Points of one cluster can thus be up to 3.6
    // tolerances apart on an axis, so some merge and others do not. Around -1e300 the shift
    // vanishes in rounding, and the 60 positions coincide.
    const auto jitter = [&] { return (static_cast<int>(random() % 13) - 6) * 0.3 * kTolerance; };
    // The edge cases come first: zero, negative zero, which has to be the same vertex, and a point
    // that is off by exactly the tolerance on each axis, with mixed signs.
    std::vector<Position> positions{{0.0, 0.0, 0.0}, {-0.0, -0.0, -0.0}, {kTolerance, -kTolerance, kTolerance}};
    for (const double c : centres) {
        for (int i = 0; i < 60; ++i) positions.push_back({c + jitter(), c + jitter(), c + jitter()});
    }
    // Steps of a tenth of the tolerance lead from -100 to 99.9 tolerances, so neighbours overlap
    // all along the trail and each decision depends on the vertices made before it.
    for (int i = -1000; i < 1000; ++i) {
        const double c = i * 0.1 * kTolerance;
        positions.push_back({c + jitter(), c + jitter(), -c + jitter()});
    }
    Body body;
    body.type = Type::kSurface;
    Topology& topology = *body.topology;
    // Each edge runs from its position to the next one, so that the loop closes whatever vertices are shared.
    std::vector<const host::VertexData*> vertices;
    for (const Position& position : positions) vertices.push_back(topology.MakeVertex(position));
    std::vector<host::EdgeUse> uses;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const host::VertexData* next = vertices[(i + 1) % vertices.size()];
        // One line serves as the curve of all edges, since the test reads nothing but their
        // vertices.
        uses.push_back({topology.MakeEdge(vertices[i], next, host::StraightData({0, 0, 0}, {1, 0, 0}))});
    }
    const host::PlaneData plane({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    topology.AddLump({topology.MakeShell({topology.MakeFace(plane, {topology.MakeLoop(uses)})})});
    const StepFile file = ExportFaulty(ModelOf(body)).file;

    const Value written = file.One("EDGE_LOOP")[1];
    // A plain search from the start, in order of appearance, gives the expected result. It is slow
    // but simple, which makes it a yardstick for whatever lookup the export uses.
    std::vector<Position> made;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        std::size_t first = 0;
        while (first < made.size() && !corvane::MathUtil::IsEqual(made[first], positions[i], kTolerance)) ++first;
        if (first == made.size()) made.push_back(positions[i]);
        // The coordinates must be exactly those of the first position, not an average or the
        // latest one.
        ASSERT_THAT(Coordinates(Tail(written[i])), ElementsAre(made[first].x, made[first].y, made[first].z)) << i;
    }
    EXPECT_EQ(file.Count("VERTEX_POINT"), made.size());
}

TEST(Brep, WireEdgesAreTrimmedFromTheirStartVertexToTheirEndVertex) {
    Body body;
    body.type = Type::kCompositeWire;
    Topology& topology = *body.topology;
    const host::VertexData* east = topology.MakeVertex({2, 0, 0});
    const host::VertexData* north = topology.MakeVertex({0, 2, 0});
    const host::EllipseData arc({0, 0, 0}, {0, 0, 1}, {2, 0, 0}, 1, {0, corvane::MathUtil::kPI / 2});
    const auto line = host::StraightData::Between({2, 0, 0}, {0, 2, 0});
    topology.AddWireEdge(topology.MakeEdge(east, north, arc));
    // The edge runs from north to east over an arc that itself runs from east to north. The flag
    // has to go with the swapped vertices, or the trim would not match the curve.
    topology.AddWireEdge(topology.MakeEdge(north, east, arc))->reversed = true;
    topology.AddWireEdge(topology.MakeEdge(east, north, line));
    topology.AddWireEdge(topology.MakeEdge(north, east, line))->reversed = true;
    // An intersection curve that follows the line is written as a plain LINE, as the last row of
    // the table expects.
    topology.AddWireEdge(topology.MakeEdge(north, east, host::IntCurveData::Along(line)))->reversed = true;
    const Exported out = Export(ModelOf(body));

    struct Case {
        std::string basis;
        std::vector<double> start, end;
        double from, to;
        std::string sense;
    };
    // A reversed arc keeps its circle and swaps its parameters: from pi/2 to 0 with sense F. A
    // reversed line instead gets a basis that starts at the edge's own start vertex, so it runs
    // from 0 to 1 with sense T.
    const Case cases[] = {
        {"CIRCLE", {2, 0, 0}, {0, 2, 0}, 0, arc.range->end, "T"},
        {"CIRCLE", {0, 2, 0}, {2, 0, 0}, arc.range->end, 0, "F"},
        {"LINE", {2, 0, 0}, {0, 2, 0}, 0, 1, "T"},
        {"LINE", {0, 2, 0}, {2, 0, 0}, 0, 1, "T"},
        {"LINE", {0, 2, 0}, {2, 0, 0}, 0, 1, "T"},
    };
    // A trim is a point and a parameter in either order. A failed ASSERT leaves only this lambda,
    // and the loop goes on with the next check.
    const auto expectTrim = [](const Value& trim, const std::vector<double>& point, double parameter) {
        ASSERT_EQ(trim.Size(), 2U);
        const std::size_t pointIndex = trim[0].Is("CARTESIAN_POINT") ? 0 : 1;
        EXPECT_EQ(trim[pointIndex][1].Reals(), point);
        EXPECT_EQ(trim[1 - pointIndex].Real(), parameter);
    };
    const std::vector<Value> curves = BodyItems(out.file);
    // Has to stop the test on a mismatch, because the loop below uses the same index for the
    // table.
    ASSERT_EQ(curves.size(), std::size(cases));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        const Value basis = curves[i][1];
        ASSERT_EQ(basis.Type(), c.basis);
        expectTrim(curves[i][2], c.start, c.from);
        expectTrim(curves[i][3], c.end, c.to);
        EXPECT_EQ(curves[i][4].Word(), c.sense);
        if (c.basis != "LINE") continue;
        EXPECT_EQ(basis[1][1].Reals(), c.start);
        // The parameter 1 must reach the end vertex. For the first line the direction's x is about
        // -0.7071 and the length about 2.8284, so 2 - 2 gives 0; rounding calls for the small
        // margin.
        EXPECT_NEAR(c.start[0] + basis[2][1][1].Reals()[0] * basis[2][2].Real(), c.end[0], 1e-12);
    }
    EXPECT_THAT(out.warnings, IsEmpty());
}

TEST(Brep, PersistentIdsOfFacesAndEdgesAreWrittenOnceAndOnlyOnRequest) {
    Body body = Cube();
    // The groups are joined into one list and empty ones drop out, giving "7,9,12".
    body.subEntityPersistentIds.SetPersistentIds("top", {{7, 9}, {}, {12}});
    // The largest 32-bit unsigned value, which would come out negative if it passed through a
    // signed type.
    body.subEntityPersistentIds.SetPersistentIds("bottom-left", {{}, {4294967295U}});
    // Only empty groups, so no attribute is written. The ids of "corner0" below are not written
    // either, which leaves the count at 2.
    body.subEntityPersistentIds.SetPersistentIds("left", {{}, {}});
    body.subEntityPersistentIds.SetPersistentIds("corner0", {{1}});
    const host::Model model = ModelOf(body);
    Options options(Protocol::kAP242);
    options.SetWantPersistentTopologyIds(true);
    const StepFile file = Export(model, options).file;

    const Value faces = Faces(file.One(kSolid));
    EXPECT_EQ(file.Named("ID_ATTRIBUTE", "7,9,12")[1], faces[1]);
    EXPECT_EQ(file.Named("ID_ATTRIBUTE", "4294967295")[1], Edge(Uses(faces[0])[0]));
    EXPECT_EQ(file.Count("ID_ATTRIBUTE"), 2U);

    options.SetWantPersistentTopologyIds(false);
    EXPECT_EQ(Export(model, options).file.Count("ID_ATTRIBUTE"), 0U);
}

/// A part whose styles are found in the file by the names of their colours.
class BrepStyles : public testing::Test {
protected:
    // Returns the id and not the style, as bodies, parts and sub-entities refer to styles by sets
    // of ids. Calling it twice with one name makes two styles.
    corvane::IdSet Style(const corvane::UTF16String& name) {
        host::Style& style = model.AddStyle({1, 0.5, 0});
        style.name = name;
        return {style.id};
    }

    static std::string SurfaceStyleOf(const StepFile& file, const Value& item) {
        // Follows the first entry at each level, from the styled item through its surface style to
        // the name. It fits surface styles only; for an edge the tests look for CURVE_STYLE
        // instead.
        return file.OneUser(item, "STYLED_ITEM")[1][0][0][0][1][1][0][0][0].Text();
    }

    /// The edge "bottom-left" of a cube.
    static Value FirstEdge(const Value& solid) { return Edge(Uses(Faces(solid)[0])[0]); }

    host::Model model;
    // Initialised from `model`, which therefore has to be declared before it.
    host::Part& part = model.AddPart(u"Part");
};

TEST_F(BrepStyles, AFaceIsStyledPlainlyAndAnEdgeOverridesTheStyleOfItsOwnSolid) {
    Body& body = AddBody(part, Cube());
    body.topology->AddLump({CubeShell(*body.topology, 10, 11)});
    body.styles = Style(u"Body");
    body.subEntityStyles.SetStyles("top", Style(u"Face"));
    body.subEntityStyles.SetStyles("bottom-left", Style(u"Edge"));
    body.subEntityStyles.SetStyles("other-bottom-left", Style(u"Edge"));
    const StepFile file = Export(model).file;

    const std::vector<Value> solids = file.All(kSolid);
    ASSERT_EQ(solids.size(), 2U);
    EXPECT_EQ(SurfaceStyleOf(file, Faces(solids[0])[1]), "Face");
    for (const Value& solid : solids) {
        EXPECT_EQ(SurfaceStyleOf(file, solid), "Body");
        const Value edgeStyle = file.OneUser(FirstEdge(solid), "OVER_RIDING_STYLED_ITEM");
        EXPECT_EQ(edgeStyle[1][0][0][0].Type(), "CURVE_STYLE");
        // The override must point to the styled item of the solid that owns the edge. With two
        // solids in one body, linking both edges to the first would show here.
        EXPECT_EQ(edgeStyle[3], file.OneUser(solid, "STYLED_ITEM"));
    }
    // One for each of the two solids and one for the face. The two edges are counted apart, as
    // overriding items.
    EXPECT_EQ(file.Count("STYLED_ITEM"), 3U);
    EXPECT_EQ(file.Count("OVER_RIDING_STYLED_ITEM"), 2U);
}

TEST_F(BrepStyles, ABodyWithoutStylesTakesThoseOfItsPartButItsEdgesOverrideNothing) {
    part.styles = Style(u"Part");
    AddBody(part, Cube()).subEntityStyles.SetStyles("bottom-left", Style(u"Edge"));
    part.Add(u"Own", Cube()).styles = Style(u"Own");
    // A wire body with styles of its own is styled, but this one has none, and the style of the
    // part is not passed on to it.
    part.Add(CubeAndWire(Type::kWire, Secondary::kNone));
    const StepFile file = Export(model).file;

    EXPECT_EQ(SurfaceStyleOf(file, file.Named(kSolid, "Body")), "Part");
    EXPECT_EQ(SurfaceStyleOf(file, file.Named(kSolid, "Own")), "Own");
    // The solid is coloured through its part and not by the body, so the edge gets an ordinary
    // styled item.
    EXPECT_EQ(file.OneUser(FirstEdge(file.Named(kSolid, "Body")), "STYLED_ITEM")[1][0][0][0].Type(), "CURVE_STYLE");
    EXPECT_THAT(file.Users(file.One(kWire), "STYLED_ITEM"), IsEmpty());
    EXPECT_EQ(file.Count("OVER_RIDING_STYLED_ITEM"), 0U);
}

TEST_F(BrepStyles, AnEdgeWithNothingToOverrideGetsAPlainStyledItem) {
    Body& unstyledKind = AddBody(part, Cube(kUnknownType, Secondary::kSolid));
    // The first reference is still used after this second `Add`, so a part must not move its
    // earlier bodies when it grows.
    Body& lostLump = part.Add(Cube());
    // A missing face costs the whole solid, so the body has styles but no styled item that an edge
    // could override. The other body gets there by its type, which leaves its solid unstyled.
    lostLump.topology->lumps[0]->shells[0]->faces.push_back(nullptr);
    for (Body* body : {&unstyledKind, &lostLump}) {
        body->styles = Style(u"Body");
        body->subEntityStyles.SetStyles("bottom-left", Style(u"Edge"));
    }
    const StepFile file = ExportFaulty(model).file;

    EXPECT_EQ(file.Users(FirstEdge(file.One(kSolid)), "STYLED_ITEM").size(), 1U);
    EXPECT_EQ(file.Count("OVER_RIDING_STYLED_ITEM"), 0U);
}

TEST_F(BrepStyles, EachItemOfAHiddenBodyIsHiddenOnce) {
    Body& solids = AddBody(part, Cube());
    // The second lump gives the hidden body two solids, and each needs its own entry in the list
    // of hidden items.
    solids.topology->AddLump({CubeShell(*solids.topology, 10, 11)});
    Body& sheet = part.Add(Cube(Type::kSurface));
    Body& wire = part.Add(CubeAndWire(Type::kCompositeWire, Secondary::kWire));
    sheet.styles = wire.styles = Style(u"Own");
    solids.visible = sheet.visible = wire.visible = false;
    part.Add(u"Shown", Cube()).styles = sheet.styles;
    const StepFile file = Export(model).file;

    std::vector<Value> hidden;
    // INVISIBILITY lists styled items, and index 2 of each is the geometry it hides.
    for (const Value& styled : file.One("INVISIBILITY")[0]) hidden.push_back(styled[2]);
    ASSERT_THAT(Types(hidden), ElementsAre(kSolid, kSolid, kSheet, kWire));
    EXPECT_EQ(hidden[1][0].Text(), "Body");
    // This body has no styles, but hiding needs a styled item to refer to, so one with a null
    // style is written. The sheet below keeps its real style although it is hidden.
    EXPECT_EQ(file.OneUser(hidden[0], "STYLED_ITEM")[1][0][0].Expand(), "(NULL_STYLE(.NULL.))");
    EXPECT_EQ(SurfaceStyleOf(file, hidden[2]), "Own");
}

FaceData& Top(Topology& topology) {
    return topology.Find<FaceData>("top");
}
EdgeData& TopLeft(Topology& topology) {
    return topology.Find<EdgeData>("top-left");
}
std::vector<host::ShellData*>& Shells(Topology& topology) {
    // Needs a first lump that is not null, so a damage has to use it before it clears or replaces
    // the lumps.
    return topology.lumps[0]->shells;
}
host::ShellData* BrokenShell(Topology& topology) {
    host::ShellData* shell = CubeShell(topology, 1, 2);
    // Leaves five good faces around a missing one. With bounds 1 and 2 the shell lies inside the
    // cube and can also stand in as a void.
    shell->faces[3] = nullptr;
    return shell;
}
host::PlaneData UnreadablePlane() {
    // Lies exactly where the cube's top is, so the failing getter is the only thing wrong with it.
    host::PlaneData plane({0, 0, 9}, {0, 0, 1}, {1, 0, 0});
    plane.failingGetter = "Normal";
    return plane;
}

void AddUnreadableHole(Topology& topology) {
    const host::VertexData* vertex = topology.MakeVertex({2, 1, 9});
    EdgeData* circle = topology.MakeEdge(vertex, vertex, host::EllipseData({1, 1, 9}, {0, 0, 1}, {1, 0, 0}));
    // Unlike a missing or an empty loop, this one costs only itself: the table expects the solid
    // to survive, with a warning.
    circle->failingGetter = "Curve";
    Top(topology).loops.push_back(topology.MakeLoop({host::Backward(circle)}));
}

struct Damage {
    const char* what;
    // A plain function pointer, so the lambdas in the tables cannot capture anything and work only
    // on the topology they are given.
    void (*apply)(Topology&);
    /// The items that are still written.
    std::vector<std::string> items;
};

void ExpectOneWarningEach(Type type, const std::vector<Damage>& damages) {
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        // A fresh body for each row keeps the damages from adding up. Without a secondary type, no
        // fallback can hide a loss.
        Body body = CubeAndWire(type, Secondary::kNone);
        damage.apply(*body.topology);
        const Exported out = ExportFaulty(ModelOf(body));
        EXPECT_THAT(Types(BodyItems(out.file)), ElementsAreArray(damage.items));
        // Exactly one warning for the body, however many faces or edges the damage affects: a
        // spoilt "top-left" belongs to two faces.
        EXPECT_THAT(out.warnings, ElementsAre(kIncomplete));
        // A hollow solid must keep its outer shell and at least one void. If its only void is
        // lost, the item has to become a plain solid.
        for (const Value& hollow : out.file.All(kHollow)) {
            EXPECT_FALSE(hollow[1].IsUnset());
            EXPECT_NE(hollow[2].Size(), 0U);
        }
    }
}

TEST(BrepFaults, ASolidWithSomethingMissingIsReportedOnce) {
    // Damage to the cube's own shell mostly leaves nothing, since a solid needs all its faces.
    // Damage in an added lump or void leaves the cube itself, so one solid is still expected.
    const std::vector<Damage> damages{
        {"no lumps", [](Topology& t) { t.lumps.clear(); }, {}},
        {"missing lumps",
         [](Topology& t) {
             // The right side is built before the assignment, so the old lump can be read here. A
             // null in front of it must not end the search.
             t.lumps = {nullptr, t.lumps[0], nullptr};
         },
         {kSolid}},
        {"lump without shells", [](Topology& t) { t.AddLump({}); }, {kSolid}},
        {"missing shell", [](Topology& t) { t.AddLump({nullptr}); }, {kSolid}},
        {"shell without faces", [](Topology& t) { t.AddLump({t.MakeShell({})}); }, {kSolid}},
        {"broken lump", [](Topology& t) { t.AddLump({BrokenShell(t)}); }, {kSolid}},
        {"open shell", [](Topology& t) { Shells(t)[0]->closure = Closure::kOpen; }, {}},
        {"open lump", [](Topology& t) { t.AddLump({CubeShell(t, 10, 11)})->shells[0]->closure = {}; }, {kSolid}},
        {"broken outer shell",
         [](Topology& t) {
             // The broken shell comes first and counts as the outer one. The sound cube behind it
             // does not take over its role, so nothing is written.
             Shells(t) = {BrokenShell(t), Shells(t)[0]};
         },
         {}},
        {"missing void", [](Topology& t) { Shells(t).push_back(nullptr); }, {kSolid}},
        {"void without faces", [](Topology& t) { Shells(t).push_back(t.MakeShell({})); }, {kSolid}},
        {"broken void", [](Topology& t) { Shells(t).push_back(BrokenShell(t)); }, {kSolid}},
        {"one void left",
         [](Topology& t) {
             // One of two voids is missing, and the other is enough to keep the solid hollow.
             Shells(t) = {Shells(t)[0], nullptr, CubeShell(t, 3, 4)};
         },
         {kHollow}},
        {"missing surface", [](Topology& t) { Top(t).surface = nullptr; }, {}},
        {"unreadable surface", [](Topology& t) { Top(t).surface = UnreadablePlane(); }, {}},
        {"plane without loops", [](Topology& t) { Top(t).loops.clear(); }, {}},
        {"uncountable loops", [](Topology& t) { Top(t).failingGetter = "CountLoops"; }, {}},
        {"missing loop", [](Topology& t) { Top(t).loops.push_back(nullptr); }, {}},
        {"empty loop", [](Topology& t) { Top(t).loops.push_back(t.MakeLoop({})); }, {}},
        {"unreadable hole", AddUnreadableHole, {kSolid}},
        {"missing coedge", [](Topology& t) { Top(t).loops[0]->coedges[1] = nullptr; }, {}},
        {"missing edge", [](Topology& t) { Top(t).loops[0]->coedges[1]->edge = nullptr; }, {}},
        {"missing start", [](Topology& t) { TopLeft(t).start = nullptr; }, {}},
        {"missing end", [](Topology& t) { TopLeft(t).end = nullptr; }, {}},
        {"missing curve", [](Topology& t) { TopLeft(t).curve = nullptr; }, {}},
        {"unusable curve",
         [](Topology& t) {
             TopLeft(t).curve = host::RayData({0, 0, 9}, {0, 1, 0});
         },
         {}},
    };
    ExpectOneWarningEach(Type::kSolid, damages);
}

TEST(BrepFaults, ASurfaceBodyWithSomethingMissingIsReportedOnce) {
    // A sheet is all or nothing: the sound cube is dropped as well when another lump, shell or
    // face of the body is missing.
    const std::vector<Damage> damages{
        {"missing lump", [](Topology& t) { t.lumps.push_back(nullptr); }, {}},
        {"missing shell", [](Topology& t) { Shells(t).push_back(nullptr); }, {}},
        {"missing face", [](Topology& t) { Shells(t).push_back(BrokenShell(t)); }, {}},
        {"uncountable lumps", [](Topology& t) { t.failingGetter = "CountLumps"; }, {}},
        {"unreadable surface", [](Topology& t) { Top(t).surface = UnreadablePlane(); }, {}},
    };
    ExpectOneWarningEach(Type::kSurface, damages);
}

EdgeData& ExtraWire(Topology& topology) {
    return *AddWire(topology, {0, 1, 0}, {1, 1, 0});
}

TEST(BrepFaults, AWireBodyWithSomethingMissingIsReportedOnce) {
    // The first wire is sound in each row, yet unreadable data in another edge drops them all.
    // Only an edge whose curve can be read but gives no basis is skipped on its own, as the last
    // row shows.
    const std::vector<Damage> damages{
        {"missing edge", [](Topology& t) { t.AddWireEdge(nullptr); }, {}},
        {"missing curve", [](Topology& t) { ExtraWire(t).curve = nullptr; }, {}},
        {"missing approximation", [](Topology& t) { ExtraWire(t).curve = host::IntCurveData(); }, {}},
        {"missing vertex", [](Topology& t) { ExtraWire(t).end = nullptr; }, {}},
        {"uncountable edges", [](Topology& t) { t.failingGetter = "CountWireEdges"; }, {}},
        {"no basis",
         [](Topology& t) {
             ExtraWire(t).curve = host::RayData({0, 1, 0}, {1, 0, 0});
         },
         {kWire}},
    };
    ExpectOneWarningEach(Type::kWire, damages);
}

// The wire edge is written in place of the solid, but it cannot stand for the cube's faces, so
// this fallback is reported while the one on a surface is not.
TEST(BrepFaults, FallingBackOnTheWireEdgesLosesTheFacesOfASolid) {
    Body body = CubeAndWire(Type::kSolid, Secondary::kWire);
    Shells(*body.topology)[0]->closure = Closure::kOpen;
    const Exported out = ExportFaulty(ModelOf(body));

    EXPECT_THAT(Types(BodyItems(out.file)), ElementsAre(kWire));
    EXPECT_THAT(out.warnings, ElementsAre(kIncomplete));
}

TEST(BrepFaults, ABodyWithoutTypeOrDataIsReportedButAnEmptySheetOrWireIsNot) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    // The data is complete, but neither type says what to write, and that alone earns the warning.
    AddBody(part, Cube(Type::kNone));
    Body dataless = Cube();
    dataless.id = "c";
    dataless.topology = nullptr;
    part.Add(dataless);
    // An empty body with a known type has lost nothing, so it is passed over in silence, as is the
    // empty wire body after it.
    part.Add(Body()).type = Type::kSurface;
    part.Add(Body()).type = Type::kWire;
    part.Add(u"Sound", Cube());
    const Exported out = ExportFaulty(model);

    EXPECT_THAT(BodyItems(out.file), ElementsAre(out.file.Named(kSolid, "Sound")));
    // The warnings follow the order of the bodies in the part. The separate id "c" shows which
    // body each one is about.
    EXPECT_THAT(out.warnings, ElementsAre(kIncomplete, "B-rep body (c) could not be exported completely"));
}

}  // namespace
