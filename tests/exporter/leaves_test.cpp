/*
 * Exports host models that hold points, clouds, curves and coordinate systems, and checks which
 * STEP instances come out, with what names, styles and visibility. A model goes through Export, or
 * through ExportByHand where a test must choose the calls of the handover itself, such as giving
 * one id twice. The results are read by attribute position, counted from zero, so that `[1]` on a
 * curve set is its list of elements and `[2]` on a styled item is the item it styles.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/curves.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

/// The curves and points of the file's only part.
std::vector<Value> Elements(const StepFile& file) {
    // Attribute 0 is the name that the lookup matches, attribute 1 the set's elements in the order
    // of the file, which the tests rely on when they index into the result.
    return file.Named("GEOMETRIC_CURVE_SET", "GEOSET")[1].Items();
}

/// The items that the file's invisibility hides through their styled items.
std::vector<Value> HiddenItems(const StepFile& file) {
    std::vector<Value> items;
    for (const Value& styled : file.One("INVISIBILITY")[0]) items.push_back(styled[2]);
    return items;
}

// Starts at the origin and runs along x, so the x of the second point is the length and tells
// which segment a polyline came from.
host::PolyLineData Segment(double length) {
    return host::PolyLineData({{0, 0, 0}, {length, 0, 0}});
}

TEST(Leaves, PointsAndCloudsAreNamelessUnscaledAndUnstyled) {
    host::Model model;
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    host::Part& part = model.AddPart(u"Part");
    // The coordinates below are expected exactly as given, so the inch must not lead to any
    // conversion of the numbers.
    part.SetUnit(corvane::UnitTypeEnum::kInch);
    part.Add(u"Tip", host::Point(1, -2, 3.5)).styles = red;
    part.Add(u"Empty", host::PointCloud());
    // The point that occurs twice must come out twice: a cloud is written point by point, without
    // merging equal ones.
    part.Add(u"Scan", host::PointCloud({{4, 5, 6}, {7, 8, 9}, {4, 5, 6}})).styles = red;
    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(model, Options(protocol));
        EXPECT_THAT(Expand(Elements(out.file)),
                    ElementsAre("CARTESIAN_POINT('',(1.,-2.,3.5))", "CARTESIAN_POINT('',(4.,5.,6.))",
                                "CARTESIAN_POINT('',(7.,8.,9.))", "CARTESIAN_POINT('',(4.,5.,6.))"));
        for (const Value& point : Elements(out.file)) EXPECT_THAT(out.file.Users(point, "STYLED_ITEM"), IsEmpty());
        EXPECT_EQ(out.file.Count("INVISIBILITY"), 0U);
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

TEST(Leaves, HiddenPointsGetTheNullStyleWhateverStylesTheyName) {
    host::Model model;
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    host::Part& part = model.AddPart(u"Part");
    part.Add(host::Point(0, 0, 1));
    host::Point& point = part.Add(host::Point(0, 0, 2));
    host::PointCloud& cloud = part.Add(host::PointCloud({{0, 0, 3}, {0, 0, 4}}));
    point.visible = cloud.visible = false;
    point.styles = cloud.styles = red;
    const StepFile file = Export(model).file;

    const std::vector<Value> points = Elements(file);
    ASSERT_EQ(points.size(), 4U);
    // `points[0]` is the visible point at z = 1. The hidden point and both points of the hidden
    // cloud follow in the order they were added, each with a styled item of its own.
    EXPECT_THAT(HiddenItems(file), ElementsAre(points[1], points[2], points[3]));
    for (const Value& styled : file.One("INVISIBILITY")[0]) {
        EXPECT_EQ(styled.Expand(1),
                  "STYLED_ITEM('',(PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.))))," + styled[2].Expand() + ")");
    }
}

TEST(Leaves, ACoordinateSystemIsANamedPlacementWithUnitDirections) {
    host::Model model;
    // The first direction is x, with length 5, and gives (0, 0.6, 0.8). The second only fixes the
    // plane, as it is not perpendicular to x: the z axis is (0,3,4) × (2,3,4) = (0,8,-6), which
    // divided by 10 is (0, 0.8, -0.6).
    model.AddPart(u"Part").Add(u"Spannfläche", host::CoordSys({1, 2, 3}, {0, 3, 4}, {2, 3, 4}));
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        const Instance frame = file.Named("AXIS2_PLACEMENT_3D", "Spannfläche");
        EXPECT_EQ(frame.Expand(),
                  "AXIS2_PLACEMENT_3D('Spannfläche',CARTESIAN_POINT('Origin',(1.,2.,3.)),"
                  "DIRECTION('center_axis',(0.,0.8,-0.6)),DIRECTION('ref_axis',(0.,0.6,0.8)))");
        // The representation is the placement's only user, so neither a curve set nor a styled
        // item refers to it.
        EXPECT_THAT(file.Users(frame),
                    ElementsAre(testing::Property(&Value::Type, testing::EndsWith("REPRESENTATION"))));
    }
}

TEST(Leaves, EachSegmentOfACurveThatCanBeMadeIsANamelessStyledItem) {
    host::Model model;
    host::Style& style = model.AddStyle({1, 0, 0});
    style.lineWidth = 1;
    host::Curve& curve =
        model.AddPart(u"Part").Add(u"Outline", host::Curve{Segment(1), nullptr, host::PolyLineData({}), Segment(2)});
    curve.styles = {style.id};
    curve.visible = false;
    const Exported out = Export(model);

    const std::vector<Value> curves = Elements(out.file);
    ASSERT_EQ(curves.size(), 2U);
    for (std::size_t i = 0; i < curves.size(); ++i) {
        EXPECT_EQ(curves[i][0].Text(), "");
        EXPECT_THAT(curves[i][1][1][1].Reals(), ElementsAre(i + 1, 0, 0));
        // The path goes from the styled item's list of styles to its first assignment, and from
        // that one's list to its first style. Both segments must lead to the single CURVE_STYLE of
        // the file.
        EXPECT_EQ(out.file.OneUser(curves[i], "STYLED_ITEM")[1][0][0][0], out.file.One("CURVE_STYLE"));
    }
    EXPECT_EQ(HiddenItems(out.file), curves);
    // Two segments were dropped, but the curve is reported once.
    EXPECT_THAT(out.warnings, ElementsAre("Curve (" + curve.id.Str() + ") could not be exported completely"));
}

TEST(Leaves, CurvesAndCoordinateSystemsDoNotTakeThePartsStyles) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.styles = {model.AddStyle({1, 0, 0}).id};
    part.Add(host::Curve{Segment(1)});
    part.Add(u"Frame", host::CoordSys());
    const StepFile file = Export(model).file;

    EXPECT_THAT(file.Users(file.One("POLYLINE"), "STYLED_ITEM"), IsEmpty());
    EXPECT_THAT(file.Users(file.Named("AXIS2_PLACEMENT_3D", "Frame"), "STYLED_ITEM"), IsEmpty());
}

TEST(Leaves, ASecondObjectOfAnIdChangesNothing) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    const host::Point point = part.Add(host::Point(1, 2, 3));
    const host::PointCloud cloud = part.Add(host::PointCloud({{4, 5, 6}, {7, 8, 9}}));
    const host::Curve curve = part.Add(host::Curve{Segment(1)});
    const host::CoordSys frame = part.Add(u"Frame", host::CoordSys());
    const host::Body body = part.Add(u"Body", host::Box({0, 0, 0}, {1, 2, 3}));
    const auto stream = [&](host::Handover& handover) {
        // Takes the leaf by value, so the changed name and visibility reach only the second call
        // and the id stays the same.
        const auto giveTwice = [&](auto leaf) {
            handover.Give(leaf);
            leaf.name = u"Other";
            leaf.visible = false;
            handover.Give(leaf);
        };
        handover.Give(model.File());
        handover.Give(part);
        giveTwice(point), giveTwice(cloud), giveTwice(curve), giveTwice(frame), giveTwice(body);
        handover.End(part.id);
        handover.End(model.File().id);
    };
    const StepFile twice = ExportByHand(model, stream, Options(), Input::kSound).file;

    // One point, two points of the cloud and one curve segment; the body and the frame are not
    // elements of the set.
    EXPECT_EQ(Elements(twice).size(), 4U);
    // Neither "Other" nor the invisibility of the second calls may show up, so the whole file must
    // match a plain export of the model, which gives each object its first values.
    EXPECT_EQ(Expand(twice.All(), 1), Expand(Export(model).file.All(), 1));
}

TEST(Leaves, ACloudOrCurveThatYieldedNothingIsExportedWhenItComesAgain) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::PointCloud& cloud = part.Add(host::PointCloud());
    host::Curve& curve = part.Add(host::Curve{host::PolyLineData({})});
    const auto stream = [&](host::Handover& handover) {
        handover.Give(model.File());
        handover.Give(part);
        handover.Give(cloud);
        handover.Give(curve);
        // `cloud` and `curve` refer to the model's own objects, so the second calls carry the same
        // ids, now with content. Unlike in the test above, the first calls wrote nothing, and an
        // id must not count as done merely because it was seen.
        cloud.points = {{1, 2, 3}};
        curve.segments = {Segment(1)};
        handover.Give(cloud);
        handover.Give(curve);
        handover.End(part.id);
        handover.End(model.File().id);
    };
    const StepFile file = ExportByHand(model, stream, Options(), Input::kSound).file;

    EXPECT_THAT(Expand(Elements(file), 0),
                ElementsAre("CARTESIAN_POINT('',(1.,2.,3.))", "POLYLINE('',(CARTESIAN_POINT,CARTESIAN_POINT))"));
}

}  // namespace
