/*
 * Builds small host models with saved views, exports them and checks the entities written for
 * cameras, view contents, style overrides and the default view. The tests fill a host::Model, pass
 * it to Export and then walk the resulting StepFile by entity name and attribute position. The
 * helpers at the top and the middle turn those walks into comparable lists, or follow an
 * occurrence to its shape relationship. Attribute indices count from 0 and follow the AP242
 * schema, so a wrong index compares a different attribute instead of failing to compile.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/curves.h"
#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using corvane::Matrix3d;
using corvane::UnitTypeEnum;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Positions used below: [1] styles, [2] the item restyled, [3] the styled item that is overridden,
// [4] the context in which the styles hold.
constexpr char kOverride[] = "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM";

// The name matters: Shown identifies bodies by it alone, so the tests use single letters that can
// be joined and still be told apart.
host::Body& AddBox(host::Part& part, const corvane::UTF16String& name) {
    return part.Add(name, host::Box({0, 0, 0}, {1, 1, 1}));
}

// Filters attribute 1 of the view's model, its item list, by type and keeps the file's order, on
// which the tests that index the result rely. Gives an empty list when no item has the type.
std::vector<Value> ItemsOf(const StepFile& file, std::string_view view, std::string_view type) {
    std::vector<Value> items;
    for (const Value item : file.Named("DRAUGHTING_MODEL", view)[1]) {
        if (item.Is(type)) items.push_back(item);
    }
    return items;
}

/// For each mapped item of a view, the names of the items that it shows and its location: "ab(0.,0.,0.)".
std::vector<std::string> Shown(const StepFile& file, std::string_view view) {
    std::vector<std::string> shown;
    for (const Value& mapped : ItemsOf(file, view, "MAPPED_ITEM")) {
        std::string names;
        // From mapped item to map ([1]), to mapped representation ([1]), to its items ([1]).
        for (const Value item : mapped[1][1][1]) names += item[0].Text();
        // Attribute 2 of a mapped item is its target placement; [1][1] takes the coordinates of
        // that placement's location.
        shown.push_back(names + mapped[2][1][1].Expand());
    }
    return shown;
}

TEST(Views, ACameraIsWrittenInTheUnitOfItsComponent) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.SetUnit(UnitTypeEnum::kCentimetre);
    AddBox(part, u"a");
    host::Camera wide;
    wide.name = u"Wide";
    wide.projection = corvane::ProjectionKindEnum::kPerspective;
    wide.position = {10, 20, 30};
    wide.direction = {1, 0, 0};
    // Deliberately not perpendicular to the direction. Only the perpendicular part counts: up x
    // direction = (1,0,1) x (1,0,0) = (0,1,0), the ref_axis expected below.
    wide.up = {1, 0, 1};
    // In mm, while the part is in cm: height 40 gives 4, width 4 * 1.5 = 6, and the distance 50
    // gives 5. The window's corner is then half the size back from the axis: (-3,-2,5).
    wide.viewHeight = 40;
    wide.aspectRatio = 1.5;
    wide.viewPlaneDistance = 50;
    model.AddView(part, u"First", wide);
    host::Camera plain;
    plain.name = u"Plain";
    // Without a unit the numbers count in the part's own unit, so they are not divided by 10: the
    // corner lies at -50, not -5.
    plain.unit.reset();
    model.AddView(part, u"Second", plain);

    const StepFile file = Export(model, Ap242()).file;
    EXPECT_EQ(file.Named("CAMERA_MODEL_D3", "Wide").Expand(),
              "CAMERA_MODEL_D3('Wide',AXIS2_PLACEMENT_3D('view reference',CARTESIAN_POINT('Origin',(1.,2.,3.)),"
              "DIRECTION('center_axis',(1.,0.,0.)),DIRECTION('ref_axis',(0.,1.,0.))),"
              "VIEW_VOLUME(.CENTRAL.,CARTESIAN_POINT('',(0.,0.,0.)),5.,0.,.F.,0.,.F.,.F.,"
              "PLANAR_BOX('view window',6.,4.,AXIS2_PLACEMENT_3D('view window',CARTESIAN_POINT('Origin',(-3.,-2.,5.)),"
              "DIRECTION('center_axis',(0.,0.,1.)),DIRECTION('ref_axis',(1.,0.,0.))))))");
    const Value volume = file.Named("CAMERA_MODEL_D3", "Plain")[2];
    EXPECT_EQ(volume[0].Word(), "PARALLEL");
    EXPECT_THAT(volume[8][3][1][1].Reals(), ElementsAre(-50, -50, 0));
}

TEST(Views, ShareCamerasAndKeepNoneAfterOneThatIsMissing) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    AddBox(part, u"a");
    host::Camera blind;
    blind.viewHeight.reset();
    host::View& dropped = model.AddView(part, u"Dropped", blind);
    host::View& kept = model.AddView(part, u"Kept");
    // The good camera comes second, after one without a view height, so it cannot save the view:
    // no model is written for it.
    dropped.cameras.Add(kept.cameras.At(0));
    // The unknown id ends the list here. The camera after it is valid, yet must not reach the
    // file, which holds just the one camera that both views share.
    model.AddView(part, u"Cut").cameras = {kept.cameras.At(0), "unknown", model.Add(host::Camera()).id};

    const StepFile file = Export(model, Ap242()).file;
    EXPECT_THAT(file.AllNamed("DRAUGHTING_MODEL", "Dropped"), IsEmpty());
    for (const char* view : {"Kept", "Cut"}) {
        EXPECT_THAT(ItemsOf(file, view, "CAMERA_MODEL_D3"), ElementsAre(file.One("CAMERA_MODEL_D3")));
    }
}

TEST(Views, BodiesWithTheSameStylesAndTransformShareASubShape) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    host::View& view = model.AddView(part, u"View");
    view.unit = UnitTypeEnum::kCentimetre;
    const auto show = [&](const char16_t* name, const corvane::IdSet& styles, double x) {
        // The view is in cm and the sub-shapes are placed in mm, so a shift of 1 appears as 10 in
        // the file.
        view.overrides.push_back({{AddBox(part, name).id}, true, styles, Matrix3d::Translation({x, 0, 0})});
    };
    show(u"a", red, 1 + 1.5e-9);
    show(u"b", red, 1);
    show(u"c", {}, 1);
    // In mm, a lies at 10.000000015, b at 10 and d at 10.000000007. a and b are 1.5e-8 apart and
    // stay separate; d is 8e-9 from a and 7e-9 from b, and joins a, the earlier group, although b
    // is nearer.
    show(u"d", red, 1 + 0.7e-9);  // Within 1e-8 mm of both a and b.
    show(u"e", red, 1);
    view.overrides.push_back({view.overrides[0].path, false});  // The first entry for a child holds.

    const StepFile file = Export(model, Ap242()).file;
    EXPECT_THAT(Shown(file, "View"), ElementsAre("ad(10.000000015,0.,0.)", "be(10.,0.,0.)", "c(10.,0.,0.)"));
    const std::vector<Value> styled = ItemsOf(file, "View", kOverride);
    // One override for "ad" and one for "be"; c has no styles and so needs none.
    ASSERT_EQ(styled.size(), 2U);
    EXPECT_THAT(styled[1][1].Expand(), HasSubstr("1.,0.,0.)"));
    EXPECT_EQ(styled[1][2], ItemsOf(file, "View", "MAPPED_ITEM")[1][1][1]);
    // The overridden style must sit on a mapped item of the same sub-shape that the override
    // restyles.
    EXPECT_EQ(styled[1][3][2][1][1], styled[1][2]);
    // The styles hold where the view places the sub-shape, and the rule of the override admits that as its context.
    EXPECT_THAT(styled[1][4].Items(), ElementsAre(ItemsOf(file, "View", "MAPPED_ITEM")[1]));
}

TEST(Views, ShowAndHideChildrenAndReuseSubShapes) {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    const host::Body& plain = AddBox(part, u"a");
    host::Body& hidden = AddBox(part, u"b");
    hidden.visible = false;
    host::Callout& note = part.Add(u"Note", host::Callout());
    note.AddPlane();
    note.AddElement(host::Curve{host::PolyLineData({{0, 0, 0}, {1, 0, 0}})});
    model.AddView(part, u"Plain");
    model.AddView(part, u"All").overrides = {{{hidden.id}, true}};
    // The last path leads through a body, which has no children, so it must change nothing: b
    // stays shown.
    model.AddView(part, u"Other").overrides = {
        {{plain.id}, false}, {{note.id}, false}, {{hidden.id}, true}, {{plain.id, hidden.id}, false}};

    const StepFile file = Export(model, Ap242()).file;
    EXPECT_THAT(Shown(file, "Plain"), ElementsAre("a(0.,0.,0.)"));
    // a has no entry and b has one, so they stay in separate sub-shapes. That lets the views reuse
    // both, as the comparisons below check.
    EXPECT_THAT(Shown(file, "All"), ElementsAre("a(0.,0.,0.)", "b(0.,0.,0.)"));
    EXPECT_THAT(Shown(file, "Other"), ElementsAre("b(0.,0.,0.)"));
    EXPECT_EQ(ItemsOf(file, "All", "MAPPED_ITEM")[0][1][1], ItemsOf(file, "Plain", "MAPPED_ITEM")[0][1][1]);
    EXPECT_EQ(ItemsOf(file, "All", "MAPPED_ITEM")[1][1][1], ItemsOf(file, "Other", "MAPPED_ITEM")[0][1][1]);
    EXPECT_THAT(ItemsOf(file, "Plain", "DRAUGHTING_CALLOUT"), ElementsAre(file.One("DRAUGHTING_CALLOUT")));
    EXPECT_THAT(ItemsOf(file, "Other", "DRAUGHTING_CALLOUT"), IsEmpty());
    // In a part, showing or hiding a child is done by listing it or not, without a styled
    // override.
    EXPECT_EQ(file.Count(kOverride), 0U);
}

// Goes from the named occurrence to its product definition shape and on to the entity that ties
// this shape to a relationship of representations, which is attribute 0.
Value RelationshipOf(const StepFile& file, std::string_view instance) {
    const Value shape =
        file.OneUser(file.Named("NEXT_ASSEMBLY_USAGE_OCCURRENCE", instance), "PRODUCT_DEFINITION_SHAPE");
    return file.OneUser(shape, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION")[0];
}

// The relationship is a complex instance, so its attributes are read from one partial record. [2]
// is the component's shape and [3] the shape of the assembly that holds it.
Value PlacedShape(const Value& relationship) {
    return relationship.Record("REPRESENTATION_RELATIONSHIP")[2];
}

TEST(Views, OfAnAssemblyMapItsComponentsAndOverrideOccurrences) {
    host::Model model;
    host::Part& pin = model.AddPart(u"Pin");
    const host::Body& body = AddBox(pin, u"a");
    host::Assembly& joint = model.AddAssembly(u"Joint");
    host::Instance& inner = joint.Place(pin);
    inner.name = u"inner";
    // The joint is itself placed in Top, so this view must not be written; the count of 3 below
    // covers just the views of Top.
    model.AddView(joint, u"Not of a root");
    host::Assembly& top = model.AddAssembly(u"Top");
    host::Instance& outer = top.Place(joint);
    outer.name = u"outer";
    outer.styles = {model.AddStyle({0, 0, 1}).id};
    const corvane::IdSet red{model.AddStyle({1, 0, 0}).id};
    model.AddView(top, u"Hidden").overrides = {{{outer.id}, false}};
    // The second path ends in an id that nothing has, so it must add neither an override nor a
    // hidden item.
    model.AddView(top, u"Red").overrides = {{{outer.id, inner.id}, true, red}, {{outer.id, "unknown"}, false}};
    model.AddView(top, u"Body").overrides = {{{outer.id, inner.id, body.id}, true}};

    for (const bool bodies : {false, true}) {
        auto options = Ap242();
        // The option decides just whether the view "Body" gets its override; the other
        // expectations hold for both values.
        options.SetWantBodyOverrideAttribute(bodies);
        const StepFile file = Export(model, options).file;
        const Value outerLink = RelationshipOf(file, "outer");
        const Value innerLink = RelationshipOf(file, "inner");
        EXPECT_EQ(file.Count("MODEL_GEOMETRIC_VIEW"), 3U);
        EXPECT_EQ(ItemsOf(file, "Hidden", "MAPPED_ITEM").at(0)[1][1], PlacedShape(outerLink));
        // Hiding does not remove the component from the view's items; an INVISIBILITY on the
        // override does it.
        EXPECT_EQ(ItemsOf(file, "Hidden", "MAPPED_ITEM"), ItemsOf(file, "Red", "MAPPED_ITEM"));

        const Value hiding = ItemsOf(file, "Hidden", kOverride).at(0);
        const Value mappedTop = hiding[3][2];
        EXPECT_EQ(mappedTop[1][1], outerLink.Record("REPRESENTATION_RELATIONSHIP")[3]);
        // The hiding entry brings no styles, so the override carries the occurrence's own blue.
        EXPECT_THAT(hiding[1].Expand(), HasSubstr("0.,0.,1.)"));
        EXPECT_THAT(hiding[4].Items(), ElementsAre(mappedTop, outerLink));
        EXPECT_THAT(file.One("INVISIBILITY")[0].Items(), ElementsAre(hiding));

        const std::vector<Value> painting = ItemsOf(file, "Red", kOverride);
        ASSERT_EQ(painting.size(), 1U);
        EXPECT_THAT(painting[0][1].Expand(), HasSubstr("1.,0.,0.)"));
        EXPECT_EQ(painting[0][2], PlacedShape(innerLink));
        // The context spells out the path from the top: the mapped assembly, then one relationship
        // for each level down to the pin.
        EXPECT_THAT(painting[0][4].Items(), ElementsAre(mappedTop, outerLink, innerLink));

        const std::vector<Value> ofBody = ItemsOf(file, "Body", kOverride);
        ASSERT_EQ(ofBody.size(), bodies ? 1U : 0U);
        for (const Value& item : ofBody) EXPECT_EQ(item[2], file.One("MANIFOLD_SOLID_BREP"));
    }
}

host::Model PartWithTwoActiveViews() {
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    part.id = "part-7";
    AddBox(part, u"a");
    // Comes first but is not active, so being first in the part is not enough to become the
    // default.
    model.AddView(part, u"Idle");
    for (const char16_t* name : {u"First", u"Second"}) {
        host::View& view = model.AddView(part, name);
        view.active = true;
        // AddView has already given the view a camera, so this one is its second.
        view.cameras.Add(model.Add(host::Camera()).id);
    }
    return model;
}

TEST(Views, OnlyTheFirstActiveOneIsTheDefault) {
    const Exported out = Export(PartWithTwoActiveViews(), Ap242());
    const std::string warning =
        "multiple active views are found in the component part-7. The view: Second is reset as inactive";
    EXPECT_THAT(out.warnings, ElementsAre(warning, warning));
    EXPECT_EQ(out.file.AllNamed("MODEL_GEOMETRIC_VIEW", "Second").size(), 2U);

    // A shape has one default view: that of the first camera of the first active view.
    const Value first = out.file.Named("DRAUGHTING_MODEL", "First");
    const Value view = out.file.One("DEFAULT_MODEL_GEOMETRIC_VIEW");
    // The cameras close the item list in the view's order: with two of them, the last but one is
    // the first camera.
    EXPECT_EQ(view[2], first[1].Items().at(first[1].Size() - 2));
    EXPECT_EQ(view[3], first);
    EXPECT_EQ(view[6], out.file.One("PRODUCT_DEFINITION_SHAPE"));
    const Value other = out.file.Named("MODEL_GEOMETRIC_VIEW", "First");
    EXPECT_EQ(other[2], first[1].Items().back());
    EXPECT_EQ(other[3], first);
    const Value link = out.file.Named("MECHANICAL_DESIGN_AND_DRAUGHTING_RELATIONSHIP", "First");
    EXPECT_EQ(link[2], first);
    EXPECT_EQ(link[3], out.file.Named("DRAUGHTING_MODEL", ""));
}

// The model would bring warnings under AP242; here the views are passed over without any.
TEST(Views, AreNotWrittenUnderTheOlderProtocols) {
    for (const Protocol protocol : {Protocol::kAP203e2, Protocol::kAP214}) {
        const Exported out = Export(PartWithTwoActiveViews(), Options(protocol));
        EXPECT_THAT(out.warnings, IsEmpty());
        EXPECT_EQ(out.file.Count("CAMERA_MODEL_D3") + out.file.Count("DRAUGHTING_MODEL"), 0U);
    }
}

}  // namespace
