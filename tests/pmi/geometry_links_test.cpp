/*
 * Exports small host models to STEP and checks which geometric item a shape aspect ends up
 * identifying, in which representation and under which product. A test builds a model, attaches
 * aspects with string ids, exports it and walks the written instances by attribute index. The ids
 * join both sides: WithId turns one into the written aspect, and ItemOf goes on from there to the
 * geometry.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "host/curves.h"
#include "host/leaves.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
namespace pmi = host::pmi;
using host::AddPMI;
using host::Target;
using testing::ElementsAre;
using testing::IsEmpty;

Value WithId(const StepFile& file, const std::string& id) {
    return file.Named("ID_ATTRIBUTE", id)[1];
}

// Climbs from the item to its users, and to their users in turn, until one of them is the holder.
// An item without users ends its branch with false. No visited instances are remembered, so the
// climb relies on references that form no cycle.
bool Holds(const StepFile& file, const Value& holder, const Value& item) {
    const std::vector<Value> users = file.Users(item);
    return std::any_of(users.begin(), users.end(),
                       [&](const Value& user) { return user == holder || Holds(file, holder, user); });
}

/// The one item that an aspect identifies, which must lie in the representation that the link names.
Value ItemOf(const StepFile& file, const std::string& id) {
    // Attribute 3 of the usage is the representation and attribute 4 the identified item.
    const Value usage = file.OneUser(WithId(file, id), "GEOMETRIC_ITEM_SPECIFIC_USAGE");
    EXPECT_TRUE(Holds(file, usage[3], usage[4])) << id;
    return usage[4];
}

host::Curve TwoSegments() {
    // The point (2, 2, 0) lies on this polyline alone, so finding it in an expanded item proves
    // that the second segment was picked.
    host::PolyLineData second({{1, 1, 0}, {2, 1, 0}, {2, 2, 0}});
    second.id = "second";
    host::Curve curve({host::PolyLineData({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), second});
    curve.graphicPmi = false;
    return curve;
}

TEST(GeometryLinks, IdentifyEachKindOfTargetInTheRepresentationThatHoldsIt) {
    // The same expectations must hold with and without a view on the part, whichever
    // representation the geometry lands in.
    for (const bool singleRepresentation : {false, true}) {
        host::Model model;
        host::Part& part = model.AddPart(u"Block");
        if (singleRepresentation) model.AddView(part, u"Front");
        host::Body& box = part.Add(host::Box({0, 0, 0}, {8, 5, 10}));
        host::Curve& curve = part.Add(TwoSegments());
        host::Point& point = part.Add(host::Point(7, 8, 9));
        AddPMI(part, pmi::ShapeAspect("face", {Target(box, "top")}));
        AddPMI(part, pmi::ShapeAspect("edge", {Target(box, "top-left")}));
        AddPMI(part, pmi::ShapeAspect("vertex", {Target(box, "corner7")}));
        AddPMI(part, pmi::ShapeAspect("body", {Target(box)}));
        AddPMI(part, pmi::ShapeAspect("segment", {Target(curve, "second")}));
        AddPMI(part, pmi::ShapeAspect("point", {Target(point)}));
        // The first target can't be resolved. It is dropped without failing the aspect, and the
        // other two keep their order.
        AddPMI(part, pmi::ShapeAspect("several", {{{"lost"}, ""}, Target(box, "corner7"), Target(box, "top")}));
        const StepFile file = Export(model, Ap242WithPMI()).file;

        // From the face this goes to its plane, the plane's placement, the origin and its
        // coordinates; index 2 is z, and the box reaches up to 10.
        EXPECT_EQ(ItemOf(file, "face")[2][1][1][1][2].Real(), 10);
        // The edge runs along y at x = 0 and z = 10. Its start and end may come in either order,
        // so the comparison is unordered.
        const Value edge = ItemOf(file, "edge");
        EXPECT_THAT(Expand({edge[1][1][1], edge[2][1][1]}),
                    testing::UnorderedElementsAre("(0.,0.,10.)", "(0.,5.,10.)"));
        EXPECT_EQ(ItemOf(file, "vertex")[1][1].Expand(), "(8.,5.,10.)");
        EXPECT_EQ(ItemOf(file, "body"), file.One("MANIFOLD_SOLID_BREP"));
        EXPECT_THAT(ItemOf(file, "segment").Expand(), testing::HasSubstr("(2.,2.,0.)"));
        EXPECT_EQ(ItemOf(file, "point")[1].Expand(), "(7.,8.,9.)");
        const Value several = file.OneUser(WithId(file, "several"), "ITEM_IDENTIFIED_REPRESENTATION_USAGE");
        EXPECT_THAT(several[4][0].Items(), ElementsAre(ItemOf(file, "vertex"), ItemOf(file, "face")));
        EXPECT_TRUE(Holds(file, several[3], file.One("MANIFOLD_SOLID_BREP")));
    }
}

/// "Top" holds "Joint", which holds "Pin".
struct NestedPin {
    // Members are initialized in the order of declaration and each one uses earlier ones, so this
    // order has to stay.
    host::Model model;
    host::Part& pin = model.AddPart(u"Pin");
    host::Body& body = pin.Add(host::Cylinder({0, 0, 0}, 8, 30));
    host::Curve& curve = pin.Add(TwoSegments());
    host::Assembly& joint = model.AddAssembly(u"Joint");
    host::Instance& inner = joint.Place(pin);
    host::Assembly& top = model.AddAssembly(u"Top");
    host::Instance& outer = top.Place(joint);
    // Instance ids go from the root downwards: first the joint within "Top", then the pin within
    // "Joint".
    corvane::IdSet path{outer.id, inner.id};
};

TEST(GeometryLinks, ARootAssemblyPointsIntoAPart) {
    for (const bool singleRepresentation : {false, true}) {
        NestedPin nested;
        if (singleRepresentation) nested.model.AddView(nested.pin, u"Front");
        // The occurrences are looked up by these names at the end of the test.
        nested.inner.name = u"inner";
        nested.outer.name = u"outer";
        AddPMI(nested.top, pmi::ShapeAspect("by instances", {Target(nested.body, "top", nested.path)}));
        AddPMI(nested.top, pmi::ShapeAspect("curve by instances", {Target(nested.curve, "second", nested.path)}));
        AddPMI(nested.top, pmi::ShapeAspect("side", {Target(nested.body, "side")}));
        AddPMI(nested.top, pmi::ShapeAspect("curve", {Target(nested.curve, "second")}));
        AddPMI(nested.top, pmi::ComponentPathShapeAspect("placed side", nested.path, "side"));
        AddPMI(nested.top, pmi::ComponentPathShapeAspect("placed curve", nested.path, "curve"));
        const StepFile file = Export(nested.model, Ap242WithPMI()).file;

        // Leads from the aspect through its product definition shape to the product definition,
        // whose id is the part's name.
        const auto productOf = [&](const std::string& id) { return WithId(file, id)[2][2][0].Text(); };
        EXPECT_EQ(ItemOf(file, "by instances")[2].Type(), "PLANE");
        EXPECT_EQ(ItemOf(file, "side")[2].Type(), "CYLINDRICAL_SURFACE");
        // One usage identifies the segment that both curve aspects come to; the later aspect relates to the first.
        EXPECT_THAT(ItemOf(file, "curve by instances").Expand(), testing::HasSubstr("(2.,2.,0.)"));
        EXPECT_THAT(file.Users(WithId(file, "curve"), "GEOMETRIC_ITEM_SPECIFIC_USAGE"), IsEmpty());
        const Value sameSegment = file.OneUser(WithId(file, "curve"), "SHAPE_ASPECT_RELATIONSHIP");
        EXPECT_EQ(sameSegment[2], WithId(file, "curve"));
        EXPECT_EQ(sameSegment[3], WithId(file, "curve by instances"));
        // "side" was added to the root assembly without a path, yet it is written in the part that
        // owns the face. The placed aspect stays in the root and points to it.
        EXPECT_EQ(productOf("side"), "Pin");
        EXPECT_EQ(productOf("placed side"), "Top");
        EXPECT_EQ(WithId(file, "placed side")[5], WithId(file, "side"));
        // Both placed aspects follow the same path, so a single designator serves them.
        const Value designator = file.One("MULTI_LEVEL_REFERENCE_DESIGNATOR");
        EXPECT_EQ(WithId(file, "placed side")[4], designator);
        EXPECT_EQ(WithId(file, "placed curve")[4], designator);
        EXPECT_THAT(designator[6].Items(), ElementsAre(file.Named("NEXT_ASSEMBLY_USAGE_OCCURRENCE", "outer"),
                                                       file.Named("NEXT_ASSEMBLY_USAGE_OCCURRENCE", "inner")));
    }
}

TEST(GeometryLinks, AComponentPathThatLeadsNowhereIsLeftOut) {
    NestedPin nested;
    AddPMI(nested.top, pmi::ShapeAspect("side", {Target(nested.body, "side")}));
    // Three ways to fail: an unknown aspect at the end of a good path, an unknown first instance,
    // and an empty path. "side" itself is sound but, with no usable path leading to it, isn't
    // written either.
    AddPMI(nested.top, pmi::ComponentPathShapeAspect("no target", nested.path, "lost"));
    AddPMI(nested.top, pmi::ComponentPathShapeAspect("no occurrence", {"lost", nested.inner.id}, "side"));
    AddPMI(nested.top, pmi::ComponentPathShapeAspect("no path", {}, "side"));
    const StepFile file = Export(nested.model, Ap242WithPMI()).file;
    for (const char* type : {"COMPONENT_PATH_SHAPE_ASPECT", "MULTI_LEVEL_REFERENCE_DESIGNATOR", "SHAPE_ASPECT"}) {
        EXPECT_THAT(file.All(type), IsEmpty());
    }
}

TEST(GeometryLinks, ABodyOfTwoPartsIsUsedInThePartWhoseIdSortsFirst) {
    host::Model model;
    host::Part& first = model.AddPart(u"First");
    host::Part& second = model.AddPart(u"Second");
    host::Body& box = first.Add(host::Box({0, 0, 0}, {1, 1, 1}));
    // The second part merely lists the id of a body that the first one added, and the aspect is
    // attached to this second part.
    second.List(box.id);
    AddPMI(second, pmi::ShapeAspect("top", {Target(box, "top")}));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    // The usage names the representation that holds the body. A relationship ties that one to the
    // part's main representation, from which the product can be reached.
    const Value main =
        file.OneUser(file.One("GEOMETRIC_ITEM_SPECIFIC_USAGE")[3], "SHAPE_REPRESENTATION_RELATIONSHIP")[2];
    EXPECT_EQ(file.OneUser(main, "SHAPE_DEFINITION_REPRESENTATION")[0][2][0].Text(), "First");
}

}  // namespace
