#include <gmock/gmock.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/body.h"
#include "host/curves.h"
#include "host/leaves.h"
#include "host/mesh.h"
#include "host/shapes.h"
#include "host/surfaces.h"
#include "tests/support/export.h"

// Geometry and topology that the rules of the schemas constrain beyond their types: what a representation admits, the
// curve that a swept surface takes, a composite's bounded segments, a loop that closes, a face with a fan. What can be
// mended is written in the form that keeps the rule; what can't is left out, and the host is told. CI holds each file
// against the rules.
namespace {

using namespace support;
using corvane::Position;
using corvane::TransitionEnum;
using host::Backward;
using host::Body;
using host::Forward;
using host::Topology;
using testing::ElementsAreArray;

const std::string kBodyIncomplete = "B-rep body (b) could not be exported completely";
const std::string kCurveLost = "Curve (c) could not be exported";

const std::vector<Protocol> kAll(std::begin(kProtocols), std::end(kProtocols));
const std::vector<Protocol> kAP242Only{Protocol::kAP242};

struct RuleCase {
    const char* name;
    std::function<host::Model()> model;
    /// Whether data is left out.
    Input input;
    std::vector<std::string> warnings;
    /// Each entity of this type, expanded to `depth`, and led by the type of the representation that holds it, if any.
    const char* type;
    int depth;
    std::vector<std::string> written;
    std::vector<Protocol> protocols = kAll;
};

void PrintTo(const RuleCase& row, std::ostream* out) {
    *out << row.name;
}

std::vector<std::string> Written(const StepFile& file, const char* type, int depth) {
    std::vector<std::string> written;
    for (const Value& entity : file.All(type)) {
        std::string holder;
        for (const Value& user : file.Users(entity)) {
            if (user.Type().ends_with("REPRESENTATION")) holder = user.Type() + ": ";
        }
        written.push_back(holder + entity.Expand(depth));
    }
    return written;
}

class GeometryRules : public testing::TestWithParam<RuleCase> {};

TEST_P(GeometryRules, AreKeptOrTheDataIsLeftOutWithAWarning) {
    const RuleCase& row = GetParam();
    for (const Protocol protocol : row.protocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const host::Model model = row.model();
        const Exported out =
            row.input == Input::kSound ? Export(model, Options(protocol)) : ExportFaulty(model, Options(protocol));
        EXPECT_THAT(out.warnings, ElementsAreArray(row.warnings));
        EXPECT_THAT(Written(out.file, row.type, row.depth), ElementsAreArray(row.written));
    }
}

// Models

/// A part that holds the leaves.
template <class... Leaves>
host::Model PartWith(Leaves... leaves) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    (part.Add(std::move(leaves)), ...);
    return model;
}

host::Curve CurveOf(host::AnyCurve data) {
    host::Curve curve{std::move(data)};
    curve.id = "c";
    return curve;
}

host::EllipseData Circle() {
    return {{1, 2, 3}, {0, 0, 1}, {0, 3, 0}};
}
host::StraightData UnboundedLine() {
    return {{1, 2, 3}, {0, 1, 0}};
}
host::PolyLineData Polyline(std::vector<Position> points) {
    return host::PolyLineData(std::move(points));
}
/// From (0, 1, 0) back to the origin.
host::NurbsCurveData Spline() {
    return {1, {{0, 1, 0}, {0, 0, 0}}, {0, 0, 1, 1}};
}

host::Body WireBody() {
    Body body;
    body.type = corvane::BodyTypeEnum::kWire;
    Topology& topology = *body.topology;
    topology.AddWireEdge(topology.MakeLine(topology.MakeVertex({0, 0, 0}), topology.MakeVertex({4, 0, 0})));
    return body;
}

/// The corners of the triangle that bounds a sheet's one face, and the uses of its edges in the face's loop.
struct Triangle {
    Position corners[3] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    /// Where the last edge ends; the first corner unless the loop has a gap there.
    Position closing{0, 0, 0};
    std::function<std::vector<host::EdgeUse>(const host::EdgeData* edges[3])> uses = [](const host::EdgeData* e[3]) {
        return std::vector<host::EdgeUse>{Forward(e[0]), Forward(e[1]), Forward(e[2])};
    };
};

/// A sheet of one face on the surface, bounded by the triangle.
host::Model Sheet(host::AnySurface surface, const Triangle& triangle = {}) {
    Body body;
    body.id = "b";
    body.type = corvane::BodyTypeEnum::kSurface;
    Topology& topology = *body.topology;
    const host::VertexData* a = topology.MakeVertex(triangle.corners[0]);
    const host::VertexData* b = topology.MakeVertex(triangle.corners[1]);
    const host::VertexData* c = topology.MakeVertex(triangle.corners[2]);
    const host::EdgeData* edges[3] = {topology.MakeLine(a, b), topology.MakeLine(b, c),
                                      topology.MakeLine(c, topology.MakeVertex(triangle.closing))};
    const auto face = topology.MakeFace(std::move(surface), {topology.MakeLoop(triangle.uses(edges))});
    topology.AddLump({topology.MakeShell({face}, corvane::ShellClosureEnum::kOpen)});
    return PartWith(std::move(body));
}

host::PlaneData Ground() {
    return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
}

host::Model Revolved(host::AnyCurve profile) {
    return Sheet(host::RevolvedSurfaceData{std::move(profile), {0, 0, 0}, {0, 1, 0}});
}

host::Model LoopOf(std::function<std::vector<host::EdgeUse>(const host::EdgeData* edges[3])> uses) {
    Triangle triangle;
    triangle.uses = std::move(uses);
    return Sheet(Ground(), triangle);
}

host::Model LoopClosingAt(Position closing) {
    Triangle triangle;
    triangle.closing = closing;
    return Sheet(Ground(), triangle);
}

/// Five vertices, and the polygons given, each named in a face of its own when `faces` is set.
host::Model MeshOf(const std::vector<host::Mesh::Indices>& polygons, bool faces) {
    host::Mesh mesh;
    mesh.id = "m";
    mesh.vertices = {{1, 1, 1}, {3, 1, 1}, {3, 4, 1}, {1, 4, 1}, {2, 2, 5}};
    for (const host::Mesh::Indices& corners : polygons) {
        const std::uint32_t index = mesh.AddPolygon(corners);
        if (faces) mesh.segments.push_back({index});
    }
    host::Model model;
    model.AddPart(u"Part").Add(u"Mesh", std::move(mesh));
    return model;
}

host::Model SolidWithVoid() {
    Body body = host::Box({0, 0, 0}, {9, 9, 9});
    body.topology->lumps[0]->shells.push_back(host::BoxShell(*body.topology, {3, 3, 3}, {6, 6, 6}, "void-"));
    return PartWith(std::move(body));
}

#define WIREFRAME "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION: "
#define SHAPE "SHAPE_REPRESENTATION: "
#define SIX_FACES "(ADVANCED_FACE,ADVANCED_FACE,ADVANCED_FACE,ADVANCED_FACE,ADVANCED_FACE,ADVANCED_FACE)"

const RuleCase kCases[] = {
    // A bounded wireframe admits points and bounded curves, of which a polyline has three points at least. Free
    // geometry that it doesn't admit is only a shape. Neither admits a set without a surface as bounded surfaces.
    {"APointAndACircle",
     [] { return PartWith(host::Point(1, 2, 3), CurveOf(Circle())); },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {WIREFRAME "GEOMETRIC_CURVE_SET('GEOSET',(CARTESIAN_POINT,CIRCLE))"}},
    {"APointCloudAWireBodyAndAPolylineOfThreePoints",
     [] {
         return PartWith(host::PointCloud({{1, 0, 0}, {2, 0, 0}}), WireBody(),
                         CurveOf(Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})));
     },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {WIREFRAME "GEOMETRIC_CURVE_SET('GEOSET',(CARTESIAN_POINT,CARTESIAN_POINT,TRIMMED_CURVE,POLYLINE))"}},
    {"AnUnboundedLine",
     [] { return PartWith(host::Point(1, 2, 3), CurveOf(UnboundedLine())); },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {SHAPE "GEOMETRIC_CURVE_SET('GEOSET',(CARTESIAN_POINT,LINE))"}},
    {"APolylineOfTwoPoints",
     [] {
         return PartWith(CurveOf(Polyline({{0, 0, 0}, {1, 0, 0}})));
     },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {SHAPE "GEOMETRIC_CURVE_SET('GEOSET',(POLYLINE))"}},
    {"ASetOfALineBesideACircle",
     [] {
         host::Model model;
         host::Part& part = model.AddPart(u"Part");
         part.Add(CurveOf(Circle()));
         part.Add(host::GeometricSet()).Add(host::Curve{UnboundedLine()});
         return model;
     },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {WIREFRAME "GEOMETRIC_CURVE_SET('GEOSET',(CIRCLE))", SHAPE "GEOMETRIC_CURVE_SET('GEOSET',(LINE))"}},
    {"ASketchOfAPolylineOfThreePoints",
     [] {
         host::Model model;
         model.AddPart(u"Part")
             .Add(u"Sketch", host::Sketch())
             .Add(host::Curve{Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})});
         return model;
     },
     Input::kSound,
     {},
     "GEOMETRIC_CURVE_SET",
     0,
     {WIREFRAME "GEOMETRIC_CURVE_SET('Sketch',(POLYLINE))"}},

    // A swept surface takes a line, conic, polyline of three points or more, or B-spline, which the face's loops
    // bound. A polyline of two points is their line; a composite has no such form.
    {"ARevolvedStraightSegment",
     [] {
         return Revolved(host::StraightData::Between({4, 0, 0}, {4, 6, 0}));
     },
     Input::kSound,
     {},
     "SURFACE_OF_REVOLUTION",
     Value::kAllLevels,
     {"SURFACE_OF_REVOLUTION('revSrf',LINE('',CARTESIAN_POINT('',(4.,0.,0.)),VECTOR('',DIRECTION('',(0.,1.,0.)),1.)),"
      "AXIS1_PLACEMENT('',CARTESIAN_POINT('Origin',(0.,0.,0.)),DIRECTION('center_axis',(0.,1.,0.))))"}},
    {"ARevolvedArc",
     [] {
         return Revolved(host::EllipseData({4, 3, 0}, {0, 0, 1}, {1, 0, 0}, 1, {-1, 1}));
     },
     Input::kSound,
     {},
     "SURFACE_OF_REVOLUTION",
     0,
     {"SURFACE_OF_REVOLUTION('revSrf',CIRCLE,AXIS1_PLACEMENT)"}},
    {"ARevolvedPolylineOfTwoPoints",
     [] {
         return Revolved(Polyline({{4, 0, 0}, {4, 6, 0}}));
     },
     Input::kSound,
     {},
     "SURFACE_OF_REVOLUTION",
     Value::kAllLevels,
     {"SURFACE_OF_REVOLUTION('revSrf',LINE('',CARTESIAN_POINT('',(4.,0.,0.)),VECTOR('',DIRECTION('',(0.,1.,0.)),6.)),"
      "AXIS1_PLACEMENT('',CARTESIAN_POINT('Origin',(0.,0.,0.)),DIRECTION('center_axis',(0.,1.,0.))))"}},
    {"ARevolvedPolylineOfThreePoints",
     [] {
         return Revolved(Polyline({{4, 0, 0}, {5, 3, 0}, {4, 6, 0}}));
     },
     Input::kSound,
     {},
     "SURFACE_OF_REVOLUTION",
     0,
     {"SURFACE_OF_REVOLUTION('revSrf',POLYLINE,AXIS1_PLACEMENT)"}},
    {"ARevolvedComposite",
     [] {
         return Revolved(host::CompositeCurveData(
             {{host::StraightData::Between({4, 0, 0}, {4, 6, 0})},
              {host::StraightData::Between({4, 6, 0}, {2, 8, 0}), corvane::TransitionEnum::kDiscontinuous}}));
     },
     Input::kFaulty,
     {kBodyIncomplete},
     "ADVANCED_FACE",
     0,
     {}},

    // A composite's segments are bounded curves: a whole conic runs once round; a line without bounds has none.
    {"ACompositeOfAWholeCircle",
     [] { return PartWith(CurveOf(host::CompositeCurveData({{Circle()}}))); },
     Input::kSound,
     {},
     "COMPOSITE_CURVE_SEGMENT",
     1,
     {"COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,TRIMMED_CURVE('',CIRCLE,(PARAMETER_VALUE(0.)),"
      "(PARAMETER_VALUE(6.28318530718)),.T.,.PARAMETER.))"}},
    {"ACompositeOfAnUnboundedLine",
     [] { return PartWith(CurveOf(host::CompositeCurveData({{UnboundedLine()}}))); },
     Input::kFaulty,
     {kCurveLost},
     "COMPOSITE_CURVE_SEGMENT",
     0,
     {}},
    {"ACompositeInACompositeOfAnUnboundedLine",
     [] {
         const host::CompositeCurveData inner({{Circle()}, {UnboundedLine()}});
         return PartWith(CurveOf(host::CompositeCurveData({{Polyline({{0, 0, 0}, {1, 0, 0}})}, {inner}})));
     },
     Input::kFaulty,
     {kCurveLost},
     "TRIMMED_CURVE",
     0,
     {}},

    // A composite's segments join throughout, so it breaks off at its last segment alone, or nowhere when it is
    // closed. One that breaks off inside is a composite for each run; a closed one starts after its first break.
    {"ACompositeThatBreaksOffInside",
     [] {
         return PartWith(CurveOf(host::CompositeCurveData(
             {{Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), TransitionEnum::kDiscontinuous},
              {host::StraightData::Between({1, 1, 0}, {0, 0, 0}), TransitionEnum::kDiscontinuous}})));
     },
     Input::kSound,
     {},
     "COMPOSITE_CURVE",
     1,
     {"COMPOSITE_CURVE('',(COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,POLYLINE)),.U.)",
      "COMPOSITE_CURVE('',(COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,TRIMMED_CURVE)),.U.)"}},
    {"AClosedCompositeThatBreaksOffInside",
     [] {
         return PartWith(CurveOf(host::CompositeCurveData(
             {{Polyline({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), TransitionEnum::kContinuous},
              {host::StraightData::Between({1, 1, 0}, {0, 1, 0}), TransitionEnum::kDiscontinuous},
              {Spline(), TransitionEnum::kContinuous}})));
     },
     Input::kSound,
     {},
     "COMPOSITE_CURVE",
     1,
     {"COMPOSITE_CURVE('',(COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,TRIMMED_CURVE),"
      "COMPOSITE_CURVE_SEGMENT(.CONTINUOUS.,.T.,POLYLINE),COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,TRIMMED_CURVE)),"
      ".U.)"}},
    {"ACompositeThatBreaksOffInsideAnother",
     [] {
         const host::CompositeCurveData inner({{Circle(), TransitionEnum::kDiscontinuous}, {Circle()}});
         return PartWith(CurveOf(host::CompositeCurveData({{inner, TransitionEnum::kDiscontinuous}})));
     },
     Input::kFaulty,
     {kCurveLost},
     "COMPOSITE_CURVE",
     0,
     {}},

    // A loop's coedges join head to tail. Vertices are one when they lie within the zero tolerance on each axis, as
    // the body shares them; a loop that doesn't close leaves its face out.
    {"ALoopWithAReversedCoedge",
     [] {
         return LoopOf([](const host::EdgeData* e[3]) {
             return std::vector{Forward(e[0]), Backward(e[1]), Forward(e[2])};
         });
     },
     Input::kFaulty,
     {kBodyIncomplete},
     "EDGE_LOOP",
     0,
     {}},
    {"ALoopOutOfOrder",
     [] {
         return LoopOf([](const host::EdgeData* e[3]) {
             return std::vector{Forward(e[0]), Forward(e[2]), Forward(e[1])};
         });
     },
     Input::kFaulty,
     {kBodyIncomplete},
     "EDGE_LOOP",
     0,
     {}},
    {"ALoopWithAGap",
     [] { return LoopOf([](const host::EdgeData* e[3]) {
              return std::vector{Forward(e[0]), Forward(e[1])};
          }); },
     Input::kFaulty,
     {kBodyIncomplete},
     "EDGE_LOOP",
     0,
     {}},
    {"ALoopWhoseEndsLieATenthOfAMicronApart",
     [] {
         return LoopClosingAt({1e-7, 0, 0});
     },
     Input::kFaulty,
     {kBodyIncomplete},
     "EDGE_LOOP",
     0,
     {}},
    {"ALoopWhoseEndsLieWithinTheZeroTolerance",
     [] {
         return LoopClosingAt({5e-11, -5e-11, 0});
     },
     Input::kSound,
     {},
     "VERTEX_POINT",
     Value::kAllLevels,
     {"VERTEX_POINT('',CARTESIAN_POINT('',(0.,0.,0.)))", "VERTEX_POINT('',CARTESIAN_POINT('',(4.,0.,0.)))",
      "VERTEX_POINT('',CARTESIAN_POINT('',(0.,4.,0.)))"}},

    // A torus's major radius is written as the host gives it, negative too.
    {"ATorusOfNegativeMajorRadius",
     [] {
         return Sheet(host::TorusData({0, 0, 0}, -10, 2));
     },
     Input::kSound,
     {},
     "TOROIDAL_SURFACE",
     0,
     {"TOROIDAL_SURFACE('',AXIS2_PLACEMENT_3D,-10.,2.)"}},

    // An advanced B-rep holds advanced faces alone, in the shells of its solids and voids; a void is a shell of such
    // faces, turned inside out as a whole.
    {"ASolidWithAVoid",
     SolidWithVoid,
     Input::kSound,
     {},
     "CLOSED_SHELL",
     0,
     {"CLOSED_SHELL(''," SIX_FACES ")", "CLOSED_SHELL(''," SIX_FACES ")"}},
    {"TheVoidOfASolid",
     SolidWithVoid,
     Input::kSound,
     {},
     "ORIENTED_CLOSED_SHELL",
     0,
     {"ORIENTED_CLOSED_SHELL('',*,CLOSED_SHELL,.F.)"}},

    // A tessellated face has a fan or a strip. A polygon with fewer than three corners gives none.
    {"AMeshFaceWithoutAUsablePolygon",
     [] {
         return MeshOf({{0, 1, 4}, {1, 2}, {1, 2, 4}}, true);
     },
     Input::kFaulty,
     {"Polygon mesh (m) has a face without a usable polygon; it was left out"},
     "TESSELLATED_SOLID",
     0,
     {"TESSELLATED_SHAPE_REPRESENTATION: "
      "TESSELLATED_SOLID('Mesh',(COMPLEX_TRIANGULATED_FACE,COMPLEX_TRIANGULATED_FACE),$)"},
     kAP242Only},
    {"AMeshWithoutAUsablePolygon",
     [] {
         return MeshOf({{0, 1}, {1, 2}}, false);
     },
     Input::kFaulty,
     {"Polygon mesh (m) has no usable polygon and was not exported"},
     "TESSELLATED_SOLID",
     0,
     {},
     kAP242Only},
};

INSTANTIATE_TEST_SUITE_P(Rows, GeometryRules, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
