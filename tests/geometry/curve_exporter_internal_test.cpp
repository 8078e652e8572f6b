/*
 * Calls the curve exporter directly on curves and edges, and checks what the calls return and what
 * the file then holds. FileOf supplies the setting: it opens an exporter, runs the test's lambda
 * while that exporter lives, and reads the file back once it is gone. Calls that export therefore
 * belong inside the lambda, and checks on the file after it.
 */
#include "geometry/curve_exporter.h"

#include <gmock/gmock.h>

#include "exporter/exporter.h"
#include "host/topology.h"
#include "tests/support/export.h"
#include "tests/support/loose_items.h"
#include "tests/support/output.h"

namespace {

using namespace host;
using namespace support;
using corvane::STEPCurveExporter;
using testing::ElementsAre;

/// The file of an exporter in whose design `make` ran.
template <class Make>
StepFile FileOf(const Make& make) {
    const std::filesystem::path path = OutputPath();
    {
        // The inner scope ends the exporter's life before StepFile opens the path.
        const Options options = Ap242();
        corvane::STEPExporter exporter(ConsumerPath(path), options);
        make();
        HoldEveryItem();
    }
    return StepFile(path);
}

TEST(CurveExporter, WritesBoundedLinesAsPolylines) {
    const StepFile file = FileOf([] {
        StraightData line({1, 0, 0}, {0, 0, 2});
        const STEPCurveExporter exporter(&line, nullptr, true);
        // No range is set yet, so the line has no ends and nothing is written.
        EXPECT_FALSE(exporter.Export());
        line.range = Interval{1, 3};
        // One getter fails at a time, since each name replaces the last. Either way z is 1 * 2 = 2
        // at the start and 3 * 2 = 6 at the end.
        for (const char* getter : {"Direction", "EndPoint_ex"}) {
            line.failingGetter = getter;
            EXPECT_TRUE(exporter.Export()) << getter;
        }
    });
    const char* expected =
        "POLYLINE('',(CARTESIAN_POINT('polyline point',(1.,0.,2.)),CARTESIAN_POINT('polyline point',(1.,0.,6.))))";
    EXPECT_THAT(Expand(file.All("POLYLINE")), ElementsAre(expected, expected));
    EXPECT_EQ(file.Count("TRIMMED_CURVE"), 0U);
}

TEST(CurveExporter, TheLineOfAnEdgeRunsThroughItsVertices) {
    const StepFile file = FileOf([] {
        Topology topology;
        VertexData* start = topology.MakeVertex({1, 5, 0});
        // The curve points along +y, but the vertices run from y = 5 down to y = 2, so the
        // direction is written as -y with magnitude 3.
        EdgeData* edge = topology.MakeEdge(start, topology.MakeVertex({1, 2, 0}), StraightData({1, 0, 0}, {0, 1, 0}));
        const STEPCurveExporter exporter(edge->curve.Get(), edge);
        EXPECT_TRUE(exporter.ExportCurveData());
        // The failures follow the good call because they alter the vertex and edge that the
        // exporter reads.
        start->failingGetter = "Position";
        EXPECT_FALSE(exporter.ExportCurveData());
        edge->start = nullptr;
        EXPECT_FALSE(exporter.ExportCurveData());
    });
    EXPECT_EQ(file.One("LINE").Expand(),
              "LINE('',CARTESIAN_POINT('',(1.,5.,0.)),VECTOR('',DIRECTION('',(0.,-1.,0.)),3.))");
}

TEST(CurveExporter, EdgeGeometryIsAnUntrimmedLineConicOrSpline) {
    const EllipseData arc({}, {0, 0, 1}, {2, 0, 0}, 1, {0, 1});
    const NurbsCurveData spline(1, {{}, {1, 0, 0}}, {0, 0, 1, 1});
    const PolyLineData polyline({{}, {1, 0, 0}});
    const auto basisOf = [](const AnyCurve& curve) { return STEPCurveExporter(curve.Get()).ExportCurveData(); };
    // The file is dropped; FileOf only keeps an exporter alive around the calls.
    FileOf([&] {
        EXPECT_TRUE(Is<stp_line>(basisOf(StraightData::Between({}, {1, 0, 0}))));
        EXPECT_TRUE(Is<stp_circle>(basisOf(arc)));
        EXPECT_TRUE(Is<stp_b_spline_curve>(basisOf(IntCurveData::Along(spline))));
        for (const AnyCurve& curve :
             std::vector<AnyCurve>{nullptr, polyline, RayData({}, {1, 0, 0}), CompositeCurveData({{arc}}),
                                   IntCurveData(), IntCurveData::Along(polyline)}) {
            EXPECT_FALSE(basisOf(curve));
        }
    });
}

}  // namespace
