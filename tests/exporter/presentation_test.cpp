/*
 * Checks how groups, layers and styled items come out in an exported STEP file. The fixture builds
 * a part with three named items afresh for each test; a test adds groups, layers or styles,
 * exports the model and reads the file back. Two helpers flatten the groups and layers found there
 * into a line of text each, so that one list comparison covers names, numbers, members, order and
 * visibility. A, B and C in the expected lines are the names the fixture gave its items.
 */
#include <gmock/gmock.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/shapes.h"
#include "tests/support/export.h"

namespace {

using namespace support;
using corvane::UnitTypeEnum;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr char kLayer[] = "PRESENTATION_LAYER_ASSIGNMENT";
constexpr char kPresentation[] = "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION";

/// Each group in the order of the file, as in "Outer: A Inner<Outer".
std::vector<std::string> Groups(const StepFile& file) {
    std::vector<std::string> lines;
    for (const Instance& group : file.All("GROUP")) {
        std::string& line = lines.emplace_back(group[0].Text() + ":");
        for (const Value item : file.OneUser(group, "APPLIED_GROUP_ASSIGNMENT")[1]) {
            // A nested group stands in the assignment as a GROUP_RELATIONSHIP, whose attribute 2
            // is the member and attribute 3 the group that holds it: Größe inside Outer reads
            // "Größe<Outer".
            line +=
                " " + (item.Is("GROUP_RELATIONSHIP") ? item[2][0].Text() + "<" + item[3][0].Text() : item[0].Text());
        }
    }
    return lines;
}

/// Each layer in the order of the file, as in "5 'Name': A B hidden".
std::vector<std::string> Layers(const StepFile& file) {
    std::vector<std::string> lines;
    for (const Instance& layer : file.All(kLayer)) {
        std::string& line = lines.emplace_back(layer[0].Text() + " '" + layer[1].Text() + "':");
        for (const Value item : layer[2]) line += " " + item[0].Text();
        // Visibility is no attribute of the layer itself; a layer counts as hidden when an
        // INVISIBILITY refers to it.
        if (!file.Users(layer, "INVISIBILITY").empty()) line += " hidden";
    }
    return lines;
}

// Members are initialised in the order of their declaration, so the model has to stand before the
// part, and the part before its items.
class Presentation : public testing::Test {
protected:
    host::Model model;
    host::Part& part = model.AddPart(u"Part");
    host::Body& a = part.Add(u"A", host::Box({0, 0, 0}, {1, 1, 1}));
    host::CoordSys& b = part.Add(u"B", host::CoordSys());
    host::CoordSys& c = part.Add(u"C", host::CoordSys());
};

TEST_F(Presentation, GroupsHoldItemsAndOtherGroups) {
    host::Group& outer = model.AddGroup(u"Outer", {});
    const host::Group& empty = model.AddGroup(u"Empty", {});
    const host::Group& inner = model.AddGroup(u"Größe", {c.id, a.id});
    // Set only now, because the list needs the ids of groups that were added after Outer.
    outer.members = {b.id, inner.id, empty.id, "unknown", a.id};
    model.AddGroup(u"Stale", {"unknown"});
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        // Members keep their listed order and unknown ids vanish. Empty has no member ids and is
        // neither written nor related to Outer, while Stale, whose one id matches nothing, is
        // written without items.
        EXPECT_THAT(Groups(file), ElementsAre("Outer: B Größe<Outer A", "Größe: C A", "Stale:"));
        EXPECT_EQ(file.One("GROUP_RELATIONSHIP").Expand(),
                  "GROUP_RELATIONSHIP('',$,GROUP('Größe',$),GROUP('Outer',$))");
    }
}

TEST_F(Presentation, TheFirstGroupWithAnIdTakesTheMembersOfLaterOnes) {
    const host::Group& first = model.AddGroup(u"First", {a.id});
    model.AddGroup(u"Second", {b.id, a.id}).id = first.id;
    // B moves to the first group behind A, and the A that both list is not repeated. The second
    // group is still written, with nothing left in it.
    EXPECT_THAT(Groups(ExportFaulty(model).file), ElementsAre("First: A B", "Second:"));
}

TEST_F(Presentation, AMemberBringsAllItsItems) {
    host::PointCloud cloud;
    cloud.points = {{2, 0, 0}, {1, 0, 0}};
    const corvane::IdSet members = {part.Add(cloud).id};
    model.AddGroup(u"Group", members);
    model.AddLayer(u"Layer", 1, members);
    const StepFile file = Export(model).file;
    const std::string points = "(CARTESIAN_POINT('',(2.,0.,0.)),CARTESIAN_POINT('',(1.,0.,0.)))";
    // The cloud's two points are listed one by one, in the cloud's own order, with no item for the
    // cloud around them.
    EXPECT_EQ(file.One("APPLIED_GROUP_ASSIGNMENT")[1].Expand(), points);
    EXPECT_EQ(file.One(kLayer)[2].Expand(), points);
}

TEST_F(Presentation, LayersAreNamedMergedAndHidden) {
    model.AddLayer(u"Maße", 7, {b.id, "unknown"});
    model.AddLayer(u"", 12, {c.id}).visible = false;
    model.AddLayer(u"Merged", 7, {a.id, b.id});
    model.AddLayer(u"Empty", 2, {}).visible = false;
    model.AddLayer(u"Stale", 0, {"unknown"});
    a.visible = false;
    for (const Protocol protocol : kProtocols) {
        const StepFile file = Export(model, Options(protocol)).file;
        // The later layer 7 adds A to the earlier one, which keeps its name and lists the shared B
        // once. The nameless layer is called after its number, Empty is left out, and Stale stays
        // without items.
        EXPECT_THAT(Layers(file), ElementsAre("7 'Maße': B A", "12 'Layer12': C hidden", "0 'Stale':"));
        // One INVISIBILITY covers both layer 12 and the hidden body A. The hidden layer Empty adds
        // nothing, as it is not written.
        EXPECT_EQ(file.One("INVISIBILITY")[0].Size(), 2u);
    }
}

TEST_F(Presentation, ALayerWhoseNumberIsTakenGetsOneAboveAllOthers) {
    model.AddLayer(u"First", 5, {a.id});
    model.AddLayer(u"Hidden", 5, {b.id}).visible = false;
    model.AddLayer(u"Highest", 9, {a.id});
    model.AddLayer(u"Associated", 5, {c.id}).associatedIds = {part.id};
    model.AddLayer(u"Empty", 20, {});
    model.AddLayer(u"Low", 3, {a.id});
    // A hidden layer, or one with associated ids, is not merged into a visible layer of the same
    // number. It is renumbered and renamed instead: the highest number written is 9, so Hidden
    // gets 10 and Associated 11. Empty is not written, so its 20 does not count; otherwise they
    // would get 21 and 22.
    EXPECT_THAT(Layers(Export(model).file), ElementsAre("5 'First': A", "10 'Layer10': B hidden", "9 'Highest': A",
                                                        "11 'Layer11': C", "3 'Low': A"));
}

TEST_F(Presentation, RenumberingDoesNotOverflow) {
    model.AddLayer(u"First", INT32_MAX, {a.id});
    model.AddLayer(u"Second", INT32_MAX, {b.id}).associatedIds = {part.id};
    // The associated id forces a new number, and INT32_MAX + 1 no longer fits in 32 signed bits; a
    // wrapped number would show up as negative.
    EXPECT_THAT(Layers(Export(model).file), ElementsAre("2147483647 'First': A", "2147483648 'Layer2147483648': B"));
}

TEST_F(Presentation, LayersCanBeSwitchedOffWithoutTheGroups) {
    model.AddLayer(u"Layer", 1, {a.id}).visible = false;
    model.AddGroup(u"Group", {a.id});
    Options options;
    options.SetWantLayer(false);
    const StepFile file = Export(model, options).file;
    EXPECT_THAT(Layers(file), IsEmpty());
    EXPECT_EQ(file.Count("INVISIBILITY"), 0u);
    EXPECT_THAT(Groups(file), ElementsAre("Group: A"));
}

TEST_F(Presentation, OneRepresentationHoldsTheStyledItemsOfAllComponents) {
    a.styles = {model.AddStyle({1, 0, 0}).id};
    c.visible = false;
    host::Part& other = model.AddPart(u"Other");
    other.Add(host::Box({0, 0, 0}, {1, 1, 1})).styles = a.styles;
    host::Assembly& assembly = model.AddAssembly(u"Assembly");
    assembly.Place(part);
    assembly.Place(other).styles = a.styles;
    const StepFile file = Export(model).file;
    // Those of A, of the hidden C, of Other's box, and of the styled map that the override of the
    // instance overrides.
    ASSERT_EQ(file.Count("STYLED_ITEM"), 4u);
    // The override of the instance of Other too.
    std::vector<Instance> styled = file.All("STYLED_ITEM");
    // The override comes last because the comparison below is ordered: the representation lists it
    // after the plain styled items.
    styled.push_back(file.One("CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM"));
    EXPECT_THAT(file.Named(kPresentation, "")[1].Items(), ElementsAreArray(styled));
}

TEST_F(Presentation, TheRepresentationIsInTheUnitOfTheFileEvenWhenEmpty) {
    struct Case {
        UnitTypeEnum unit;
        const char* written;
        double uncertainty;
    };
    // The uncertainty is 0.01 mm expressed in the file's unit: 0.01 / 1000 = 0.00001 for metres
    // and 0.01 / 25.4 = 0.001 / 2.54 for inches.
    for (const Case& each : {Case{UnitTypeEnum::kMillimetre, "SI_UNIT(.MILLI.,.METRE.)", 0.01},
                             Case{UnitTypeEnum::kMetre, "SI_UNIT($,.METRE.)", 0.00001},
                             Case{UnitTypeEnum::kInch, "CONVERSION_BASED_UNIT", 0.001 / 2.54}}) {
        model.File().modelUnit = each.unit;
        const Instance presentation = Export(model).file.One(kPresentation);
        EXPECT_EQ(presentation[1].Size(), 0u);
        const Value context = presentation[2];
        EXPECT_EQ(context.Record("REPRESENTATION_CONTEXT").Expand(), "REPRESENTATION_CONTEXT('','3D')");
        const Value uncertainty = context.Record("GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT")[0][0];
        EXPECT_DOUBLE_EQ(uncertainty[0].Real(), each.uncertainty);
        EXPECT_THAT(uncertainty[1].Expand(), HasSubstr(each.written));
        // The uncertainty must refer to a unit that the context itself declares, or its number
        // would be read on another scale.
        EXPECT_THAT(context.Record("GLOBAL_UNIT_ASSIGNED_CONTEXT")[0].Items(), testing::Contains(uncertainty[1]));
    }
}

}  // namespace
