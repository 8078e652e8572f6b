/*
 * Exports assemblies and checks the products, the occurrences that link them and the placements
 * these carry. NestedAssembly is the common model, and DressedAssembly adds styles, hiding, a
 * layer and a group to it for the comparison of two exports. Describe follows an occurrence
 * through its relationship to the representations of parent and child, checks that the links
 * agree, and condenses the placement into a line of text. The last test replaces the regular
 * handover with scripted calls in unusual orders.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <regex>

#include "host/curves.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using corvane::Matrix3d;
using testing::ElementsAre;
using testing::IsEmpty;

host::Model NestedAssembly() {
    host::Model model;
    host::Part& pin = model.AddPart(u"Pin");
    pin.Add(host::Point(1, 0, 0));
    host::Part& nut = model.AddPart(u"Nut");
    nut.SetUnit(corvane::UnitTypeEnum::kInch);
    host::Assembly& joint = model.AddAssembly(u"Joint");
    joint.Place(pin).name = u"pin";
    // The product applies its right factor first, so the scale does not touch the translation and
    // the location stays (0, 0, 5).
    joint.Place(nut, Matrix3d::Translation({0, 0, 5}) * Matrix3d::Scaled(2)).name = u"nut";
    host::Assembly& top = model.AddAssembly(u"Top");
    // The quarter turn about z takes the x direction to (0, 1, 0). As the translation is applied
    // last, the location remains (10, 0, 0).
    top.Place(joint, Matrix3d::Translation({10, 0, 0}) * Matrix3d::Rotation({0, 0, 1}, std::numbers::pi / 2)).name =
        u"left";
    // The quarter turn about x takes the z axis to (0, -1, 0) and leaves the x direction alone.
    top.Place(joint, Matrix3d::Rotation({1, 0, 0}, std::numbers::pi / 2)).name = u"right";
    return model;
}

Value MainRepresentation(const StepFile& file, const Value& definition) {
    // The path runs against the references: the shape refers to the definition, and the shape
    // definition representation refers to the shape. Its attribute 1 is the representation. An
    // occurrence's parent and child can both be passed in, as they are product definitions.
    return file.OneUser(file.OneUser(definition, "PRODUCT_DEFINITION_SHAPE"), "SHAPE_DEFINITION_REPRESENTATION")[1];
}

/// Checks the links around an occurrence, and answers "parent>child", the location, the axis and the x direction.
std::string Describe(const StepFile& file, const std::string& name) {
    const Value occurrence = file.Named("NEXT_ASSEMBLY_USAGE_OCCURRENCE", name);
    // Name, description and reference designator all carry the instance's name. Attributes 3 and 4
    // are the definitions of the parent and the child.
    for (const int text : {1, 2, 5}) EXPECT_EQ(occurrence[text].Text(), name);
    const Value shape = file.OneUser(occurrence, "PRODUCT_DEFINITION_SHAPE");
    const Value relationship = file.OneUser(shape, "CONTEXT_DEPENDENT_SHAPE_REPRESENTATION")[0];
    // The relationship is a complex instance made of several records, so attributes are counted
    // within the record that declares them, not over the whole.
    const Value ends = relationship.Record("REPRESENTATION_RELATIONSHIP");
    const Value move = relationship.Record("REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION")[0];
    // The child is the first end and the parent the second. The transformation must keep the same
    // order, or a reader would apply the placement in reverse.
    EXPECT_EQ(ends[2], MainRepresentation(file, occurrence[4]));
    EXPECT_EQ(ends[3], MainRepresentation(file, occurrence[3]));
    // The transformation starts from the first item of the child's representation and leads to a
    // placement that must be among the parent's own items.
    EXPECT_EQ(move[2], ends[2][1][0]);
    EXPECT_THAT(ends[3][1].Items(), testing::Contains(move[3]));
    // A placement's attributes 1, 2 and 3 are its location, axis and reference direction, and
    // attribute 1 of each of these holds the numbers.
    return occurrence[3][1].Text() + ">" + occurrence[4][1].Text() + move[3][1][1].Expand() + move[3][2][1].Expand() +
           move[3][3][1].Expand();
}

TEST(Occurrences, PlaceASharedSubAssemblyUnderEveryProtocol) {
    for (const Protocol protocol : kProtocols) {
        const Exported out = Export(NestedAssembly(), Options(protocol));
        EXPECT_THAT(out.warnings, IsEmpty());
        // Top, Joint, Pin and Nut: the joint is placed twice but remains one product.
        EXPECT_EQ(out.file.Count("PRODUCT"), 4U);
        EXPECT_EQ(Describe(out.file, "pin"), "Joint>Pin(0.,0.,0.)(0.,0.,1.)(1.,0.,0.)");
        EXPECT_EQ(Describe(out.file, "nut"), "Joint>Nut(0.,0.,5.)(0.,0.,2.)(1.,0.,0.)");
        EXPECT_EQ(Describe(out.file, "left"), "Top>Joint(10.,0.,0.)(0.,0.,1.)(0.,1.,0.)");
        EXPECT_EQ(Describe(out.file, "right"), "Top>Joint(0.,0.,0.)(0.,-1.,0.)(1.,0.,0.)");
        // Attribute 2 of a representation is its context, which holds the units. The nut is the
        // only part in inches, so it needs a context other than the pin's.
        const Value nutContext = MainRepresentation(out.file, out.file.Named("PRODUCT_DEFINITION", "Nut"))[2];
        const Value inch = out.file.Named("CONVERSION_BASED_UNIT", "inch");
        EXPECT_EQ(nutContext.Record("GLOBAL_UNIT_ASSIGNED_CONTEXT")[0][0], inch);
        // The inch is defined by the one millimetre that the other products use.
        const Value pinContext = MainRepresentation(out.file, out.file.Named("PRODUCT_DEFINITION", "Pin"))[2];
        EXPECT_EQ(inch.Record("CONVERSION_BASED_UNIT")[1][1], pinContext.Record("GLOBAL_UNIT_ASSIGNED_CONTEXT")[0][0]);
    }
}

TEST(Occurrences, AnInstanceOfAFileIsPlacedInAProductOfItsOwn) {
    host::Model model;
    // The instance hangs directly under the file, so the parent that is expected is a product
    // bearing the instance's own name.
    model.File().Place(model.AddPart(u"Pin"), Matrix3d::Translation({1, 2, 3})).name = u"Placed";
    EXPECT_EQ(Describe(Export(model).file, "Placed"), "Placed>Pin(1.,2.,3.)(0.,0.,1.)(1.,0.,0.)");
}

TEST(Occurrences, AnInstanceOfNothingIsReported) {
    host::Model model;
    // The instance names a component that no object of the model provides. The warning refers to
    // it by its own id, "lost", not by that of the component.
    model.AddAssembly(u"Top").Add(host::Instance("missing")).id = "lost";
    const Exported out = Export(model);
    EXPECT_THAT(out.file.All("NEXT_ASSEMBLY_USAGE_OCCURRENCE"), IsEmpty());
    EXPECT_THAT(out.warnings, ElementsAre("Instance (lost) refers to a component that was not exported"));
}

/// The nested assembly with styles, a hidden curve and a point cloud, a layer and a group.
host::Model DressedAssembly() {
    host::Model model = NestedAssembly();
    host::Style& style = model.AddStyle({1, 0, 0});
    style.lineWidth = 0.5;
    host::Part& washer = model.AddPart(u"Washer");
    washer.styles = {model.AddStyle({0, 0, 1}).id};
    host::Curve& edge = washer.Add(host::Curve{host::PolyLineData({{0, 0, 0}, {1, 0, 0}})});
    edge.styles = {style.id};
    edge.visible = false;
    washer.Add(host::PointCloud({{1, 2, 3}, {4, 5, 6}}));
    model.AddAssembly(u"Stack").Place(washer, Matrix3d::Rotation({0, 1, 0}, 1)).name = u"washer";
    model.AddLayer(u"Layer", 1, {edge.id});
    model.AddGroup(u"Group", {edge.id});
    return model;
}

TEST(Occurrences, TwoExportsDifferOnlyInTheirNameAndTimeStamp) {
    // Matches the first two strings of the FILE_NAME header, the name and the time stamp.
    // Everything after them is still compared character by character.
    const std::regex nameAndTime("FILE_NAME\\('[^']*','[^']*'");
    const auto contents = [&] {
        // DressedAssembly builds a new model on each call, so an order that depended on where
        // objects lie in memory could show up as a difference.
        return std::regex_replace(Export(DressedAssembly(), Ap242()).file.Contents(), nameAndTime, "FILE_NAME(");
    };
    const std::string first = contents();
    // Makes sure that the hidden curve reached the file; otherwise two equal files would prove
    // less than the test claims.
    EXPECT_THAT(first, testing::HasSubstr("INVISIBILITY"));
    EXPECT_EQ(contents(), first);
}

// Each letter is a call: a capital consumes the File, Assembly, Part, Instance or Leaf; a small one ends it.
TEST(Occurrences, SurviveContainersThatEndOutOfOrderTwiceOrNever) {
    // `sets` counts the curve sets, which hold the leaf. In "FAPLI" nothing is ended, so both
    // products exist but neither the occurrence nor the set. In "FAPLIfap" the file ends first,
    // yet the result equals that of the regular "FAPLpIaf". In "LpafPp" the leaf comes before any
    // container and is lost, the three ends have nothing to close, and the part that follows still
    // becomes a product.
    const struct {
        std::string calls;
        std::size_t products, occurrences, sets;
    } cases[] = {
        {"FAPLpIaf", 2, 1, 1},     {"FAPLIfap", 2, 1, 1},   {"FAPLppIaaff", 2, 1, 1}, {"FAPLI", 2, 0, 0},
        {"FAPPLpLpIIaf", 3, 1, 2}, {"FAAIPLpaaf", 3, 2, 1}, {"LpafPp", 1, 0, 0},
    };
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::Point& leaf = part.Add(host::Point());
    host::Assembly& assembly = model.AddAssembly(u"Assembly");
    host::Instance& instance = assembly.Place(part);
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.calls);
        const auto stream = [&](host::Handover& host) {
            for (const char call : expected.calls) {
                if (call == 'F') host.Give(model.File());
                if (call == 'A') host.Give(assembly);
                if (call == 'P') host.Give(part);
                if (call == 'I') host.Give(instance);
                if (call == 'L') host.Give(leaf);
                if (call == 'f') host.End(model.File().id);
                if (call == 'a') host.End(assembly.id);
                if (call == 'p') host.End(part.id);
            }
        };
        const StepFile file = ExportByHand(model, stream).file;
        EXPECT_EQ(file.Count("PRODUCT"), expected.products);
        EXPECT_EQ(file.Count("NEXT_ASSEMBLY_USAGE_OCCURRENCE"), expected.occurrences);
        EXPECT_EQ(file.Count("GEOMETRIC_CURVE_SET"), expected.sets);
    }
}

}  // namespace
