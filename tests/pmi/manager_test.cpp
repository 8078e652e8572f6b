/*
 * Checks which PMI objects of a host model reach the exported STEP file, how often, and in which
 * component. The fixture pairs a model with an annotated block that already has aspects such as
 * "top" and "bottom". Tests add objects that refer to one another by id, export the model, and
 * then look the ids up in the file or follow attributes from instance to instance. Ends and
 * Standards condense the dimensional locations and the declared standards into strings that can be
 * compared as lists.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/pmi/annotated_block.h"

namespace {

using namespace support;
using namespace corvane::PMI3DAExtensionData;
using host::AddPMI;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Standard = DimensioningStandardExtensionData::StandardTypeEnum;

/// Each location as "relating>related", by the ids of its ends.
std::vector<std::string> Ends(const StepFile& file, const std::vector<Instance>& locations) {
    // An aspect doesn't carry its id itself; an ID_ATTRIBUTE that uses the aspect does.
    const auto id = [&](const Instance& aspect) { return file.OneUser(aspect, "ID_ATTRIBUTE")[0].Text(); };
    std::vector<std::string> ends;
    for (const Instance& location : locations) ends.push_back(id(location[2]) + ">" + id(location[3]));
    return ends;
}

/// Each declared standard as "product: standard".
std::vector<std::string> Standards(const StepFile& file) {
    std::vector<std::string> standards;
    for (const Instance& association : file.All("PRODUCT_DEFINITION_CONTEXT_ASSOCIATION")) {
        // Associations in other roles don't declare a standard.
        if (association[2][0].Text() != "additional context") continue;
        // The way from context to standard runs through two users: the document reference applied
        // to the context, then the equivalence of that document with a product, whose id is the
        // standard's name.
        const Instance document = file.OneUser(association[1], "APPLIED_DOCUMENT_REFERENCE")[0];
        const Instance standard = file.OneUser(document, "DOCUMENT_PRODUCT_EQUIVALENCE")[3];
        // Product definition, formation, product, and then the product's name.
        standards.push_back(association[0][2][2][1].Text() + ": " + standard[0].Text());
    }
    return standards;
}

// Marks a group as a location pattern by its description. Returning the concrete type lets the
// result be passed on like the unmarked group.
template <class Group>
Group Pattern(Group group) {
    group.SetDescription(u"_dimensional_location_pattern");
    return group;
}

struct PMIManager : testing::Test {
    // The block is built from the model, so the model has to be declared first.
    host::Model model;
    AnnotatedBlock block{model};
};

TEST_F(PMIManager, WritesAnObjectOnceHoweverOftenAndHoweverEarlyItIsReferredTo) {
    // The first two callouts refer to "A" and "size", which the third one defines. The objects
    // must therefore be found and written ahead of their own turn, and not again when it comes.
    block.AddCallout(u"First", ParallelismTolerance("parallel", "top", Millimetres(0.1), {"A"}),
                     SimpleNote("note", "size", u"ground"));
    block.AddCallout(u"Second", PositionTolerance("position", "size", Millimetres(0.2), {"A"}));
    block.AddCallout(u"Third", DatumFeature("feature", {block.Face("bottom")}), Datum("A", "A", "feature"),
                     DimensionalSize("size", "top", Millimetres(8)));
    const Exported out = Export(model, Ap242WithPMI());
    for (const char* id : {"top", "feature", "A", "size", "parallel", "position"}) {
        EXPECT_THAT(AllWithId(out.file, id), SizeIs(1)) << id;
    }
    // Both tolerances refer to datum A alone and share one compartment.
    EXPECT_EQ(out.file.One("DATUM_REFERENCE_COMPARTMENT")[4], out.file.One("DATUM"));
    EXPECT_EQ(out.file.One("DIMENSIONAL_SIZE")[0], WithId(out.file, "top"));
    EXPECT_EQ(out.file.AllNamed("DRAUGHTING_MODEL_ITEM_ASSOCIATION", "PMI representation to presentation link").size(),
              5U);
    EXPECT_THAT(out.warnings, IsEmpty());
}

TEST_F(PMIManager, BodiesAndModelCurvesHoldPMIButGraphicCurvesDoNot) {
    // The body holds the tolerance while "top" belongs to the part, so ids resolve across the
    // holders within one component.
    AddPMI(block.body, FlatnessTolerance("of body", "top", Millimetres(0.1)));
    for (const bool graphic : {false, true}) {
        host::Curve& curve = block.part.Add(host::Curve({host::PolyLineData({{0, 0, 0}, {1, 0, 0}})}));
        curve.graphicPmi = graphic;
        const char* id = graphic ? "of graphic" : "of curve";
        AddPMI(curve, ShapeAspect(id, {host::Target(curve)}));
    }
    const StepFile file = Export(model, Ap242WithPMI()).file;
    EXPECT_THAT(AllWithId(file, "of body"), SizeIs(1));
    EXPECT_THAT(AllWithId(file, "of curve"), SizeIs(1));
    EXPECT_THAT(AllWithId(file, "of graphic"), IsEmpty());
    // Nothing here is held by a callout, so there is no presentation to link to.
    EXPECT_EQ(file.Count("DRAUGHTING_MODEL_ITEM_ASSOCIATION"), 0U);
}

TEST_F(PMIManager, LeavesOutWhatRefersToAnUnknownFailedOrForeignObject) {
    // This aspect is valid, but it belongs to a different part from the dimension that will ask
    // for it.
    AddPMI(block.part, ShapeAspect("foreign", {block.Face("top")}));
    AnnotatedBlock other(model, u"Other");
    // An aspect without targets fails.
    AddPMI(other.part, ShapeAspect("failed"));
    for (const char* target : {"unknown", "failed", "foreign", "top"}) {
        AddPMI(other.part, DimensionalSize((std::string("size of ") + target).c_str(), target, Millimetres(8)));
    }
    host::Assembly& root = model.AddAssembly(u"Root");
    root.Place(block.part);
    root.Place(other.part);
    const StepFile file = Export(model, Ap242WithPMI()).file;
    const Instance size = file.One("DIMENSIONAL_SIZE");
    EXPECT_EQ(size, WithId(file, "size of top"));
    // Both blocks have a "top". The size must take the one from its own part, as the product name
    // at the end of this chain shows.
    EXPECT_EQ(size[0][2][2][2][2][1].Text(), "Other");
}

TEST_F(PMIManager, ACycleFailsItsMembersAndNothingElse) {
    // A composite drops itself from its components and survives with "top".
    AddPMI(block.part, CompositeShapeAspect("composite", {"composite", "top"}));
    // Here each object needs the other one, so neither can be completed.
    AddPMI(block.part, Apex("apex", "tangent"));
    AddPMI(block.part, Tangent("tangent", "apex"));
    // A location needs both ends. One that names itself fails at once; "indirect" fails by way of
    // "derived", which leads back to it.
    AddPMI(block.part, DimensionalLocation("direct", "direct", "top", Millimetres(1)));
    AddPMI(block.part, DimensionalLocation("indirect", "top", "derived", Millimetres(1)));
    AddPMI(block.part, DerivedShapeAspect("derived", "indirect"));
    AddPMI(block.part, DimensionalLocation("ping", "pong", "top", Millimetres(1)));
    AddPMI(block.part, DimensionalLocation("pong", "ping", "top", Millimetres(1)));
    // Its ends are in no cycle, so this is the one location expected in the file.
    AddPMI(block.part, DimensionalLocation("sound", "bottom", "top", Millimetres(10)));
    AddPMI(block.part, SimpleNote("item", "item", u"text"));
    // The general note isn't in the cycle itself, but its one item is a note that refers to
    // itself, and no general property is written.
    AddPMI(block.part, GeneralNote("general", {"item"}));
    const StepFile file = ExportFaulty(model, Ap242WithPMI()).file;
    EXPECT_EQ(file.One("DIMENSIONAL_LOCATION"), WithId(file, "sound"));
    EXPECT_EQ(file.OneUser(WithId(file, "composite"), "SHAPE_ASPECT_RELATIONSHIP")[3], WithId(file, "top"));
    for (const char* type : {"APEX", "TANGENT", "DERIVED_SHAPE_ASPECT", "GENERAL_PROPERTY"}) {
        EXPECT_EQ(file.Count(type), 0U) << type;
    }
}

TEST_F(PMIManager, ADatumFeatureThatContainsItselfIsEnteredOnceMoreAndTheInnerOneStandsForIt) {
    DatumFeature& feature = AddPMI(block.part, DatumFeature("feature"));
    // The feature lists itself before "top", so its own id comes up while the outer entry is still
    // being made.
    feature.AddComponentId("feature");
    feature.AddComponentId("top");
    AddPMI(block.part, Datum("A", "A", "feature"));
    const StepFile file = ExportFaulty(model, Ap242WithPMI()).file;
    // The outer entry is a composite of the inner one, since a datum feature establishes one datum.
    const Instance inner = file.One("DATUM_FEATURE");
    // The datum relates to the inner entry, not to the composite around it.
    EXPECT_EQ(file.OneUser(file.One("DATUM"), "SHAPE_ASPECT_RELATIONSHIP")[2], inner);
    const Instance containing = file.Named("SHAPE_ASPECT_RELATIONSHIP", "");
    EXPECT_EQ(containing[2], file.One("COMPOSITE_SHAPE_ASPECT"));
    EXPECT_EQ(containing[3], inner);
}

TEST_F(PMIManager, APatternBecomesAGroupOfOneLocationForEachPair) {
    // With "from" holding bottom, front and left, equal counts pair by position. A single related
    // aspect serves all three. Two against three can't be paired, so everything goes to the first
    // one, "top", and "back" stays unused. In the last row the positions are matched before
    // unknown ids are dropped: front loses its partner, while left still meets right and doesn't
    // move up.
    const struct {
        PMIIdSet related;
        std::vector<std::string> ends;
    } cases[] = {
        {{"top", "back", "right"}, {"bottom>top", "front>back", "left>right"}},
        {{"top"}, {"bottom>top", "front>top", "left>top"}},
        {{"top", "back"}, {"bottom>top", "front>top", "left>top"}},
        {{"top", "unknown", "right"}, {"bottom>top", "left>right"}},
    };
    for (const auto& row : cases) {
        host::Model patterned;
        // The temporary block ends with this statement. The callout belongs to the model and can
        // still take another dimension below.
        host::Callout& callout = AnnotatedBlock(patterned).AddCallout(
            u"Pitch", Pattern(CompositeGroupShapeAspect("from", {"bottom", "front", "left"})),
            Pattern(CompositeGroupShapeAspect("to", row.related)),
            DimensionalLocation("plain", "left", "top", Millimetres(3)));
        // Added on its own because the name is set on the stored object; it becomes the name of
        // the group.
        AddPMI(callout, DimensionalLocation("pitch", "from", "to", Millimetres(10))).SetName(u"3x");
        const Exported out = Export(patterned, Ap242WithPMI());
        const StepFile& file = out.file;

        const Instance assignment = file.One("APPLIED_GROUP_ASSIGNMENT");
        EXPECT_EQ(assignment[0].Expand(), "GROUP('3x',$)");
        EXPECT_EQ(Ends(file, assignment[1].Items()), row.ends);
        // Each member of the group carries the id of the one dimension that it came from.
        EXPECT_EQ(AllWithId(file, "pitch"), assignment[1].Items());
        // The link to the callout is made for each member, not for the group.
        for (const Instance& member : assignment[1]) {
            EXPECT_THAT(file.Users(member, "DRAUGHTING_MODEL_ITEM_ASSOCIATION"), SizeIs(1));
        }
        EXPECT_THAT(Ends(file, AllWithId(file, "plain")), ElementsAre("left>top"));
        // One for "plain" and one that the whole pattern shares, whether the row yields two
        // locations or three.
        EXPECT_EQ(file.Count("SHAPE_DIMENSION_REPRESENTATION"), 2U);
        // The pattern's own group is resolved into its members and isn't written as an aspect.
        EXPECT_THAT(AllWithId(file, "from"), IsEmpty());
        EXPECT_THAT(out.warnings, IsEmpty());
    }
}

TEST_F(PMIManager, APatternThatIsADatumFeatureIsLocatedAsAWholeWithAWarningForEachSuchEnd) {
    // "both" joins two datum features and is written as one plain location. "one" joins a datum
    // feature to a pattern and yields no location.
    block.AddCallout(u"Pitch", Pattern(CompositeGroupShapeAspect("from", {"bottom"})),
                     Pattern(CompositeGroupShapeAspect("to", {"top"})), GroupDatumFeature("first", {"front", "back"}),
                     GroupDatumFeature("second", {"left", "right"}), Datum("A", "A", "first"),
                     Datum("B", "B", "second"), DimensionalLocation("both", "first", "second", Millimetres(2)),
                     DimensionalLocation("one", "first", "to", Millimetres(2)));
    const Exported out = Export(model, Ap242WithPMI());
    EXPECT_EQ(out.file.One("DIMENSIONAL_LOCATION"), WithId(out.file, "both"));
    EXPECT_EQ(out.file.Count("GROUP"), 0U);
    // Two warnings come from "both", which has a datum feature at either end, and one comes from
    // "one".
    EXPECT_THAT(out.warnings, SizeIs(3));
    EXPECT_THAT(out.warnings, Each("The related or relating target is datum feature for DimensionalLocation in hole "
                                   "feature pattern"));
}

TEST(PMIStandards, AreDeclaredOnlyByAComponentWithPMIOrACallout) {
    host::Model model;
    host::Assembly& root = model.AddAssembly(u"Root");
    // The return type is spelled out because a deduced one would copy the part instead of
    // referring to the one in the model.
    const auto addPart = [&](const char16_t* name, bool withCallout) -> host::Part& {
        host::Part& part = model.AddPart(name);
        part.Add(host::Box({0, 0, 0}, {1, 1, 1}));
        root.Place(part);
        if (!withCallout) return part;
        host::Callout& callout = part.Add(u"Text", host::Callout());
        callout.AddPlane();
        callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
        return part;
    };
    // With a callout and no standards given, the default ISO 16792 is declared.
    addPart(u"Drawn", true);
    // Standards on a part without PMI or a callout are not declared.
    host::SetStandards(addPart(u"Bare", false), {Standard::kIso1101});
    // An empty list differs from no list: it suppresses the default.
    host::SetStandards(addPart(u"None", true), {});
    // Given standards that can't be read are none, too.
    addPart(u"Unreadable", true)
        .Attach(TargetedObjectExtensionData(), DimensioningStandardExtensionData::kExtensionDataTypeId);
    // PMI that can't be exported doesn't count as having PMI.
    AddPMI(addPart(u"Failed", false), ShapeAspect("failed"));
    host::SetStandards(addPart(u"Two", true), {Standard::kAsmeY1441Of2003, Standard::kIso1101});
    root.Place(AnnotatedBlock(model, u"Semantic").part);

    EXPECT_THAT(Standards(Export(model, Ap242WithPMI()).file),
                ElementsAre("Drawn: ISO 16792", "Two: ASME Y14.41-2003", "Two: ISO 1101", "Semantic: ISO 16792"));
    // The same model declares no standards under AP214.
    EXPECT_THAT(Standards(Export(model, Options(Protocol::kAP214, true)).file), IsEmpty());
}

TEST_F(PMIManager, ExportsForTheRootAssemblyButNotForASubAssembly) {
    host::Assembly& sub = model.AddAssembly(u"Sub");
    host::Assembly& root = model.AddAssembly(u"Root");
    const corvane::UTF8String inner = sub.Place(block.part).id;
    const corvane::UTF8String outer = root.Place(sub).id;
    // Each path starts at the assembly that holds the aspect: one step from the sub-assembly, two
    // from the root. Both paths are valid, so the first aspect is left out because of its holder.
    AddPMI(sub, ShapeAspect("of sub", {host::Target(block.body, "top", {inner})}));
    AddPMI(root, ShapeAspect("of root", {host::Target(block.body, "top", {outer, inner})}));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    EXPECT_THAT(AllWithId(file, "of sub"), IsEmpty());
    EXPECT_EQ(WithId(file, "of root")[2][2][2][2][1].Text(), "Root");
    EXPECT_THAT(Standards(file), ElementsAre("Block: ISO 16792", "Root: ISO 16792"));
}

TEST_F(PMIManager, ARootAssemblyDimensionsThePartsThatItPlacesInItsOwnModel) {
    host::Assembly& root = model.AddAssembly(u"Root");
    host::Instance& lower = root.Place(block.part);
    host::Instance& upper = root.Place(block.part);
    lower.name = u"lower";
    upper.name = u"upper";
    // These aspects identify faces of the block without saying which of the two placements is
    // meant. The component paths below add that, so the gap runs between two occurrences of one
    // part.
    AddPMI(root, ShapeAspect("top face", {block.Face("top")}));
    AddPMI(root, ShapeAspect("bottom face", {block.Face("bottom")}));
    AddPMI(root, ComponentPathShapeAspect("lower top", {lower.id}, "top face"));
    AddPMI(root, ComponentPathShapeAspect("upper bottom", {upper.id}, "bottom face"));
    host::Callout& callout = root.Add(u"Gap", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
    AddPMI(callout, DimensionalLocation("gap", "lower top", "upper bottom", Millimetres(5)));
    AddPMI(callout, FlatnessTolerance("flat", "lower top", Millimetres(0.1)));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const Instance location = WithId(file, "gap");
    EXPECT_EQ(Ends(file, {location}), std::vector<std::string>{"lower top>upper bottom"});
    // Attribute 2 of the relating aspect is the shape that it belongs to, here the root's.
    const Instance rootShape = location[2][2];
    EXPECT_EQ(rootShape[2][2][2][1].Text(), "Root");
    for (const auto& [end, occurrence] : {std::pair{"lower top", "lower"}, {"upper bottom", "upper"}}) {
        EXPECT_EQ(WithId(file, end)[2], rootShape) << end;
        // A path of one step points straight to the occurrence.
        EXPECT_EQ(WithId(file, end)[4], file.Named("NEXT_ASSEMBLY_USAGE_OCCURRENCE", occurrence)) << end;
    }

    const Instance drawn = file.Named("DRAUGHTING_CALLOUT", "Gap");
    const Instance draughting = file.OneUser(file.OneUser(drawn, "ANNOTATION_PLANE"), "DRAUGHTING_MODEL");
    // The draughting model must share its context with the root's shape representation, or the
    // drawing and the geometry would not lie in the same space.
    EXPECT_EQ(draughting[2], file.OneUser(rootShape, "SHAPE_DEFINITION_REPRESENTATION")[1][2]);
    std::vector<Instance> linked;
    for (const Instance& association : file.Users(drawn, "DRAUGHTING_MODEL_ITEM_ASSOCIATION")) {
        EXPECT_EQ(association[3], draughting);
        linked.push_back(association[2]);
    }
    // The links follow the order in which the objects were added to the callout.
    EXPECT_THAT(linked, ElementsAre(location, WithId(file, "flat")));
    EXPECT_THAT(Standards(file), ElementsAre("Block: ISO 16792", "Root: ISO 16792"));
}

TEST_F(PMIManager, CountsEachKindOfGeneratedNameFromOneInEachComponent) {
    AnnotatedBlock other(model, u"Other");
    host::Assembly& root = model.AddAssembly(u"Root");
    // Both parts get identical objects, so a name that is counted per component turns up exactly
    // twice.
    for (AnnotatedBlock* each : {&block, &other}) {
        root.Place(each->part);
        AddPMI(each->part, DatumFeature("feature", {each->Face("bottom")}));
        AddPMI(each->part, DatumTarget("target", "1", DatumTarget::DatumTargetTypeEnum::kArea,
                                       {each->Face("left"), each->Face("right")}));
        AddPMI(each->part, Datum("A", "A", "feature", {"target"}));
        AddPMI(each->part, ParallelismTolerance("parallel", "top", Millimetres(0.1), {"A"}));
    }
    const StepFile file = Export(model, Ap242WithPMI()).file;
    for (const char* name : {"DatumSystem.1", "ShapeAspect.1", "ShapeAspectRelationship.1", "ShapeAspectRelationship.2",
                             "ShapeAspectRelationship.3"}) {
        EXPECT_THAT(AllWithId(file, name), SizeIs(2)) << name;
    }
    // The relationships of each part are numbered 1 to 3. Had the count run on into the second
    // part, it would have started there at 4.
    EXPECT_THAT(AllWithId(file, "ShapeAspectRelationship.4"), IsEmpty());
}

}  // namespace
