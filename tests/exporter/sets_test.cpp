/*
 * Builds small models of points, solids, sketches and nested geometric sets, exports them, and
 * checks which sets the STEP file holds, where they are placed and what is hidden. The helpers
 * boil the file down to short strings: points carry their identity in x, and a set reads as the
 * bracketed list of its members. The tests then compare those strings, mostly under every protocol
 * in kProtocols, with models that list members twice, nest sets, enclose a set in itself or chain
 * very many of them.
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
using testing::UnorderedElementsAre;

/// The tests tell points apart by their x.
host::Point Mark(int x) {
    return {static_cast<double>(x), 0, 0};
}

/// "1" for a point, "(1 2)" for a set of points, "solid" for a solid.
std::string Marks(const Value& item) {
    if (item.Is("MANIFOLD_SOLID_BREP")) return "solid";
    // The second attribute of a point is its coordinate list, so this reads x; the cast drops the
    // fraction, and Mark(2) comes back as "2".
    if (item.Is("CARTESIAN_POINT")) return std::to_string(static_cast<int>(item[1][0].Real()));
    std::string marks;
    // Whatever is neither solid nor point is read through its second attribute too, so a polyline
    // works like a set: one from x 2 to x 3, followed by point 1, gives "((2 3) 1)".
    for (const Value& element : item[1]) marks += (marks.empty() ? "" : " ") + Marks(element);
    return "(" + marks + ")";
}

// Matching the end of the type name accepts a plain SHAPE_REPRESENTATION as well as the more
// special kinds, whose names end alike.
bool IsPlaced(const StepFile& file, const Value& item) {
    for (const Value& user : file.Users(item)) {
        if (user.Type().ends_with("REPRESENTATION")) return true;
    }
    return false;
}

/// The sets and sketches of the file, all of which must be in a representation.
std::vector<std::string> Sets(const StepFile& file) {
    std::vector<std::string> sets;
    // The result follows this order of types first and the order within the file second, which
    // matters to the tests that compare with ElementsAre.
    for (const char* type : {"GEOMETRIC_SET", "GEOMETRIC_CURVE_SET"}) {
        for (const Value& set : file.All(type)) {
            // A set outside any representation fails the calling test here, yet is still returned,
            // so the comparison of marks runs as well.
            EXPECT_TRUE(IsPlaced(file, set)) << set;
            sets.push_back(Marks(set));
        }
    }
    return sets;
}

// An INVISIBILITY lists styled items, and the third attribute of a styled item is what it styles.
// A hidden point therefore reads "2", and a hidden set around it "(2)".
std::vector<std::string> Hidden(const StepFile& file) {
    std::vector<std::string> hidden;
    for (const Value& invisibility : file.All("INVISIBILITY")) {
        for (const Value& styled : invisibility[0]) hidden.push_back(Marks(styled[2]));
    }
    return hidden;
}

TEST(Sets, ASetKeepsItsPointsApartAndHandsOtherKindsToTheComponent) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.Add(Mark(1));
    host::GeometricSet& set = part.Add(u"Aids", host::GeometricSet());
    // Add already lists the point, so this lists it a second time; the set must still read "(2
    // 3)".
    set.List(set.Add(Mark(2)).id);
    set.Add(u"Frame", host::CoordSys());
    set.List("missing");
    set.Add(Mark(3));
    part.Add(host::GeometricSet()).Add(host::Box({0, 0, 0}, {1, 1, 1}));
    part.Add(host::GeometricSet());
    part.Add(Mark(4));
    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(model, Options(protocol));
        // Points 1 and 4, which lie directly in the part, share one set although other members
        // come between them. The set with only a box and the empty one leave no set behind.
        EXPECT_THAT(Sets(out.file), ElementsAre("(1 4)", "(2 3)"));
        EXPECT_EQ(out.file.AllNamed("GEOMETRIC_CURVE_SET", "GEOSET").size(), 2U);
        EXPECT_TRUE(IsPlaced(out.file, out.file.One("MANIFOLD_SOLID_BREP")));
        EXPECT_TRUE(IsPlaced(out.file, out.file.Named("AXIS2_PLACEMENT_3D", "Frame")));
        EXPECT_THAT(Hidden(out.file), IsEmpty());
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

TEST(Sets, ASketchIsANamedCurveSetOfTheCurvesAndPointsOfBothItsLists) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::Sketch& sketch = part.Add(u"Außenkontur", host::Sketch());
    // The sketch names the part's point by id in its second list. It comes after the polyline in
    // the result, although it was added to the part first.
    sketch.secondSet = {part.Add(Mark(1)).id};
    sketch.Add(host::Curve{host::PolyLineData({{2, 0, 0}, {3, 0, 0}})});
    sketch.Add(host::CoordSys());
    part.Add(u"No curves", host::Sketch()).Add(host::CoordSys());
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        const Instance curves = file.Named("GEOMETRIC_CURVE_SET", "Außenkontur");
        EXPECT_EQ(Marks(curves), "((2 3) 1)");
        // A polyline of two points is no bounded wireframe's, so the sketch is in the part's own shape.
        EXPECT_EQ(file.OneUser(curves, "SHAPE_REPRESENTATION"), file.One("SHAPE_DEFINITION_REPRESENTATION")[1]);
    }
}

TEST(Sets, NestedSetsArePlacedOnceAndHiddenByAnySetAroundThem) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    // The part names the inner set directly, before the outer one that also leads to it. Being
    // listed here must neither place it twice nor save it from the hidden set around it.
    part.List("inner");
    host::GeometricSet& outer = part.Add(host::GeometricSet());
    outer.Add(Mark(1));
    host::GeometricSet& hidden = outer.Add(host::GeometricSet());
    hidden.visible = false;
    host::GeometricSet& inner = hidden.Add(host::GeometricSet()).Add(host::GeometricSet());
    inner.id = "inner";
    inner.Add(Mark(2));
    inner.Add(host::Box({0, 0, 0}, {1, 1, 1}));
    inner.Add(host::Sketch()).Add(Mark(3));
    outer.Add(host::Sketch()).Add(Mark(4));
    outer.Add(Mark(5));
    part.List(outer.id);
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        EXPECT_THAT(Sets(file), UnorderedElementsAre("(1 5)", "(2)", "(3)", "(4)"));
        // Hiding reaches through the unnamed set in between to the solid and the nested sketch,
        // and lists each set along with its members. Points 1, 4 and 5 lie outside the hidden set
        // and stay visible.
        EXPECT_THAT(Hidden(file), UnorderedElementsAre("2", "(2)", "solid", "3", "(3)"));
    }
}

TEST(Sets, OnlyTheFirstSetThatListsAMemberCanHideIt) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::GeometricSet& shown = part.Add(host::GeometricSet());
    host::GeometricSet& hidden = part.Add(host::GeometricSet());
    hidden.visible = false;
    hidden.List(shown.Add(Mark(1)).id);
    hidden.Add(Mark(2));
    const StepFile file = Export(model).file;

    // Point 1 is a member of both sets, but stays visible because the shown set lists it first;
    // the hidden set itself and point 2 are hidden.
    EXPECT_THAT(Sets(file), ElementsAre("(1)", "(1 2)"));
    EXPECT_THAT(Hidden(file), UnorderedElementsAre("2", "(1 2)"));
}

TEST(Sets, SetsThatEncloseEachOtherArePlacedOnce) {
    host::Model model;
    host::GeometricSet& first = model.AddPart(u"Part").Add(host::GeometricSet());
    host::GeometricSet& second = first.Add(host::GeometricSet());
    host::GeometricSet& third = second.Add(host::GeometricSet());
    // This closes the ring from first through second and third back to first; the next line makes
    // third its own member as well.
    third.List(first.id);
    third.List(third.id);
    first.Add(Mark(1));
    third.Add(host::GeometricSet()).Add(Mark(2));
    const StepFile shown = Export(model).file;
    EXPECT_THAT(Sets(shown), ElementsAre("(1)", "(2)"));
    EXPECT_THAT(Hidden(shown), IsEmpty());

    // Since the ring puts first inside second too, hiding second hides everything, including point
    // 1 of the outermost set.
    second.visible = false;
    EXPECT_THAT(Hidden(Export(model).file), UnorderedElementsAre("1", "(1)", "2", "(2)"));
}

TEST(Sets, DeepNestingDoesNotExhaustTheStack) {
    constexpr int kDepth = 100'000;
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.List("0");
    const auto stream = [&](host::Handover& handover) {
        handover.Give(model.File());
        handover.Give(part);
        for (int level = 0; level < kDepth; ++level) {
            host::GeometricSet set;
            set.id = std::to_string(level);
            // Only the outermost set is hidden, so the flag has to travel through all the levels
            // to reach the point.
            set.visible = level > 0;
            // Each set names its successor before that is handed over; the last, "99999", names
            // "100000", which is the id of the point.
            set.List(std::to_string(level + 1));
            handover.Give(set);
        }
        host::Point point = Mark(1);
        point.id = std::to_string(kDepth);
        handover.Give(point);
        handover.End(part.id);
        handover.End(model.File().id);
    };
    const StepFile file = ExportByHand(model, stream, Options(), Input::kSound).file;

    EXPECT_THAT(Sets(file), ElementsAre("(1)"));
    EXPECT_THAT(Hidden(file), ElementsAre("1", "(1)"));
}

}  // namespace
