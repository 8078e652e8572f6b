#include <gmock/gmock.h>

#include <BRep_Tool.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "host/body.h"
#include "host/curves.h"
#include "host/leaves.h"
#include "host/surfaces.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

namespace interop {
namespace {

int Count(const TopoDS_Shape& shape, TopAbs_ShapeEnum type) {
    int count = 0;
    for (TopExp_Explorer explorer(shape, type); explorer.More(); explorer.Next()) ++count;
    return count;
}

/// Free points and curves are a wireframe where it admits them, and a plain shape where it doesn't.
TEST(InteropFreeGeometry, ComesBackAsEdgesAndVerticesUnderEachProtocol) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.Add(host::Point(1, 2, 3));
    part.Add(host::Curve{host::EllipseData({0, 0, 0}, {0, 0, 1}, {3, 0, 0})});
    part.Add(host::Curve{host::PolyLineData({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})});
    part.Add(host::Curve{host::CompositeCurveData({{host::EllipseData({0, 0, 5}, {0, 0, 1}, {2, 0, 0})}})});
    host::GeometricSet& set = part.Add(host::GeometricSet());
    set.Add(host::Curve{host::PolyLineData({{0, 0, 9}, {4, 0, 9}})});
    set.Add(host::Curve{host::StraightData({1, 2, 3}, {0, 1, 0})});
    for (const support::Protocol protocol : support::kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const TopoDS_Shape shape = ReadShape(support::Export(model, support::Options(protocol)).path);
        // An edge for each curve, the polyline of three points too.
        EXPECT_EQ(Count(shape, TopAbs_EDGE), 5);
        // Two ends of each bounded edge, and the point; the unbounded line has none.
        EXPECT_EQ(Count(shape, TopAbs_VERTEX), 2 * 4 + 1);
    }
}

/// The host's negative major radius is written as it is given; the reader takes its magnitude.
TEST(InteropTorus, ANegativeMajorRadiusReadsAsItsMagnitude) {
    host::Body body;
    body.type = corvane::BodyTypeEnum::kSurface;
    host::Topology& topology = *body.topology;
    const host::VertexData* vertex = topology.MakeVertex({12, 0, 0});
    const host::EdgeData* rim = topology.MakeEdge(vertex, vertex, host::EllipseData({0, 0, 0}, {0, 0, 1}, {12, 0, 0}));
    const auto face = topology.MakeFace(host::TorusData({0, 0, 0}, -10, 2), {topology.MakeLoop({host::Forward(rim)})});
    topology.AddLump({topology.MakeShell({face}, corvane::ShellClosureEnum::kOpen)});
    host::Model model;
    model.AddPart(u"Part").Add(body);
    const support::Exported out = support::Export(model);
    ASSERT_EQ(out.file.One("TOROIDAL_SURFACE")[2].Real(), -10);

    const TopoDS_Shape shape = ReadShape(out.path);
    ASSERT_EQ(Count(shape, TopAbs_FACE), 1);
    const TopExp_Explorer faces(shape, TopAbs_FACE);
    const auto torus = Handle(Geom_ToroidalSurface)::DownCast(BRep_Tool::Surface(TopoDS::Face(faces.Current())));
    ASSERT_FALSE(torus.IsNull());
    EXPECT_DOUBLE_EQ(torus->MajorRadius(), 10);
    EXPECT_DOUBLE_EQ(torus->MinorRadius(), 2);
}

}  // namespace
}  // namespace interop
