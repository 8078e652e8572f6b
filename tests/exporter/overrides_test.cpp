/*
 * Checks how styles and visibility set on instances, or on paths of instances, become overriding
 * styled items in the STEP file. The fixture builds a cart with two axles of two wheels each, and
 * the tests change its members before they export it. Overrides turns each context-dependent
 * override into a line with the path, the target, the styles and the word "hidden", using
 * OccurrenceName, TargetName and StyleName for the parts. An expected list therefore states the
 * complete set of overrides as well as their order.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kOverride[] = "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM";

std::string OccurrenceName(const StepFile& file, const Value& relationship) {
    // From the relationship the path leads to the shape of the occurrence, then to the occurrence
    // itself, whose attribute 1 is the name.
    return file.OneUser(relationship, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION")[1][2][1].Text();
}

/// A shape representation goes by the name of its product.
std::string TargetName(const StepFile& file, const Value& target) {
    // Bodies and points are named by their type, such as MANIFOLD_SOLID_BREP.
    if (!target.Type().ends_with("REPRESENTATION")) return target.Type();
    // The chain goes down from the shape to the product definition, its formation and the product,
    // whose attribute 1 is the name.
    return file.OneUser(target, "SHAPE_DEFINITION_REPRESENTATION")[0][2][2][2][1].Text();
}

std::string StyleName(const Value& assignment) {
    const Value style = assignment[0][0];
    // The path descends through the surface style to the fill area style, whose name is that of
    // the host style.
    return style.Is("NULL_STYLE") ? "null" : style[1][1][0][0][0].Text();
}

/// Each override in the order of the file, as in "/left/front Wheel red hidden".
std::vector<std::string> Overrides(const StepFile& file) {
    std::vector<std::string> lines;
    for (const Instance& item : file.All(kOverride)) {
        std::string& line = lines.emplace_back();
        // Attribute 4 is the context, a list of relationships from the outermost instance to the
        // innermost. An entry of another kind is printed by its target name, so that it spoils the
        // expected line instead of passing unnoticed.
        for (const Value step : item[4]) {
            line += step.Is("REPRESENTATION_RELATIONSHIP") ? "/" + OccurrenceName(file, step) : TargetName(file, step);
        }
        line += " " + TargetName(file, item[2]);
        for (const Value assignment : item[1]) line += " " + StyleName(assignment);
        // Hiding is not part of the override itself: an INVISIBILITY has to refer to it.
        if (!file.Users(item, "INVISIBILITY").empty()) line += " hidden";
    }
    return lines;
}

/// A cart has the axles "front" and "rear", an axle the wheels "left" and "right". An instance's id is its name.
class OccurrenceOverrides : public testing::Test {
protected:
    OccurrenceOverrides() {
        for (const char* name : {"red", "blue"}) {
            host::Style style;
            style.id = name;
            style.name = style.id.ToUTF16();
            // Both styles have the same colour, so only their names can tell the tests which one
            // was used.
            style.color = corvane::Color{0.5, 0.25, 0};
            model.Add(style);
        }
    }

    template <class Component>
    static host::Instance& Place(host::Assembly& parent, Component& child, const corvane::UTF8String& id) {
        // The instance is added by hand to give it a chosen id, so the child also has to be marked
        // here as no root. The cart is never placed and remains the root.
        child.isRoot = false;
        host::Instance instance(child.id);
        instance.id = id;
        return parent.Add(id.ToUTF16(), instance);
    }

    // Members are initialised in the order of their declaration, so the model must stay ahead of
    // the references into it, and each component ahead of the instances that place it.
    host::Model model;
    host::Part& wheel = model.AddPart(u"Wheel");
    host::Body& body = wheel.Add(u"Disc", host::Cylinder({0, 0, 0}, 20, 2));
    host::Assembly& axle = model.AddAssembly(u"Axle");
    host::Assembly& cart = model.AddAssembly(u"Cart");
    // Right comes before left and rear before front, whereas the expected lists have left and
    // front first. The order of the overrides thus cannot be that of creation.
    host::Instance& right = Place(axle, wheel, "right");
    host::Instance& left = Place(axle, wheel, "left");
    host::Instance& rear = Place(cart, axle, "rear");
    host::Instance& front = Place(cart, axle, "front");
};

TEST_F(OccurrenceOverrides, PlainInstancesGetNone) {
    const StepFile file = Export(model).file;
    EXPECT_THAT(Overrides(file), IsEmpty());
    EXPECT_EQ(file.Count("MAPPED_ITEM") + file.Count("INVISIBILITY"), 0u);
}

// Of two styles of one kind, the last wins, as readers took two assignments: a styled item takes one.
TEST_F(OccurrenceOverrides, InstancesOfEveryLevelOverrideTheOneStyleOfTheRoot) {
    left.styles = {"red", "blue"};
    right.visible = false;
    rear.styles = {"blue"};
    rear.visible = false;
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        // A hidden instance without a style still needs an override to hang the hiding on, and
        // gets the null style for it. The axle's instances are described once, as "/left" and
        // "/right", not once for each axle of the cart.
        EXPECT_THAT(Overrides(file),
                    ElementsAre("/left Wheel blue", "/right Wheel null hidden", "/rear Axle blue hidden"));
        // The root's representation is mapped once and given a null style. All three overrides
        // refer to that styled item as the one they override.
        const Instance mapped = file.One("MAPPED_ITEM");
        const Instance rootStyle = file.OneUser(mapped, "STYLED_ITEM");
        EXPECT_EQ(TargetName(file, mapped[1][1]), "Cart");
        EXPECT_EQ(StyleName(rootStyle[1][0]), "null");
        EXPECT_EQ(file.Users(rootStyle, kOverride).size(), 3u);
        // One INVISIBILITY collects both hidden overrides, those of right and rear.
        EXPECT_EQ(file.One("INVISIBILITY")[0].Size(), 2u);
    }
}

TEST_F(OccurrenceOverrides, EachPathIsWrittenOnceAndInOrderWithItsLastValues) {
    // The rear axle's own red gives way to the blue set for its path, and the empty set given
    // after that does not take the blue away. For "/rear/right" the style and the visibility come
    // from separate calls but must end in one override.
    rear.styles = {"red"};
    cart.OverrideStyles({"rear", "right"}, {"red"});
    cart.OverrideStyles({"front", "right"}, {"red"});
    cart.OverrideStyles({"front", "right"}, {"blue"});
    cart.OverrideStyles({"rear"}, {"blue"});
    cart.OverrideStyles({"rear"}, {});
    cart.OverrideVisibility({"rear", "right"}, false);
    cart.OverrideVisibility({"front", "left"}, false);
    EXPECT_THAT(Overrides(Export(model, Ap242()).file),
                ElementsAre("/front/left Wheel null hidden", "/front/right Wheel blue", "/rear Axle blue",
                            "/rear/right Wheel red hidden"));
}

TEST_F(OccurrenceOverrides, AStyleDoesNotRevealAHiddenOccurrence) {
    // The left wheel is hidden in both axles and the rear axle as a whole, so of the four styled
    // wheels only "/front/right" stays visible. The others must carry the hiding themselves, next
    // to their red.
    left.visible = false;
    cart.OverrideVisibility({"rear"}, false);
    for (const char* side : {"left", "right"}) {
        for (const char* end : {"front", "rear"}) cart.OverrideStyles({end, side}, {"red"});
    }
    EXPECT_THAT(Overrides(Export(model).file),
                ElementsAre("/left Wheel null hidden", "/front/left Wheel red hidden", "/front/right Wheel red",
                            "/rear Axle null hidden", "/rear/left Wheel red hidden", "/rear/right Wheel red hidden"));
}

TEST_F(OccurrenceOverrides, AVisibilityOverrideRevealsAHiddenInstanceAndWhatIsBelowIt) {
    front.visible = false;
    cart.OverrideVisibility({"front"}, true);
    cart.OverrideStyles({"front", "left"}, {"red"});
    // The front axle gets a null style without hiding, and the wheel below it is not hidden
    // either, although the instance itself is invisible.
    EXPECT_THAT(Overrides(Export(model).file), ElementsAre("/front Axle null", "/front/left Wheel red"));
}

TEST_F(OccurrenceOverrides, BodiesAreOverriddenOnlyOnRequest) {
    host::PointCloud cloud;
    cloud.points = {{0, 0, 0}, {1, 0, 0}};
    // The cloud itself is invisible, and the override of its style must not change that. It has
    // two points, each of which gets an override of its own, hence the two equal lines below.
    cloud.visible = false;
    cart.OverrideStyles({"front", "left", body.id}, {"red"});
    cart.OverrideStyles({"front", "right", wheel.Add(cloud).id}, {"blue"});
    // What follows a body in a path has no effect, so this one still hides the body. The next path
    // ends in an id that is not in the wheel and leads to nothing.
    cart.OverrideVisibility({"rear", "left", body.id, "ignored"}, false);
    cart.OverrideStyles({"rear", "right", "unknown"}, {"red"});
    auto options = Ap242();
    options.SetWantBodyOverrideAttribute(false);
    EXPECT_THAT(Overrides(Export(model, options).file), IsEmpty());

    options.SetWantBodyOverrideAttribute(true);
    EXPECT_THAT(Overrides(Export(model, options).file),
                ElementsAre("/front/left MANIFOLD_SOLID_BREP red", "/front/right CARTESIAN_POINT blue hidden",
                            "/front/right CARTESIAN_POINT blue hidden", "/rear/left MANIFOLD_SOLID_BREP null hidden"));
}

// The body is in the assembly's representation alone, so the override needs no context there.
TEST_F(OccurrenceOverrides, AnAssemblysOwnBodyIsOverriddenWithoutAContext) {
    axle.OverrideStyles({axle.Add(host::Cylinder({0, 0, 0}, 2, 50)).id}, {"red"});
    auto options = Ap242();
    options.SetWantBodyOverrideAttribute(true);
    const StepFile file = Export(model, options).file;
    EXPECT_THAT(Overrides(file), IsEmpty());
    // The path consists of the body alone, so there is no occurrence to serve as context and the
    // plain form of the override is used. It still overrides the style of the root's mapped item.
    const Instance item = file.One("OVER_RIDING_STYLED_ITEM");
    EXPECT_EQ(item[2].Type(), "MANIFOLD_SOLID_BREP");
    EXPECT_EQ(StyleName(item[1][0]), "red");
    EXPECT_EQ(item[3], file.OneUser(file.One("MAPPED_ITEM"), "STYLED_ITEM"));
}

TEST_F(OccurrenceOverrides, UnknownStylesAndPathsThatLeadNowhereAreLeftOut) {
    // The unknown style is skipped and red remains. For the rear axle nothing remains, and the
    // override is written with the null style.
    cart.OverrideStyles({"front"}, {"unknown", "red"});
    cart.OverrideStyles({"rear"}, {"unknown"});
    cart.OverrideStyles({"front", "left"}, {});
    // The cart has no instance "left" of its own, the axle has no "rear", and a wheel is a part
    // with no instances below it. None of these three paths gets a line, nor does the empty set
    // above.
    cart.OverrideStyles({"left"}, {"red"});
    cart.OverrideStyles({"front", "rear"}, {"red"});
    cart.OverrideVisibility({"front", "left", "right"}, false);
    EXPECT_THAT(Overrides(ExportFaulty(model).file), ElementsAre("/front Axle red", "/rear Axle null"));
}

TEST_F(OccurrenceOverrides, AnAssemblyThatContainsItselfEnds) {
    // The axle now occurs in itself, so its paths have no end. The export must still finish, and
    // write just the override that was asked for.
    Place(axle, axle, "self");
    cart.OverrideStyles({"front", "left"}, {"red"});
    EXPECT_THAT(Overrides(ExportFaulty(model).file), ElementsAre("/front/left Wheel red"));
}

}  // namespace
