/*
 * Checks the export of geometric tolerances: the entity for each kind, the optional parts, zones,
 * targets, composites, and what is left out with or without a warning. Each test adds tolerances
 * to the plate of the shared fixture, exports it, and looks the results up by tolerance id, which
 * is also the name in the file. Aspects such as "top" and "hole" and the datums "A" and "B" are
 * referred to by id and are not created here. Changes made through the reference from Add count as
 * long as they come before Export.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_dimensions.h"
#include "tests/pmi/tolerance_fixture.h"

namespace support {
namespace {

using namespace host::pmi;
using testing::ElementsAre;
using testing::IsEmpty;
using Modifier = GeometricTolerance::GeometricToleranceModifierTypeEnum;
using ZoneForm = GeometricTolerance::ToleranceZoneFormTypeEnum;
using Area = GeometricTolerance::AreaUnitTypeEnum;

class Tolerances : public TolerancedPlate {
protected:
    // Puts a projected zone on a position tolerance for the hole. The zone form is left unset, so
    // a caller that wants the projection written has to set it on the returned reference.
    PositionTolerance& AddProjected(const char* id, const ProjectedToleranceZone& zone) {
        return Add(Projected(PositionTolerance(id, "hole", Mm(0.2), {"A"}), zone));
    }
};

TEST_F(Tolerances, EachKindIsTheEntityOfItsName) {
    // The id of each tolerance is its entity type without "_TOLERANCE", so the list of ids is
    // enough to look up each entity and to build the text expected of it.
    const std::vector<std::string> plain = {
        Add(CylindricityTolerance("CYLINDRICITY", "top", Mm(0.05))).Id().Str(),
        Add(FlatnessTolerance("FLATNESS", "top", Mm(0.05))).Id().Str(),
        Add(RoundnessTolerance("ROUNDNESS", "top", Mm(0.05))).Id().Str(),
        Add(StraightnessTolerance("STRAIGHTNESS", "top", Mm(0.05))).Id().Str(),
        Add(LineProfileTolerance("LINE_PROFILE", "top", Mm(0.05))).Id().Str(),
        Add(PositionTolerance("POSITION", "top", Mm(0.05))).Id().Str(),
        Add(SurfaceProfileTolerance("SURFACE_PROFILE", "top", Mm(0.05))).Id().Str(),
    };
    // These kinds are given a datum, and they carry the datum system as a further attribute of a
    // simple instance.
    const std::vector<std::string> related = {
        Add(AngularityTolerance("ANGULARITY", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(CircularRunoutTolerance("CIRCULAR_RUNOUT", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(CoaxialityTolerance("COAXIALITY", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(ConcentricityTolerance("CONCENTRICITY", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(ParallelismTolerance("PARALLELISM", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(PerpendicularityTolerance("PERPENDICULARITY", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(SymmetryTolerance("SYMMETRY", "top", Mm(0.05), {"A"})).Id().Str(),
        Add(TotalRunoutTolerance("TOTAL_RUNOUT", "top", Mm(0.05), {"A"})).Id().Str(),
    };
    const Exported result = Export(model, Ap242WithPMI());

    // For FLATNESS and no datums this gives
    // FLATNESS_TOLERANCE('FLATNESS','',LENGTH_MEASURE_WITH_UNIT,SHAPE_ASPECT).
    const auto expected = [](const std::string& kind, const char* datums) {
        return kind + "_TOLERANCE('" + kind + "','',LENGTH_MEASURE_WITH_UNIT,SHAPE_ASPECT" + datums + ")";
    };
    for (const std::string& kind : plain) EXPECT_EQ(Tolerance(result.file, kind).Expand(0), expected(kind, ""));
    for (const std::string& kind : related) {
        EXPECT_EQ(Tolerance(result.file, kind).Expand(0), expected(kind, ",(DATUM_SYSTEM)"));
    }
    // The value stays 0.05 because the unit is the millimetre itself, so nothing is scaled to
    // metres.
    EXPECT_EQ(Tolerance(result.file, "FLATNESS")[2].Expand(),
              "LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(0.05),(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.)))");
    EXPECT_THAT(result.warnings, IsEmpty());
}

// Each optional part is a record of its own, so a tolerance with several becomes one complex
// instance and not several entities.
TEST_F(Tolerances, AllOptionalPartsMeetInOneInstance) {
    auto& profile = Add(SurfaceProfileTolerance("t", "top", Mm(0.1), {"A"}));
    profile.SetDescription(u"Sealing face");
    profile.AddModifier(Modifier::kMaximumMaterialRequirement);
    profile.AddModifier(Modifier::kFreeState);
    // Added a second time to show that a repeated modifier is written once, at its first place.
    profile.AddModifier(Modifier::kMaximumMaterialRequirement);
    profile.SetMaxUpper(Mm(0.3));
    profile.SetAreaUnit(Area::kRectangular, Mm(25), Mm(10));
    profile.SetDisplacement(Mm(0.04));
    const Instance tolerance = Tolerance(Export(model, Ap242WithPMI()).file, "t");

    // The records of a complex instance are in alphabetical order, as STEP files require, and so
    // the kind itself stands near the end with no attributes of its own.
    EXPECT_EQ(tolerance.Expand(0),
              "(GEOMETRIC_TOLERANCE('t','Sealing face',LENGTH_MEASURE_WITH_UNIT,SHAPE_ASPECT)"
              "GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((DATUM_SYSTEM))"
              "GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT(.RECTANGULAR.,LENGTH_MEASURE_WITH_UNIT)"
              "GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT(LENGTH_MEASURE_WITH_UNIT)"
              "GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE(LENGTH_MEASURE_WITH_UNIT)"
              "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.FREE_STATE.))"
              "SURFACE_PROFILE_TOLERANCE()UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE(LENGTH_MEASURE_WITH_UNIT))");
    EXPECT_EQ(Common(tolerance)[2][0].Real(), 0.1);
    // The two sizes of the area part ways: the first, 25, is the defined unit, and the second, 10,
    // goes with the word RECTANGULAR.
    EXPECT_EQ(tolerance.Record("GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT")[0][0].Real(), 25);
    EXPECT_EQ(tolerance.Record("GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT")[1][0].Real(), 10);
    EXPECT_EQ(tolerance.Record("GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE")[0][0].Real(), 0.3);
    EXPECT_EQ(tolerance.Record("UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE")[0][0].Real(), 0.04);
}

TEST_F(Tolerances, EachModifierIsTheWordOfItsName) {
    using enum GeometricTolerance::GeometricToleranceModifierTypeEnum;
    const std::pair<Modifier, const char*> cases[] = {
        {kAnyCrossSection, "ANY_CROSS_SECTION"},
        {kCommonZone, "COMMON_ZONE"},
        {kEachRadialElement, "EACH_RADIAL_ELEMENT"},
        {kFreeState, "FREE_STATE"},
        {kLeastMaterialRequirement, "LEAST_MATERIAL_REQUIREMENT"},
        {kLineElement, "LINE_ELEMENT"},
        {kMajorDiameter, "MAJOR_DIAMETER"},
        {kMaximumMaterialRequirement, "MAXIMUM_MATERIAL_REQUIREMENT"},
        {kMinorDiameter, "MINOR_DIAMETER"},
        {kNotConvex, "NOT_CONVEX"},
        {kPitchDiameter, "PITCH_DIAMETER"},
        {kReciprocityRequirement, "RECIPROCITY_REQUIREMENT"},
        {kSeparateRequirement, "SEPARATE_REQUIREMENT"},
        {kStatisticalTolerance, "STATISTICAL_TOLERANCE"},
        {kTangentPlane, "TANGENT_PLANE"},
    };
    // The word serves as the id too, so the second loop can find each tolerance by the text it
    // expects in it.
    for (const auto& [modifier, word] : cases) Add(PositionTolerance(word, "hole", Mm(0.2))).AddModifier(modifier);
    const StepFile file = Export(model, Ap242WithPMI()).file;

    for (const auto& [modifier, word] : cases) {
        EXPECT_EQ(Tolerance(file, word).Record("GEOMETRIC_TOLERANCE_WITH_MODIFIERS")[0].Expand(),
                  std::string("(.") + word + ".)");
    }
}

TEST_F(Tolerances, AnUnknownModifierIsLeftOut) {
    // With no known modifier left, the record for modifiers must go as well, and the tolerance
    // falls back to a simple FLATNESS_TOLERANCE.
    Add(FlatnessTolerance("alone", "top", Mm(0.1))).AddModifier(Modifier{15});
    auto& mixed = Add(FlatnessTolerance("mixed", "top", Mm(0.1)));
    // A value below the range is dropped like one above it, and the valid modifier after it is
    // kept.
    mixed.AddModifier(Modifier{-1});
    mixed.AddModifier(Modifier::kFreeState);
    const StepFile file = Export(model, Ap242WithPMI()).file;

    EXPECT_EQ(Tolerance(file, "alone").Type(), "FLATNESS_TOLERANCE");
    EXPECT_EQ(Tolerance(file, "mixed").Record("GEOMETRIC_TOLERANCE_WITH_MODIFIERS")[0].Expand(), "(.FREE_STATE.)");
}

TEST_F(Tolerances, OnlyARectangleHasASecondSizeAndALengthUnitComesFirst) {
    // The second size of 1 is given only to be ignored. The file shows $, an unset value, in its
    // place.
    Add(FlatnessTolerance("circle", "top", Mm(0.1))).SetAreaUnit(Area::kCircular, Mm(20), Mm(1));
    Add(FlatnessTolerance("square", "top", Mm(0.1))).SetAreaUnit(Area::kSquare, Mm(20), Mm(1));
    auto& both = Add(StraightnessTolerance("both", "top", Mm(0.1)));
    both.SetAreaUnit(Area::kSquare, Mm(20));
    // The length unit replaces the whole area unit: the size becomes 100, not 20, and the word
    // SQUARE is gone.
    both.SetLengthUnit(Mm(100));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const std::string area = "GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT";
    EXPECT_EQ(Tolerance(file, "circle").Record(area).Expand(), area + "(.CIRCULAR.,$)");
    EXPECT_EQ(Tolerance(file, "square").Record(area).Expand(), area + "(.SQUARE.,$)");
    EXPECT_FALSE(Tolerance(file, "both").Is(area));
    EXPECT_EQ(Tolerance(file, "both").Record("GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT")[0][0].Real(), 100);
}

TEST_F(Tolerances, EachZoneFormIsTheWordsOfItsName) {
    using enum GeometricTolerance::ToleranceZoneFormTypeEnum;
    const std::pair<ZoneForm, const char*> cases[] = {
        {kCylindricalOrCircular, "cylindrical or circular"},
        {kSpherical, "spherical"},
        {kWithinCircle, "within a circle"},
        {kBetweenTwoConcentricCircles, "between two concentric circles"},
        {kBetweenTwoEquidistantCurves, "between two equidistant curves"},
        {kWithinCylinder, "within a cylinder"},
        {kBetweenTwoCoaxialCylinders, "between two coaxial cylinders"},
        {kBetweenTwoEquidistantSurfaces, "between two equidistant surfaces"},
        {kNonUniform, "non uniform"},
        {kUnknown, "unknown"},
    };
    for (const auto& [form, words] : cases) Add(PositionTolerance(words, "hole", Mm(0.2))).SetToleranceZoneForm(form);
    const StepFile file = Export(model, Ap242WithPMI()).file;

    for (const auto& [form, words] : cases) {
        // A zone refers to its tolerance and not the other way round, so it is found among the
        // tolerance's users.
        const Instance zone = file.OneUser(Tolerance(file, words), "TOLERANCE_ZONE");
        EXPECT_EQ(zone.Expand(0),
                  "TOLERANCE_ZONE('','',PRODUCT_DEFINITION_SHAPE,.F.,(POSITION_TOLERANCE),TOLERANCE_ZONE_FORM)");
        // Attribute 5 is the zone form, whose name holds the words. Even kUnknown gets a form,
        // with the text "unknown".
        EXPECT_EQ(zone[5][0].Text(), words);
    }
}

TEST_F(Tolerances, AProjectedZoneStartsAtItsOrigin) {
    // The zone form is needed here, as a projection without one is left out.
    AddProjected("t", ProjectedToleranceZone("top", Mm(12))).SetToleranceZoneForm(ZoneForm::kWithinCylinder);
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const Instance projection = file.One("PROJECTED_ZONE_DEFINITION");
    // Attribute 0 is the projected zone, and attribute 4 of that zone lists the tolerances it
    // belongs to.
    EXPECT_EQ(projection[0][4][0], Tolerance(file, "t"));
    // The aspect named in the ProjectedToleranceZone, not the hole that the tolerance is for.
    EXPECT_EQ(projection[2], file.Named("SHAPE_ASPECT", "top"));
    EXPECT_EQ(projection[3][0].Real(), 12);
}

TEST_F(Tolerances, TheTargetIsAnAspectALocationTheFeatureOfASizeOrThePart) {
    Add(DimensionalSize("size", "hole", Mm(8)));
    Add(DimensionalLocation("location", "top", "bottom", Mm(10)));
    // A single empty path makes this aspect stand for the whole part, so no SHAPE_ASPECT comes of
    // it and the tolerance points at PRODUCT_DEFINITION_SHAPE.
    Add(ShapeAspect("part", {PathWithSubEntId()}));
    for (const char* target : {"top", "size", "location", "part"}) {
        Add(PositionTolerance(std::string("on ") + target, target, Mm(0.2)));
    }
    const StepFile file = Export(model, Ap242WithPMI()).file;

    EXPECT_EQ(Tolerance(file, "on top")[3], file.Named("SHAPE_ASPECT", "top"));
    // A size is not itself a target in the file. The tolerance goes to the feature that the size
    // measures, here the hole, while a location below is referred to directly.
    EXPECT_EQ(Tolerance(file, "on size")[3], file.Named("SHAPE_ASPECT", "hole"));
    EXPECT_EQ(Tolerance(file, "on location")[3], file.One("DIMENSIONAL_LOCATION"));
    EXPECT_EQ(Tolerance(file, "on part")[3].Type(), "PRODUCT_DEFINITION_SHAPE");
}

TEST_F(Tolerances, ACompositeJoinsSegmentsOfOneKindOnOneFeature) {
    // The lower segment is added before its parent, so the link must not depend on the order of
    // the two. Its datums and projected zone differ from the parent's, which does not keep them
    // apart.
    auto& lower = AddProjected("lower", ProjectedToleranceZone("top", Mm(12)));
    lower.SetToleranceZoneForm(ZoneForm::kWithinCylinder);
    lower.SetParentToleranceId("upper");
    Add(PositionTolerance("upper", "hole", Mm(0.5), {"A", "B"}));
    // From here on each parent is refused for one reason: another feature, another kind, an
    // unknown id, and the tolerance itself.
    Add(PositionTolerance("other feature", "top", Mm(0.1))).SetParentToleranceId("upper");
    Add(LineProfileTolerance("other kind", "hole", Mm(0.1))).SetParentToleranceId("upper");
    Add(PositionTolerance("orphan", "hole", Mm(0.1))).SetParentToleranceId("none");
    Add(PositionTolerance("own parent", "hole", Mm(0.1))).SetParentToleranceId("own parent");
    const StepFile file = Export(model, Ap242WithPMI()).file;

    const Instance composite = file.One("GEOMETRIC_TOLERANCE_RELATIONSHIP");
    EXPECT_EQ(composite[0].Text(), "composite");
    // The parent comes first in the relationship and the segment second.
    EXPECT_EQ(composite[2], Tolerance(file, "upper"));
    EXPECT_EQ(composite[3], Tolerance(file, "lower"));
    // A refused parent costs only the link: lower, upper, other feature, orphan and own parent
    // make five.
    EXPECT_EQ(file.Count("POSITION_TOLERANCE"), 5);
}

// In each case something essential is missing, so the whole tolerance goes, and no warning is
// given.
TEST_F(Tolerances, OneThatMeansNothingIsLeftOutInSilence) {
    Add(FlatnessTolerance("angle", "top", Degrees(1)));
    Add(FlatnessTolerance("no target", "none", Mm(0.1)));
    // The base class says nothing of the kind, so there is no entity type to write.
    Add(GeometricTolerance("no kind", "top", Mm(0.1)));
    // This kind needs a datum, and its only reference leads nowhere.
    Add(PerpendicularityTolerance("no datum", "top", Mm(0.1), {"none"}));
    // The id "hole" exists but belongs to a shape aspect, which does not count as a datum.
    Add(ParallelismTolerance("aspect as datum", "top", Mm(0.1), {"hole"}));
    // The datum A alone would do, as it does for SYMMETRY in the first test, but only the first
    // three references are used and here it is the fourth.
    Add(SymmetryTolerance("fourth datum", "top", Mm(0.1), {"X", "Y", "Z", "A"}));
    const Exported result = Export(model, Ap242WithPMI());

    // The entity names of the tolerances end in _TOLERANCE, so one search of the text covers every
    // kind.
    EXPECT_THAT(result.file.Contents(), testing::Not(testing::HasSubstr("_TOLERANCE")));
    EXPECT_THAT(result.warnings, IsEmpty());
}

// An angle in an optional part costs only that part. This differs from an angle as the tolerance
// value, which drops the tolerance without a word.
TEST_F(Tolerances, APartThatIsNoLengthIsLeftOutWithAWarning) {
    Add(FlatnessTolerance("t1", "top", Mm(0.1))).SetMaxUpper(Degrees(1));
    Add(FlatnessTolerance("t2", "top", Mm(0.1))).SetLengthUnit(Degrees(1));
    Add(FlatnessTolerance("t3", "top", Mm(0.1))).SetAreaUnit(Area::kSquare, Degrees(1));
    Add(FlatnessTolerance("t5", "top", Mm(0.1))).SetDisplacement(Degrees(1));
    const Exported result = Export(model, Ap242WithPMI());

    EXPECT_THAT(
        result.warnings,
        ElementsAre(
            "Length unit is expected for GeometricTolerance::MaxUpper in geometric tolerance (t1)!",
            "Length unit is expected for GeometricTolerance::LengthUnit in geometric tolerance (t2)!",
            "Length unit is expected for GeometricTolerance::AreaUnit (firstUnitSize) in geometric tolerance (t3)!",
            "Length unit is expected for GeometricTolerance::Displacement in geometric tolerance (t5)!"));
    // A simple FLATNESS_TOLERANCE shows that the refused part left no record behind.
    for (const char* id : {"t1", "t2", "t3", "t5"}) EXPECT_EQ(Tolerance(result.file, id).Type(), "FLATNESS_TOLERANCE");
}

TEST_F(Tolerances, AProjectionWithoutAZoneFormOrAnOriginIsLeftOut) {
    // Without a form there is no zone at all, and this is the case that warns.
    AddProjected("t1", ProjectedToleranceZone("top", Mm(12)));
    // The form is set but the origin is unknown, so the zone is written without its projection and
    // no warning is given.
    AddProjected("t4", ProjectedToleranceZone("none", Mm(12))).SetToleranceZoneForm(ZoneForm::kWithinCylinder);
    const Exported result = Export(model, Ap242WithPMI());

    EXPECT_THAT(
        result.warnings,
        ElementsAre("Tolerance zone form must be specified in order to export geometric tolerance with projected "
                    "tolerance zone (t1)!"));
    // The one zone is that of t4, as t1 has none.
    EXPECT_EQ(result.file.Count("TOLERANCE_ZONE"), 1);
    EXPECT_EQ(result.file.Count("PROJECTED_ZONE_DEFINITION"), 0);
}

}  // namespace
}  // namespace support
