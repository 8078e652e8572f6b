/*
 * Checks how exported callouts are tied to the PMI they show, to the geometry they highlight and
 * to the name given to their curves. The link tests put objects into named callouts, export the
 * block and read the associations that use each callout, sorted by association name. The tests of
 * type words give one callout the name "Unnamed" and read back the word that the exporter picks
 * from the objects inside it. Since the associations are compared in file order, the order in
 * which objects are added to a callout matters.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/pmi/annotated_block.h"

namespace {

using namespace support;
using namespace corvane::PMI3DAExtensionData;
using host::AddPMI;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kLink = "PMI representation to presentation link";
// Associations of this name lead from a callout to what its objects apply to, whereas those named
// kLink lead to the objects themselves.
constexpr const char* kHighlight = "";

/// What the associations of that name tie to a callout.
std::vector<Instance> Associated(const StepFile& file, const char* calloutName, const char* associationName) {
    // Walks backwards from the callout to its users. The checks in the loop cover every
    // association of the callout, including those that the name then filters out, so each call
    // also tests the common attributes.
    const Instance callout = file.Named("DRAUGHTING_CALLOUT", calloutName);
    std::vector<Instance> definitions;
    for (const Instance& association : file.Users(callout, "DRAUGHTING_MODEL_ITEM_ASSOCIATION")) {
        EXPECT_EQ(association[1].Text(), "");
        EXPECT_TRUE(association[3].Is("DRAUGHTING_MODEL"));
        if (association[0].Text() == associationName) definitions.push_back(association[2]);
    }
    return definitions;
}

struct PresentationLinks : testing::Test {
    // Comes before block, which takes it in its initialiser; swapping the two would hand over a
    // model that is not yet constructed.
    host::Model model;
    AnnotatedBlock block{model};
};

TEST_F(PresentationLinks, TieEachObjectToItsOwnCalloutAndEachTargetOnlyOnce) {
    // Two of the tolerances share "top", which is highlighted once. "round" applies to the size,
    // so the callout highlights the size's own target, "left". The size is only added by the next
    // callout, so ids must not be resolved before the export.
    block.AddCallout(u"Form", FlatnessTolerance("flat", "top", Millimetres(0.1)),
                     StraightnessTolerance("straight", "top", Millimetres(0.1)),
                     RoundnessTolerance("round", "size", Millimetres(0.1)));
    block.AddCallout(u"Size", DimensionalSize("size", "left", Millimetres(8)), SimpleNote("note", "top", u"ground"));
    block.AddCallout(u"Plain", ShapeAspect("plain", {block.Face("back")}));
    AddPMI(block.part, FlatnessTolerance("undrawn", "right", Millimetres(0.1)));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    const auto id = [&](const char* text) { return WithId(file, text); };

    EXPECT_THAT(Associated(file, "Form", kLink), ElementsAre(id("flat"), id("straight"), id("round")));
    EXPECT_THAT(Associated(file, "Form", kHighlight), ElementsAre(id("top"), id("left")));
    EXPECT_THAT(Associated(file, "Size", kLink),
                ElementsAre(id("size"), file.Named("PROPERTY_DEFINITION", "semantic text")));
    EXPECT_THAT(Associated(file, "Size", kHighlight), ElementsAre(id("left"), id("top")));
    // Form has 3 links and 2 highlights, Size has 2 and 2, which makes 9. The callout with only a
    // shape aspect and the tolerance that is in no callout therefore add none.
    EXPECT_EQ(file.Count("DRAUGHTING_MODEL_ITEM_ASSOCIATION"), 9U);
}

TEST_F(PresentationLinks, GroupTheEndsOfALocationOnceForEachOrder) {
    // The second location has the same two ends in reverse. Within one callout that is the same
    // set, so it brings no further group.
    block.AddCallout(u"Up", DimensionalLocation("up", "bottom", "top", Millimetres(10)),
                     DimensionalLocation("same set", "top", "bottom", Millimetres(10)));
    // Applies to the location "up" and so highlights that location's ends, through the group that
    // already exists for them.
    block.AddCallout(u"Again", PositionTolerance("position", "up", Millimetres(0.1)));
    // The same two aspects in the other order, now in a callout of their own, make a second group.
    block.AddCallout(u"Down", DimensionalLocation("down", "top", "bottom", Millimetres(10)));
    block.AddCallout(u"Nowhere", DimensionalLocation("nowhere", "top", "top", Millimetres(0)));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const std::vector<Instance> groups = file.All("COMPOSITE_GROUP_SHAPE_ASPECT");
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_EQ(
        groups[0].Expand(0),
        "COMPOSITE_GROUP_SHAPE_ASPECT('Cross-Highlight grouping','multiple elements',PRODUCT_DEFINITION_SHAPE,.T.)");
    std::vector<std::string> members;
    for (const Instance& relationship : file.AllNamed("SHAPE_ASPECT_RELATIONSHIP", "Cross-Highlight grouping")) {
        // The group index comes from the members seen so far: with two per group, counts 0 and 1
        // give group 0, and 2 and 3 give group 1. A fifth member would make at() throw instead of
        // reading past the end.
        EXPECT_EQ(relationship[2], groups.at(members.size() / 2));
        members.push_back(relationship[3][0].Text());
    }
    EXPECT_THAT(members, ElementsAre("bottom", "top", "top", "bottom"));
    EXPECT_THAT(Associated(file, "Up", kHighlight), ElementsAre(groups[0]));
    EXPECT_THAT(Associated(file, "Again", kHighlight), ElementsAre(groups[0]));
    EXPECT_THAT(Associated(file, "Down", kHighlight), ElementsAre(groups[1]));
    // A location from an aspect to itself is not written, so it highlights nothing.
    EXPECT_THAT(Associated(file, "Nowhere", kHighlight), IsEmpty());
}

TEST_F(PresentationLinks, ShowADatumByItsFeatureAndATargetByTheAspectThatCarriesIt) {
    // The callout holds the feature and its datum, and both stand for the feature in the file, so
    // one link and one highlight are expected.
    block.AddCallout(u"A", DatumFeature("feature", {block.Face("bottom")}), Datum("A", "A", "feature"));
    block.AddCallout(u"B1", DatumTarget("target", "1", DatumTarget::DatumTargetTypeEnum::kPoint, {block.Face("left")}));
    block.AddCallout(u"B", Datum("B", "B", "", {"target"}));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    EXPECT_THAT(Associated(file, "A", kLink), ElementsAre(WithId(file, "feature")));
    EXPECT_THAT(Associated(file, "A", kHighlight), ElementsAre(WithId(file, "feature")));
    EXPECT_THAT(Associated(file, "B1", kLink), ElementsAre(WithId(file, "target")));
    EXPECT_THAT(Associated(file, "B1", kHighlight), ElementsAre(WithId(file, "left")));
    // A datum that has only a target and no feature gives its callout no association of either
    // name.
    EXPECT_THAT(file.Users(file.Named("DRAUGHTING_CALLOUT", "B"), "DRAUGHTING_MODEL_ITEM_ASSOCIATION"), IsEmpty());
}

TEST_F(PresentationLinks, HighlightTheWholePartForWhatAppliesToIt) {
    // An empty path selects no single face, so the aspect stands for the whole part.
    AddPMI(block.part, ShapeAspect("part", {PathWithSubEntId()}));
    block.AddCallout(u"Profile", SurfaceProfileTolerance("profile", "part", Millimetres(0.5)),
                     SimpleNote("second", "part", u"all over"));
    block.AddCallout(u"Note", SimpleNote("note", "part", u"deburr"));
    const StepFile file = Export(model, Ap242WithPMI()).file;
    for (const char* callout : {"Profile", "Note"}) {
        // Attribute 2 of a shape aspect is the product definition shape it belongs to. Any aspect
        // of the part would serve to reach it; "top" is just at hand. Two objects on the whole
        // part still give one highlight.
        EXPECT_THAT(Associated(file, callout, kHighlight), ElementsAre(WithId(file, "top")[2])) << callout;
    }
}

DimensionalSize SizeOf(DimensionalSize::DimensionalSizeSubtypeEnum subtype) {
    DimensionalSize size("size", "top", Millimetres(8));
    size.SetDimensionalSizeSubtype(subtype);
    return size;
}

DimensionalLocation LocationOf(DimensionalLocation::LinearDistanceSubtypeEnum subtype) {
    DimensionalLocation location("location", "bottom", "top", Millimetres(10));
    location.SetLinearDistanceSubtype(subtype);
    return location;
}

/// The name that the curves of the callout "Unnamed" get when it holds these objects.
template <class... Objects>
std::string TypeWord(Objects... objects) {
    // Each call has a model of its own, so calls can reuse ids, and the single callout is the only
    // source of the curve set that is read at the end.
    host::Model model;
    AnnotatedBlock block(model);
    // Feature and datum are added outside the callout: tolerances can refer to datum "A" and
    // datums to "feature" without these two having a say in the word.
    AddPMI(block.part, DatumFeature("feature", {block.Face("bottom")}));
    AddPMI(block.part, Datum("A", "A", "feature"));
    block.AddCallout(u"Unnamed", objects...);
    return Export(model, Ap242WithPMI()).file.One("GEOMETRIC_CURVE_SET")[0].Text();
}

template <class Tolerance>
std::string ToleranceWord() {
    // Tolerances that need a datum reference take a further constructor argument. The branch that
    // is not chosen is never instantiated, so the shorter call need not compile for them, nor the
    // longer one for the others.
    if constexpr (std::derived_from<Tolerance, GeometricToleranceWithDatumReference>) {
        return TypeWord(Tolerance("tolerance", "top", Millimetres(0.1), {"A"}));
    } else {
        return TypeWord(Tolerance("tolerance", "top", Millimetres(0.1)));
    }
}

TEST(TypeWords, NameEachKindOfTolerance) {
    EXPECT_EQ(ToleranceWord<AngularityTolerance>(), "angularity");
    EXPECT_EQ(ToleranceWord<CircularRunoutTolerance>(), "circular runout");
    EXPECT_EQ(ToleranceWord<CoaxialityTolerance>(), "coaxiality");
    EXPECT_EQ(ToleranceWord<ConcentricityTolerance>(), "concentricity");
    EXPECT_EQ(ToleranceWord<CylindricityTolerance>(), "cylindricity");
    EXPECT_EQ(ToleranceWord<FlatnessTolerance>(), "flatness");
    EXPECT_EQ(ToleranceWord<ParallelismTolerance>(), "parallelism");
    EXPECT_EQ(ToleranceWord<PerpendicularityTolerance>(), "perpendicularity");
    EXPECT_EQ(ToleranceWord<LineProfileTolerance>(), "profile of line");
    EXPECT_EQ(ToleranceWord<SurfaceProfileTolerance>(), "profile of surface");
    EXPECT_EQ(ToleranceWord<RoundnessTolerance>(), "roundness");
    EXPECT_EQ(ToleranceWord<StraightnessTolerance>(), "straightness");
    EXPECT_EQ(ToleranceWord<SymmetryTolerance>(), "symmetry");
    EXPECT_EQ(ToleranceWord<TotalRunoutTolerance>(), "total runout");
    // Position is built by hand to give it a projected tolerance zone, which must not change the
    // word.
    EXPECT_EQ(TypeWord(Projected(PositionTolerance("position", "top", Millimetres(0.1), {"A"}),
                                 ProjectedToleranceZone("bottom", Millimetres(5)))),
              "position");
}

TEST(TypeWords, NameEachKindOfDimension) {
    using Size = DimensionalSize::DimensionalSizeSubtypeEnum;
    using Distance = DimensionalLocation::LinearDistanceSubtypeEnum;
    // All diameters, spherical and toroidal ones included, share one word; the radii below do the
    // same.
    for (const Size size :
         {Size::kDiameter, Size::kSphericalDiameter, Size::kToroidalMinorDiameter, Size::kToroidalMajorDiameter,
          Size::kToroidalHighMajorDiameter, Size::kToroidalLowMajorDiameter}) {
        EXPECT_EQ(TypeWord(SizeOf(size)), "diameter dimension");
    }
    for (const Size size :
         {Size::kRadius, Size::kSphericalRadius, Size::kToroidalMinorRadius, Size::kToroidalMajorRadius,
          Size::kToroidalHighMajorRadius, Size::kToroidalLowMajorRadius}) {
        EXPECT_EQ(TypeWord(SizeOf(size)), "radial dimension");
    }
    EXPECT_EQ(TypeWord(SizeOf(Size::kCurveLength)), "curve dimension");
    EXPECT_EQ(TypeWord(SizeOf(Size::kThickness)), "linear dimension");
    // A size with a path is a curve dimension without any subtype being set, as is the location
    // with a path further down.
    EXPECT_EQ(TypeWord(DimensionalSizeWithPath("size", "top", Millimetres(8), "left")), "curve dimension");
    EXPECT_EQ(TypeWord(LocationOf(Distance::kInnerInner)), "linear dimension");
    EXPECT_EQ(TypeWord(LocationOf(Distance::kCurvedDistance)), "curve dimension");
    EXPECT_EQ(TypeWord(AngularLocation("angle", "top", "left", Measure(90, corvane::UnitTypeEnum::kDegree))),
              "angular dimension");
    EXPECT_EQ(TypeWord(DimensionalLocationWithPath("path", "bottom", "top", Millimetres(10), "left")),
              "curve dimension");
    EXPECT_EQ(TypeWord(DirectedDimensionalLocation("directed", "bottom", "top", Millimetres(10))), "general dimension");
}

TEST(TypeWords, ComeFromTheFirstKindThatHasOneAndFromItsLastObject) {
    const DatumTarget target("target", "1", DatumTarget::DatumTargetTypeEnum::kPoint);
    const Datum datum("B", "B", "feature");
    const DimensionalSize diameter = SizeOf(DimensionalSize::DimensionalSizeSubtypeEnum::kDiameter);
    // Has no distance subtype and hence no word of its own, so it lets the search go on to the
    // next kind.
    const DimensionalLocation wordless("wordless", "bottom", "top", Millimetres(10));
    const FlatnessTolerance flatness("flat", "top", Millimetres(0.1));
    const SimpleNote note("note", "top", u"ground");
    // Datums and datum targets form one kind, in which the last object decides: target then datum
    // gives "datum", and the reverse order in the next line gives "datum target".
    EXPECT_EQ(TypeWord(flatness, diameter, target, datum), "datum");
    EXPECT_EQ(TypeWord(datum, target), "datum target");
    // The kind outranks the position: the size comes later in the callout, but the location's word
    // wins.
    EXPECT_EQ(TypeWord(LocationOf(DimensionalLocation::LinearDistanceSubtypeEnum::kLinearDistance), diameter),
              "linear dimension");
    // The location would come first but has no word, so the size provides it.
    EXPECT_EQ(TypeWord(flatness, diameter, wordless), "diameter dimension");
    EXPECT_EQ(TypeWord(wordless, flatness, note), "flatness");
    // A general note outranks a simple one, even when the simple note comes last.
    EXPECT_EQ(TypeWord(GeneralNote("general", {"note"}), note), "general note");
    EXPECT_EQ(TypeWord(note), "note");
    // With no word from any object the exporter falls back to "unnamed".
    EXPECT_EQ(TypeWord(wordless), "unnamed");
}

}  // namespace
