/*
 * Sends Open CASCADE shapes through the framework and back: each is adapted to a host model,
 * exported to STEP, read again, and compared with the original by its solids, volume, area, centre
 * of mass and validity. One suite takes its shapes from BREP sample files, and a separate test
 * builds shapes in code. Both end in the same comparison, so a bound changed there applies to all
 * of them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Precision.hxx>
#include <TopExp_Explorer.hxx>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gp_Elips.hxx>
#include <gp_Parab.hxx>
#include <string>
#include <utility>

#include "tests/interop/occ_reader.h"
#include "tests/interop/shape_adapter.h"
#include "tests/support/export.h"

namespace interop {
namespace {

// The bound scales with the shape, so that it serves small and large models alike: a volume of
// 1000 may differ by 0.1.
constexpr double kRelativeError = 1e-4;

/// STEP has no form for a solid without faces, such as the one in Axis_of_bearing: it is left out, with a warning.
int CountEmptySolids(const TopoDS_Shape& shape) {
    int count = 0;
    for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next()) {
        // A solid is empty when the explorer for its faces has nothing to offer from the start.
        if (!TopExp_Explorer(solid.Current(), TopAbs_FACE).More()) ++count;
    }
    return count;
}

void ExpectRoundTrip(const TopoDS_Shape& shape) {
    const support::Exported exported = support::Export(AdaptShape(shape, u"Model"));
    const int emptySolids = CountEmptySolids(shape);
    // One warning is due for each empty solid and none otherwise, so a surplus warning fails the
    // test even where the geometry comes back right.
    EXPECT_THAT(exported.warnings, testing::SizeIs(emptySolids));

    const Measures before = Measure(shape);
    const Measures after = Measure(ReadShapeAsOriented(exported.path));
    // Without faces there would be no area to compare, and the checks below would prove nothing.
    ASSERT_GT(before.faces, 0);
    EXPECT_EQ(after.solids, before.solids - emptySolids);
    // Should the volume be negative, as for a shape that faces inwards, its absolute value keeps
    // the allowed difference from being negative too.
    EXPECT_NEAR(after.volume, before.volume, kRelativeError * std::abs(before.volume));
    EXPECT_NEAR(after.area, before.area, kRelativeError * std::abs(before.area));
    // A distance needs a length to be measured against, which the square root of the area gives:
    // with an area of 400 the centre must move by less than 0.002.
    EXPECT_LT(after.centerOfMass.DistanceTo(before.centerOfMass), kRelativeError * std::sqrt(std::abs(before.area)));
    // Only a shape that was valid before has to be valid afterwards.
    EXPECT_TRUE(after.valid || !before.valid);
}

class RealModel : public testing::TestWithParam<std::string> {};

TEST_P(RealModel, ComesBackAsItWentIn) {
    ExpectRoundTrip(ReadBrep(std::filesystem::path(CORVANE_OCC_MODELS) / (GetParam() + ".brep")));
}

std::string CaseName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    // GoogleTest takes only letters, digits and underscores in the name of a case, so "Motor-c"
    // becomes "Motor_c".
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// All of Open CASCADE's sample models that have faces.
INSTANTIATE_TEST_SUITE_P(Samples, RealModel,
                         testing::Values("Axis_of_bearing", "Ball", "Bottom", "CrankArm", "MAT", "MODERN_Chair_1",
                                         "MODERN_Cooker_1", "MODERN_Cooker_1_opened", "MODERN_Exhaust_1",
                                         "MODERN_MVCooker_1", "MODERN_MVCooker_1_opened", "MODERN_Refrigerator_1",
                                         "MODERN_Refrigerator_1_opened", "MODERN_Sink_1", "MODERN_Sink_1_opened",
                                         "MODERN_Table_1", "Motor-c", "Pump_Nut", "Pump_TopCover", "Room", "Top",
                                         "bottle", "face", "face1", "face2", "fuse", "hammer", "mal_ecrou", "mal_tige",
                                         "mal_vis", "shell1", "solid", "terrain", "wedge_ok", "wing"),
                         CaseName);

TopoDS_Shape Mirrored(const TopoDS_Shape& shape) {
    gp_Trsf mirror;
    // Given a gp_Ax2, this reflects in the plane through (1, 2, 3) with the normal (1, 1, 0),
    // which makes a right-handed placement left-handed. Given a gp_Ax1, it would only be a half
    // turn.
    mirror.SetMirror(gp_Ax2({1, 2, 3}, {1, 1, 0}));
    return BRepBuilderAPI_Transform(shape, mirror);
}

TopoDS_Shape UprightOval() {
    // The ellipse stands in the plane y = 0 and reaches at most 3 from its centre at x = 8, so it
    // stays clear of the z axis that it is revolved around.
    const gp_Elips ellipse(gp_Ax2({8, 0, 0}, gp::DY()), 3, 2);
    return BRepBuilderAPI_MakeFace(BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(ellipse)));
}

TopoDS_Shape Sheet(const Handle(Geom_Surface) & surface, corvane::Interval u, corvane::Interval v) {
    return BRepBuilderAPI_MakeFace(surface, u.start, u.end, v.start, v.end, Precision::Confusion());
}

TEST(RoundTrip, KeepsShapesThatTheFrameworkMustConvert) {
    // The seams of this spline lie at 0 and at 2 pi, about 6.28, so the ranges -1 to 1 and 5 to 7
    // used below each cross one.
    const Handle(Geom_Surface) periodic = GeomConvert::SurfaceToBSplineSurface(new Geom_ToroidalSurface({}, 9, 2));
    // The cone's radius, 1 + v sin 0.5, is zero near v = -2.09, so a face from -9 to -4 lies
    // wholly past the apex. A torus of radii 2 and 5 meets its own axis where cos v = -0.4, near v
    // = 1.98: the range -1 to 1.5 stays on the outer part, 2.5 to 3.5 on the inner.
    const std::pair<const char*, TopoDS_Shape> cases[] = {
        {"left-handed cone", Mirrored(BRepPrimAPI_MakeCone(5, 2, 7))},
        {"left-handed sphere", Mirrored(BRepPrimAPI_MakeSphere(5, -0.3, 0.8, 2))},
        {"left-handed torus", Mirrored(BRepPrimAPI_MakeTorus(9, 2, 1.5))},
        {"cone placed at its apex", BRepPrimAPI_MakeCone(0, 4, 7)},
        {"face beyond an apex", Sheet(new Geom_ConicalSurface({}, 0.5, 1), {0, 2}, {-9, -4})},
        {"apple torus", Sheet(new Geom_ToroidalSurface({}, 2, 5), {0, 4}, {-1, 1.5})},
        {"lemon torus", Sheet(new Geom_ToroidalSurface({}, 2, 5), {0, 4}, {2.5, 3.5})},
        {"whole periodic spline", BRepBuilderAPI_NurbsConvert(BRepPrimAPI_MakeTorus(9, 2))},
        {"face across a spline's seam", Sheet(periodic, {-1, 1}, {5, 7})},
        {"offset", Sheet(new Geom_OffsetSurface(periodic, 0.5, /*isNotCheckC0=*/true), {0.2, 1}, {0.2, 1})},
        {"extrusion", BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(gp_Elips({}, 3, 2), -1, 1), gp_Vec(1, 2, 6))},
        {"revolution", BRepPrimAPI_MakeRevol(UprightOval(), gp::OZ())},
        {"parabola", BRepPrimAPI_MakePrism(BRepBuilderAPI_MakeEdge(gp_Parab({}, 2), -3, 5), gp_Vec(0, 0, 4))},
        {"void", BRepAlgoAPI_Cut(BRepPrimAPI_MakeBox(9, 9, 9), BRepPrimAPI_MakeSphere(gp_Pnt(3, 4, 5), 2))},
    };
    for (const auto& [name, shape] : cases) {
        SCOPED_TRACE(name);
        // A failed assertion returns only from this call, so the loop still goes on to the next
        // shape.
        ExpectRoundTrip(shape);
    }
}

}  // namespace
}  // namespace interop
