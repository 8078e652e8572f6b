/*
 * Exports models of free curves and checks the STEP entities written for them, down to none at all
 * when a curve can't be made. Small builders supply the sample curves, Failing makes one getter of
 * a sample report failure, and FileOf exports the curves in one part and returns the file. The
 * expected numbers follow from the samples, so changing a builder affects several tests.
 */
#include "host/curves.h"

#include <gmock/gmock.h>

#include <limits>
#include <numbers>

#include "tests/support/export.h"

namespace {

using namespace host;
using namespace support;
using corvane::TransitionEnum;
using testing::ElementsAre;

// The curves share a single Curve, in the order given, and so come out as members of one set.
StepFile FileOf(std::initializer_list<AnyCurve> curves, const Options& options = Options()) {
    Model model;
    model.AddPart(u"Part").Add(Curve(curves));
    return Export(model, options).file;
}

template <class Data>
Data Failing(std::string_view getter, Data data) {
    // The data came in by value, so only this copy fails and a sample can be used again.
    data.failingGetter = getter;
    return data;
}

// Its direction has unit length, so the parameter is a distance: 0 at the first point, 5 at the
// second.
StraightData Segment() {
    return StraightData::Between({1, 0, 0}, {1, 0, 5});
}
PolyLineData Corner() {
    return PolyLineData({{1, 0, 5}, {2, 0, 5}, {2, 1, 5}});
}
RayData Ray() {
    return {{1, 2, 3}, {0, 4, 0}};
}
// A quarter of an ellipse with semi-axes 4 and 4 * 0.5 = 2, from (4, 0, 0) at parameter 0 to (0,
// 2, 0) at pi / 2.
EllipseData Arc() {
    return {{}, {0, 0, 1}, {4, 0, 0}, 0.5, {0, std::numbers::pi / 2}};
}
// Four control points of degree 2 take 4 + 2 + 1 = 7 knots. The third, 5e-11, is close enough to 0
// to count with the first two.
NurbsCurveData Spline() {
    return {2, {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}, {0, 0, 5e-11, 0.5, 1, 1, 1}};
}
CompositeCurveData Chain(AnyCurve second) {
    return CompositeCurveData({{Segment()}, {std::move(second), TransitionEnum::kDiscontinuous}});
}

TEST(Curves, EveryKindIsWrittenUnderEveryProtocol) {
    for (const Protocol protocol : kProtocols) {
        // The axis' length of 3 becomes the radius, while the normal's length of 2 has no effect:
        // both directions are written as unit vectors.
        const EllipseData circle({1, 2, 3}, {0, 0, 2}, {0, 3, 0});
        const StepFile file = FileOf({Ray(), circle, Arc(), Spline(), Chain(Corner())}, protocol);
        const Value set = file.One("GEOMETRIC_CURVE_SET");
        EXPECT_EQ(set[1].Expand(0), "(LINE,CIRCLE,TRIMMED_CURVE,TRIMMED_CURVE,COMPOSITE_CURVE)");
        // The length of the ray's direction survives as the magnitude: (0, 4, 0) becomes (0, 1, 0)
        // times 4.
        EXPECT_EQ(set[1][0].Expand(), "LINE('',CARTESIAN_POINT('',(1.,2.,3.)),VECTOR('',DIRECTION('',(0.,1.,0.)),4.))");
        EXPECT_EQ(set[1][1].Expand(),
                  "CIRCLE('',AXIS2_PLACEMENT_3D('',CARTESIAN_POINT('Origin',(1.,2.,3.)),"
                  "DIRECTION('center_axis',(0.,0.,1.)),DIRECTION('ref_axis',(0.,1.,0.))),3.)");
        EXPECT_EQ(file.One("ELLIPSE").Expand(0), "ELLIPSE('',AXIS2_PLACEMENT_3D,4.,2.)");
        EXPECT_EQ(file.One("POLYLINE").Expand(),
                  "POLYLINE('',(CARTESIAN_POINT('polyline point',(1.,0.,5.)),"
                  "CARTESIAN_POINT('polyline point',(2.,0.,5.)),CARTESIAN_POINT('polyline point',(2.,1.,5.))))");
    }
}

TEST(Curves, TrimsHoldWhatTheSourceCanTell) {
    // With the start getter and the evaluation both failing, no start point can be had. The trims
    // then hold parameters alone, at the end too.
    struct ArcWithoutPoints : EllipseData {
        ArcWithoutPoints() : EllipseData(Failing("StartPoint_ex", Arc())) {}
        DataReturnCodeEnum Evaluate_ex(double, Position&) const override { return DataReturnCodeEnum::kFailure; }
    };
    const std::string arc =
        "(CARTESIAN_POINT('',(4.,0.,0.)),PARAMETER_VALUE(0.)) "
        "(CARTESIAN_POINT('',(0.,2.,0.)),PARAMETER_VALUE(1.57079632679)) T PARAMETER";
    // A segment with both end points is trimmed by them alone, while an arc with a range gets its
    // parameters as well. Where a point getter fails, the point is found from the range. PARAMETER
    // is the master wherever parameters are written.
    const std::pair<AnyCurve, std::string> cases[] = {
        {Segment(), "(CARTESIAN_POINT('',(1.,0.,0.))) (CARTESIAN_POINT('',(1.,0.,5.))) T CARTESIAN"},
        {Failing("EndPoint_ex", Segment()),
         "(CARTESIAN_POINT('',(1.,0.,0.)),PARAMETER_VALUE(0.)) "
         "(CARTESIAN_POINT('',(1.,0.,5.)),PARAMETER_VALUE(5.)) T PARAMETER"},
        {Arc(), arc},
        {Failing("StartPoint_ex", Arc()), arc},
        {Failing("ParamRange", Arc()), "(CARTESIAN_POINT('',(4.,0.,0.))) (CARTESIAN_POINT('',(0.,2.,0.))) T CARTESIAN"},
        {ArcWithoutPoints(), "(PARAMETER_VALUE(0.)) (PARAMETER_VALUE(1.57079632679)) T PARAMETER"},
    };
    for (const auto& [curve, expected] : cases) {
        const Value trimmed = FileOf({curve}).One("TRIMMED_CURVE");
        // Items 2 and 3 are the trims, 4 is the sense and 5 the master representation.
        EXPECT_EQ(trimmed[2].Expand() + " " + trimmed[3].Expand() + " " + trimmed[4].Word() + " " + trimmed[5].Word(),
                  expected);
    }
}

TEST(Curves, AnInfiniteRangeAndAWholeCircleAreNotTrimmed) {
    StraightData line = Failing("EndPoint_ex", Segment());
    // An infinite end gives no parameter to trim at, and with EndPoint_ex failing there is no
    // point to use instead.
    line.range->end = std::numeric_limits<double>::infinity();
    const StepFile file = FileOf({line, Failing("StartPoint_ex", EllipseData({}, {0, 0, 1}, {1, 0, 0}))});
    EXPECT_EQ(file.Count("LINE"), 1U);
    EXPECT_EQ(file.Count("CIRCLE"), 1U);
    EXPECT_EQ(file.Count("TRIMMED_CURVE"), 0U);
}

TEST(Curves, KnotsMergeWithTheFirstOfTheirRun) {
    const Value spline = FileOf({Spline()}).One("B_SPLINE_CURVE_WITH_KNOTS");
    EXPECT_EQ(spline.Expand(0),
              "B_SPLINE_CURVE_WITH_KNOTS('',2,(CARTESIAN_POINT,CARTESIAN_POINT,CARTESIAN_POINT,CARTESIAN_POINT),"
              ".UNSPECIFIED.,.F.,.U.,(3,1,3),(0.,0.5,1.),.UNSPECIFIED.)");
    EXPECT_EQ(spline[2][2].Expand(), "CARTESIAN_POINT('Ctrl Pts',(2.,1.,0.))");

    NurbsCurveData creeping = Spline();
    // Each knot is compared with the first of its run, not with its neighbour. 8e-11 joins the run
    // at 0; 16e-11 is only 8e-11 further on but too far from 0, so it starts a new run. Comparing
    // neighbours would lose it.
    creeping.knots = {0, 0, 8e-11, 16e-11, 1, 1, 1};
    EXPECT_THAT(FileOf({creeping}).One("B_SPLINE_CURVE_WITH_KNOTS")[7].Reals(), ElementsAre(0, 16e-11, 1));
}

TEST(Curves, AClosedRationalSplineKeepsItsWeights) {
    // The first and last control points coincide, which makes the curve closed, and 4 + 3 + 1 = 8
    // knots fit degree 3.
    const NurbsCurveData loop(3, {{}, {1, 1, 0}, {-1, 1, 0}, {}}, {0, 0, 0, 0, 1, 1, 1, 1}, {1, 0.5, 2, 1});
    const Value spline = FileOf({loop}).One("RATIONAL_B_SPLINE_CURVE");
    EXPECT_THAT(spline.Record("RATIONAL_B_SPLINE_CURVE")[0].Reals(), ElementsAre(1, 0.5, 2, 1));
    EXPECT_THAT(spline.Record("B_SPLINE_CURVE_WITH_KNOTS")[0].Integers(), ElementsAre(4, 4));
    // The second control point has weight 0.5, yet its coordinates are written unscaled.
    EXPECT_THAT(spline.Record("B_SPLINE_CURVE")[1][1][1].Reals(), ElementsAre(1, 1, 0));
    EXPECT_EQ(spline.Record("B_SPLINE_CURVE")[3].Word(), "T");
}

TEST(Curves, SegmentsKeepTheirOrderTransitionAndSense) {
    const AnyCurve shared = CompositeCurveData({{Segment(), TransitionEnum::kDiscontinuous}});
    // Six segments go in and five come out, as the one without a curve is skipped. A transition
    // that is not given and one outside the enumeration are both written as $.
    const StepFile file = FileOf({CompositeCurveData({{Segment(), TransitionEnum::kSameGradient},
                                                      {nullptr},
                                                      {Corner(), TransitionEnum::kSameGradientSameCurvature, true},
                                                      {shared, TransitionEnum::kNotGiven},
                                                      {shared, static_cast<TransitionEnum>(7)},
                                                      {Arc(), TransitionEnum::kDiscontinuous}})});
    // The nested composite is in the file too; the outer one comes last.
    EXPECT_THAT(
        Expand(file.All("COMPOSITE_CURVE").back()[1].Items(), 0),
        ElementsAre("COMPOSITE_CURVE_SEGMENT(.CONT_SAME_GRADIENT.,.T.,TRIMMED_CURVE)",
                    "COMPOSITE_CURVE_SEGMENT(.CONT_SAME_GRADIENT_SAME_CURVATURE.,.F.,POLYLINE)",
                    "COMPOSITE_CURVE_SEGMENT($,.T.,COMPOSITE_CURVE)", "COMPOSITE_CURVE_SEGMENT($,.T.,COMPOSITE_CURVE)",
                    "COMPOSITE_CURVE_SEGMENT(.DISCONTINUOUS.,.T.,TRIMMED_CURVE)"));
}

TEST(Curves, ACurveThatCannotBeMadeLeavesNothingBehind) {
    struct ContainsItself : CompositeCurveData {
        // Chain supplies two segments, so that index 1 is asked for and answers with the object
        // itself. Following it would never end.
        ContainsItself() : CompositeCurveData(Chain(nullptr)) {}
        DataReturnCodeEnum CurveAt(int index, const corvane::ICurveData*& out) const override {
            out = index == 0 ? segments[0].curve.Get() : this;
            return DataReturnCodeEnum::kSuccess;
        }
    };
    // In the chains the first segment is sound, so pieces made for it must also go when the second
    // fails.
    std::vector<AnyCurve> cases = {PolyLineData({}), CompositeCurveData({{nullptr}}), IntCurveData::Along(Spline()),
                                   Chain(Failing("Normal", Arc())), Chain(ContainsItself())};
    // Adds one case for each getter, with only that getter failing.
    const auto failEach = [&](const auto& data, std::initializer_list<std::string_view> getters) {
        for (const std::string_view getter : getters) cases.emplace_back(Failing(getter, data));
    };
    failEach(Corner(), {"CountPoints", "PointAt"});
    failEach(Segment(), {"RootPoint", "Direction"});
    failEach(Ray(), {"StartPoint", "Direction"});
    failEach(Arc(), {"Center", "Normal", "MajorAxis", "RadiusRatio"});
    failEach(Spline(), {"Degree", "CountKnots", "KnotAt", "CountControlPoints", "IsRational", "ControlPointAt"});
    failEach(Chain(Corner()), {"CountCurves", "CurveAt"});

    // A sound polyline alone sets the count. Exported beside a failing curve it must give the same
    // number of entities: more would be leftovers, fewer would mean that the failure took the
    // polyline along.
    const std::size_t expected = FileOf({Corner()}).All().size();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The number counts through the list above and then the failEach calls: case 5 is Corner
        // with CountPoints failing.
        EXPECT_EQ(FileOf({cases[i], Corner()}).All().size(), expected) << "case " << i;
    }
}

}  // namespace
