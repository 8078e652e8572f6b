/*
 * Runs a table of small PMI cases through the STEP export and checks three things for each: the
 * exact warnings, the entities that must not be in the file and the entities that must. Each row
 * holds a function that adds its objects to a fresh plate, after which one parameterised test
 * exports the model and compares the result with the row. Two further tests build assemblies by
 * hand, because their cases need component paths through placed instances. Expected warnings name
 * the object by its id, so the ids used in a row and in its messages have to agree.
 */
#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_shape_aspects.h"
#include "tests/pmi/tolerance_fixture.h"

// Shape aspects, dimensions and tolerances whose values or structure the schema's rules refuse are written in the
// nearest form that keeps them, or left out, and the host is told which object it was. The forms that keep the rules
// as given are rows too. Every file is held against the schema's rules.

namespace support {
namespace {

using namespace host::pmi;
using corvane::UnitTypeEnum;
using testing::ElementsAreArray;
using Area = GeometricTolerance::AreaUnitTypeEnum;
using Modifier = GeometricTolerance::GeometricToleranceModifierTypeEnum;
using ZoneForm = GeometricTolerance::ToleranceZoneFormTypeEnum;

// Declared ahead because Rule holds a pointer to a function that takes the fixture, while the
// fixture in turn takes Rule as its parameter type.
class PMIValueRules;

/// An entity type, and the name that it has when one is given.
struct Entity {
    const char* type;
    // Null means that any instance of the type counts, whatever its name.
    const char* name = nullptr;
};

// One case of the table. The add function is a plain pointer, so a row's lambda can capture
// nothing and has to reach the model through the fixture it is given.
struct Rule {
    const char* name;
    void (*add)(PMIValueRules&);
    // The complete list in the order of reporting; an empty list demands an export without
    // warnings.
    std::vector<std::string> warnings;
    /// What the file must not hold, and what must be there.
    std::vector<Entity> absent;
    // At least one instance of each must be there; the exact number is not checked.
    std::vector<Entity> kept;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failing row would be shown as raw bytes.
void PrintTo(const Rule& row, std::ostream* out) {
    *out << row.name;
}

// An entity without a name counts all instances of its type in the whole file, including those
// that come from the fixture's own objects. A row should therefore give a name where the plate
// already holds something of that type.
std::size_t CountOf(const StepFile& file, const Entity& entity) {
    return entity.name ? file.AllNamed(entity.type, entity.name).size() : file.Count(entity.type);
}

Measure Mm(double value, const char* format = "") {
    return {value, UnitTypeEnum::kMillimetre, format};
}

Measure Micrometres(double value) {
    return {value, UnitTypeEnum::kMicrometre};
}

// A measure that is neither a length nor an angle, for the row in which an offset has to be
// refused.
const Measure kKilograms{1, UnitTypeEnum::kKilogram};

/// A value format of that many characters; a character may take several bytes.
std::string Format(std::size_t characters, const std::string& character = "1") {
    std::string text = "NR2 ";
    // Starts at 4 because the prefix "NR2 " already has four characters. For 80 the loop appends
    // 76 more; with a character of two bytes that makes 4 + 76 * 2 = 156 bytes. A count below 4
    // still gives the bare prefix.
    for (std::size_t i = 4; i < characters; ++i) text += character;
    return text;
}

// The limit is 80 characters, so 80 and 81 sit on either side of it. These strings live until the
// program ends, so the pointers that rows take with c_str() stay valid through the export.
const std::string kFormatOf80 = Format(80);
const std::string kFormatOf81 = Format(81);
const std::string kFormatOf100 = Format(100);
/// 80 characters, but 156 bytes.
const std::string kWideFormatOf80 = Format(80, "\u00b1");

// The members are public because the rows' lambdas are not members and call them from outside.
// GoogleTest builds a new fixture for each row, so rows can reuse ids such as "t" and "size"
// without clashing.
class PMIValueRules : public TolerancedPlate, public testing::WithParamInterface<Rule> {
public:
    // Returns a reference to the added object, not to the argument, so a row can go on setting
    // properties after the object has joined the model. Such changes must come before the export,
    // which the test runs once the row's function has returned.
    template <class Object>
    Object& Put(Object object) {
        return Add(std::move(object));
    }

    PathWithSubEntId Face(const char* id) { return host::Target(body, id); }

    // The tolerance states a zone form of its own beside the projection. With a projected length
    // of 0 mm the row expects PROJECTED_ZONE_DEFINITION to go and TOLERANCE_ZONE to stay.
    PositionTolerance& PutProjected(const ProjectedToleranceZone& zone) {
        auto& tolerance = Put(Projected(PositionTolerance("t", "hole", Mm(0.2), {"A"}), zone));
        tolerance.SetToleranceZoneForm(ZoneForm::kWithinCylinder);
        return tolerance;
    }

    // The modifier is always set, so a refused maximum still leaves a tolerance with modifiers. A
    // maximum of 0.2 mm is refused for a magnitude of 0.3 mm, and so is 300 micrometres for 0.1
    // mm: it is larger, but in another unit. With a magnitude of -0.1 mm only the magnitude is
    // dropped and the maximum of 0.3 mm is kept.
    FlatnessTolerance& PutMaterialTolerance(const Measure& magnitude, const Measure& maximum) {
        auto& tolerance = Put(FlatnessTolerance("t", "top", magnitude));
        tolerance.AddModifier(Modifier::kMaximumMaterialRequirement);
        tolerance.SetMaxUpper(maximum);
        return tolerance;
    }

    // Takes a bare measure, a measure with bounds in braces, or empty braces for a size without a
    // value. In the last case the size itself is still written, but no representation for it, and
    // no warning is given.
    void PutSize(const MeasureWithTolerance& value) { Put(DimensionalSize("size", "hole", value)); }
};

TEST_P(PMIValueRules, AreKeptOrTheObjectIsNamed) {
    const Rule& row = GetParam();
    // The row fills the model first; anything added after the export below would not reach the
    // file.
    row.add(*this);
    const Exported out = Export(model, Ap242WithPMI());

    // Compares number, order and full text, so a surplus warning fails the row just as a lost one
    // does.
    EXPECT_THAT(out.warnings, ElementsAreArray(row.warnings));
    for (const Entity& entity : row.absent) {
        // The name is tested before it is printed because streaming a null character pointer is
        // undefined behaviour.
        EXPECT_EQ(CountOf(out.file, entity), 0U) << entity.type << " " << (entity.name ? entity.name : "");
    }
    for (const Entity& entity : row.kept) {
        EXPECT_GT(CountOf(out.file, entity), 0U) << entity.type << " " << (entity.name ? entity.name : "");
    }
}

// The text is the same for between, composite, group and all-around aspects; only the id differs.
// It is defined before the table because the rows call it while they are being initialised.
std::string CompositeOfOne(const char* id) {
    return std::string("Composite shape aspect (") + id +
           ") has only one component that is exported; it is exported as a plain shape aspect!";
}

// Each row reads: name, function that adds the objects, warnings, entities that must be absent,
// entities that must be present. Where an object is demoted to a plainer form, the refused type
// stands in the fourth field and its replacement in the fifth, so that a row shows both that the
// rule is kept and that the object is not lost.
const Rule kRows[] = {
    // between_shape_aspect WR1, WR2; composite_shape_aspect's components [2:?]
    {"ABetweenAspectRunsFromItsFirstComponentToItsLast",
     [](PMIValueRules& plate) {
         // The unknown id is skipped without a warning, which leaves top, bottom and hole. The
         // first and last become the start and end feature, and only bottom, in between, keeps its
         // own id as the relationship's name.
         plate.Put(BetweenShapeAspect("between", {"top", "missing", "bottom", "hole"}));
     },
     {},
     {{"SHAPE_ASPECT_RELATIONSHIP", "top"}, {"SHAPE_ASPECT_RELATIONSHIP", "hole"}},
     {{"BETWEEN_SHAPE_ASPECT", "between"},
      {"SHAPE_ASPECT_RELATIONSHIP", "start feature"},
      {"SHAPE_ASPECT_RELATIONSHIP", "bottom"},
      {"SHAPE_ASPECT_RELATIONSHIP", "end feature"}}},
    {"ABetweenAspectOfOneComponent",
     [](PMIValueRules& plate) {
         // Components are counted after unknown ids are skipped: two are given, one is left, and
         // the aspect is demoted. Its relationship is then named after the component and no longer
         // "start feature".
         plate.Put(BetweenShapeAspect("between", {"top", "missing"}));
     },
     {CompositeOfOne("between")},
     {{"BETWEEN_SHAPE_ASPECT"}, {"SHAPE_ASPECT_RELATIONSHIP", "start feature"}},
     {{"SHAPE_ASPECT", "between"}, {"SHAPE_ASPECT_RELATIONSHIP", "top"}}},
    {"ACompositeOfOneComponent",
     [](PMIValueRules& plate) {
         // The unknown id comes first here, so the surviving component is not simply the first in
         // the list.
         plate.Put(CompositeShapeAspect("composite", {"missing", "hole"}));
     },
     {CompositeOfOne("composite")},
     {{"COMPOSITE_SHAPE_ASPECT"}},
     {{"SHAPE_ASPECT", "composite"}, {"SHAPE_ASPECT_RELATIONSHIP", "hole"}}},
    {"AGroupOfOneComponent",
     [](PMIValueRules& plate) { plate.Put(CompositeGroupShapeAspect("group", {"hole"})); },
     {CompositeOfOne("group")},
     {{"COMPOSITE_GROUP_SHAPE_ASPECT"}},
     {{"SHAPE_ASPECT", "group"}}},
    {"AnAllAroundAspectOfOneComponent",
     [](PMIValueRules& plate) { plate.Put(AllAroundShapeAspect("around", {"top"})); },
     {CompositeOfOne("around")},
     {{"ALL_AROUND_SHAPE_ASPECT"}},
     {{"SHAPE_ASPECT", "around"}}},
    {"ADatumFeatureOfOneComponent",
     [](PMIValueRules& plate) {
         // One component is enough for a datum feature: it keeps its type and no warning is
         // expected, unlike the composites above.
         plate.Put(DatumFeature("feature")).AddComponentId("top");
         plate.Put(Datum("E", "E", "feature"));
     },
     {},
     {},
     {{"DATUM_FEATURE", "feature"}, {"SHAPE_ASPECT_RELATIONSHIP", "top"}}},
    // symmetric_shape_aspect's basis relationships [1:?]
    {"ASymmetricAspectWithACentre",
     [](PMIValueRules& plate) {
         // The centre names the symmetric aspect as its base, and that one derivation is enough
         // for the aspect to keep its type.
         plate.Put(SymmetricShapeAspect("symmetric", {plate.Face("top"), plate.Face("bottom")}));
         plate.Put(CentreOfSymmetry("centre", "symmetric"));
     },
     {},
     {},
     {{"SYMMETRIC_SHAPE_ASPECT", "symmetric"}, {"CENTRE_OF_SYMMETRY", "centre"}}},
    {"ASymmetricAspectThatNothingDerivesFrom",
     [](PMIValueRules& plate) {
         // Same aspect as in the row above but with nothing derived from it, so it falls back to a
         // plain shape aspect under the same id.
         plate.Put(SymmetricShapeAspect("symmetric", {plate.Face("top"), plate.Face("bottom")}));
     },
     {"Symmetric shape aspect (symmetric) is the base of no derived shape aspect; it is exported as a plain shape "
      "aspect!"},
     {{"SYMMETRIC_SHAPE_ASPECT"}},
     {{"SHAPE_ASPECT", "symmetric"}}},
    {"ASymmetricAspectWhoseOnlyDerivationIsNoMeasure",
     [](PMIValueRules& plate) {
         plate.Put(SymmetricShapeAspect("symmetric", {plate.Face("top"), plate.Face("bottom")}));
         // An offset in kilograms is refused, and a refused derivation does not count for its
         // base. The symmetric aspect is demoted as well, and its warning comes before the one
         // about the offset.
         plate.Put(ParallelOffset("offset", "symmetric", kKilograms));
     },
     {"Symmetric shape aspect (symmetric) is the base of no derived shape aspect; it is exported as a plain shape "
      "aspect!",
      "Length or angle unit is expected for ParallelOffset::Offset in shape aspect (offset)!"},
     {{"SYMMETRIC_SHAPE_ASPECT"}, {"PARALLEL_OFFSET"}},
     {{"SHAPE_ASPECT", "symmetric"}}},
    // geometric_alignment WR1, geometric_contact WR1
    {"AGeometricAlignmentOfOneAspect",
     [](PMIValueRules& plate) { plate.Put(GeometricAlignment("alignment", "hole")); },
     {"Geometric alignment (alignment) derives from only one shape aspect; it is exported as a derived shape aspect!"},
     {{"GEOMETRIC_ALIGNMENT"}},
     {{"DERIVED_SHAPE_ASPECT", "alignment"}, {"SHAPE_ASPECT_DERIVING_RELATIONSHIP"}}},
    {"AGeometricContactOfOneAspect",
     [](PMIValueRules& plate) { plate.Put(GeometricContact("contact", "top")); },
     {"Geometric contact (contact) derives from only one shape aspect; it is exported as a derived shape aspect!"},
     {{"GEOMETRIC_CONTACT"}},
     {{"DERIVED_SHAPE_ASPECT", "contact"}, {"SHAPE_ASPECT_DERIVING_RELATIONSHIP"}}},
    // dimensional_location WR1
    {"ALocationFromAnAspectToItself",
     [](PMIValueRules& plate) { plate.Put(DimensionalLocation("location", "top", "top", Mm(8))); },
     {"Dimensional location (location) relates a shape aspect to itself and is not exported!"},
     {{"DIMENSIONAL_LOCATION"}, {"SHAPE_DIMENSION_REPRESENTATION"}},
     {{"SHAPE_ASPECT", "top"}}},
    {"APatternWhoseEveryMemberLocatesAnAspectFromItself",
     [](PMIValueRules& plate) {
         for (const char* id : {"from", "to"}) {
             // The description marks the group as one end of a location pattern. No warning about
             // a single component is expected for these two, although each has just one.
             plate.Put(CompositeGroupShapeAspect(id, {"hole"})).SetDescription(u"_dimensional_location_pattern");
         }
         // Both ends hold only the hole, so the one pair would run from the hole to itself. With
         // that member refused the pattern is empty, and its group and the assignment must go too.
         // The warning names the pattern's id.
         plate.Put(DimensionalLocation("pitch", "from", "to", Mm(20)));
     },
     {"Dimensional location (pitch) relates a shape aspect to itself and is not exported!"},
     // applied_group_assignment.items [1:?]
     {{"DIMENSIONAL_LOCATION"}, {"APPLIED_GROUP_ASSIGNMENT"}, {"GROUP", "pitch"}},
     {{"SHAPE_ASPECT", "hole"}}},
    // dimensional_size WR1
    {"ASizeOfADerivedAspect",
     [](PMIValueRules& plate) {
         plate.Put(Apex("apex", "hole"));
         // The apex is derived from the hole, so the size on it is refused as a whole, value
         // included, while the apex itself is still written.
         plate.Put(DimensionalSize("size", "apex", Mm(3)));
     },
     {"Dimensional size (size) applies to a shape aspect that is not product definitional and is not exported!"},
     {{"DIMENSIONAL_SIZE"}, {"SHAPE_DIMENSION_REPRESENTATION"}},
     {{"APEX", "apex"}}},
    {"ASizeOfADatum",
     [](PMIValueRules& plate) { plate.Put(DimensionalSize("size", "A", Mm(3))); },
     {"Dimensional size (size) applies to a shape aspect that is not product definitional and is not exported!"},
     {{"DIMENSIONAL_SIZE"}},
     {{"DATUM"}}},
    // representation.items [1:?]
    {"ASizeWithoutAValue",
     [](PMIValueRules& plate) { plate.PutSize({}); },
     {},
     {{"SHAPE_DIMENSION_REPRESENTATION"}, {"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}},
     {{"DIMENSIONAL_SIZE"}}},
    // tolerance_value WR1, WR2
    {"BoundsThatAreReversed",
     [](PMIValueRules& plate) {
         // The lower bound is the first argument, so this is a lower bound of 0.1 mm with an upper
         // one of -0.1 mm. Only the bounds are dropped; the 8 mm stay.
         plate.PutSize({Mm(8), PlusMinusTolerance(Mm(0.1), Mm(-0.1))});
     },
     {"Upper bound of plus/minus tolerance of dimension (size) is not above its lower bound and is not exported!"},
     {{"TOLERANCE_VALUE"}, {"PLUS_MINUS_TOLERANCE"}},
     {{"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}}},
    {"BoundsThatAreEqual",
     [](PMIValueRules& plate) {
         // Equality is refused as well: the upper bound has to be strictly above the lower one.
         plate.PutSize({Mm(8), PlusMinusTolerance(Mm(0.1), Mm(0.1))});
     },
     {"Upper bound of plus/minus tolerance of dimension (size) is not above its lower bound and is not exported!"},
     {{"TOLERANCE_VALUE"}},
     {{"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}}},
    {"BoundsInTwoUnits",
     [](PMIValueRules& plate) {
         // 250 micrometres are more than -0.1 mm, yet the pair is refused, because bounds in
         // different units are not converted to be compared.
         plate.PutSize({Mm(8), PlusMinusTolerance(Mm(-0.1), Micrometres(250))});
     },
     {"Bounds of plus/minus tolerance of dimension (size) are in two units and are not exported!"},
     {{"TOLERANCE_VALUE"}},
     {{"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}}},
    {"BoundsInOneUnitOtherThanTheValues",
     [](PMIValueRules& plate) {
         // The counterpart of the row above: the bounds have to share a unit with each other, not
         // with the value, so -100 and 250 micrometres go with 8 mm.
         plate.PutSize({Mm(8), PlusMinusTolerance(Micrometres(-100), Micrometres(250))});
     },
     {},
     {},
     {{"TOLERANCE_VALUE"}}},
    // geometric_tolerance WR1
    {"ANegativeMagnitude",
     [](PMIValueRules& plate) { plate.Put(FlatnessTolerance("t", "top", Mm(-0.1))); },
     {"Magnitude of geometric tolerance (t) is negative or no number and is not exported!"},
     {{"LENGTH_MEASURE_WITH_UNIT"}},
     {{"FLATNESS_TOLERANCE", "t"}}},
    {"AMagnitudeOfZero",
     [](PMIValueRules& plate) { plate.Put(FlatnessTolerance("t", "top", Mm(0))); },
     {},
     {},
     {{"FLATNESS_TOLERANCE", "t"}, {"LENGTH_MEASURE_WITH_UNIT"}}},
    // geometric_tolerance_with_maximum_tolerance WR2
    {"AMaximumUpperToleranceBelowTheMagnitude",
     [](PMIValueRules& plate) { plate.PutMaterialTolerance(Mm(0.3), Mm(0.2)); },
     {"Maximum upper tolerance of geometric tolerance (t) is not above its magnitude in the same unit and is not "
      "exported!"},
     {{"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"}},
     {{"GEOMETRIC_TOLERANCE_WITH_MODIFIERS"}}},
    {"AMaximumUpperToleranceInAnotherUnit",
     [](PMIValueRules& plate) { plate.PutMaterialTolerance(Mm(0.1), Micrometres(300)); },
     {"Maximum upper tolerance of geometric tolerance (t) is not above its magnitude in the same unit and is not "
      "exported!"},
     {{"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"}},
     {{"GEOMETRIC_TOLERANCE_WITH_MODIFIERS"}}},
    {"AMaximumUpperToleranceOfANegativeMagnitude",
     [](PMIValueRules& plate) { plate.PutMaterialTolerance(Mm(-0.1), Mm(0.3)); },
     {"Magnitude of geometric tolerance (t) is negative or no number and is not exported!"},
     {},
     {{"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"}}},
    {"AMaximumUpperToleranceAboveTheMagnitude",
     [](PMIValueRules& plate) { plate.PutMaterialTolerance(Mm(0.1), Mm(0.3)); },
     {},
     {},
     {{"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"}}},
    // geometric_tolerance_with_defined_unit WR1
    {"AUnitSizeOfZero",
     [](PMIValueRules& plate) { plate.Put(FlatnessTolerance("t", "top", Mm(0.1))).SetLengthUnit(Mm(0)); },
     {"Unit size of geometric tolerance (t) is not above zero and is not exported!"},
     {{"GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT"}},
     {{"FLATNESS_TOLERANCE", "t"}}},
    {"ARectangularAreaUnitOfANegativeSide",
     [](PMIValueRules& plate) {
         // One bad side is enough to drop the whole area unit, even though the other side is a
         // good 5 mm. The limit is stricter than for a magnitude, where zero is kept: a unit size
         // has to be above zero.
         plate.Put(FlatnessTolerance("t", "top", Mm(0.1))).SetAreaUnit(Area::kRectangular, Mm(-5), Mm(5));
     },
     {"Unit size of geometric tolerance (t) is not above zero and is not exported!"},
     {{"GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT"}, {"GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT"}},
     {{"FLATNESS_TOLERANCE", "t"}}},
    // projected_zone_definition WR1
    {"AProjectedLengthOfZero",
     [](PMIValueRules& plate) { plate.PutProjected(ProjectedToleranceZone("top", Mm(0))); },
     {"Projected length of geometric tolerance with projected tolerance zone (t) is not above zero and is not "
      "exported!"},
     {{"PROJECTED_ZONE_DEFINITION"}},
     {{"TOLERANCE_ZONE"}}},
    // value_format_type WR1
    {"AValueFormatOf100Characters",
     [](PMIValueRules& plate) { plate.PutSize(Mm(8, kFormatOf100.c_str())); },
     {"Value format of a measure of PMI object (size) is longer than 80 characters and is not exported!"},
     {{"VALUE_FORMAT_TYPE_QUALIFIER"}},
     {{"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}}},
    {"AValueFormatOf81CharactersOnABound",
     [](PMIValueRules& plate) {
         // Only the format is dropped. The bound that carried it is still written, so the
         // tolerance value remains complete with both its limits.
         plate.PutSize({Mm(8), PlusMinusTolerance(Mm(-0.1), Mm(0.1, kFormatOf81.c_str()))});
     },
     {"Value format of a measure of PMI object (size) is longer than 80 characters and is not exported!"},
     {{"VALUE_FORMAT_TYPE_QUALIFIER"}, {"MEASURE_QUALIFICATION"}},
     {{"TOLERANCE_VALUE"}}},
    {"AValueFormatOf81CharactersOnAMagnitude",
     [](PMIValueRules& plate) { plate.Put(FlatnessTolerance("t", "top", Mm(0.1, kFormatOf81.c_str()))); },
     {"Value format of a measure of PMI object (t) is longer than 80 characters and is not exported!"},
     {{"VALUE_FORMAT_TYPE_QUALIFIER"}, {"QUALIFIED_REPRESENTATION_ITEM"}},
     {{"LENGTH_MEASURE_WITH_UNIT"}}},
    {"AValueFormatOf80Characters",
     [](PMIValueRules& plate) { plate.PutSize(Mm(8, kFormatOf80.c_str())); },
     {},
     {},
     {{"VALUE_FORMAT_TYPE_QUALIFIER"}}},
    {"AValueFormatOf80CharactersOfTwoBytes",
     [](PMIValueRules& plate) { plate.PutSize(Mm(8, kWideFormatOf80.c_str())); },
     {},
     {},
     {{"VALUE_FORMAT_TYPE_QUALIFIER"}}},
};

// The row's name becomes part of the test's name, so it may hold only letters, digits and
// underscores and must be unique in the table.
INSTANTIATE_TEST_SUITE_P(Rows, PMIValueRules, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// component_path_shape_aspect UR1
TEST(PMIValueRulesOfAssemblies, TwoPathAspectsOfOneFaceOfAnInstanceAreOne) {
    host::Model model;
    host::Part& part = model.AddPart(u"Block");
    host::Body& box = part.Add(host::Box({0, 0, 0}, {8, 5, 10}));
    host::Assembly& root = model.AddAssembly(u"Root");
    const host::Instance& placed = root.Place(part);
    host::AddPMI(root, ShapeAspect("top", {host::Target(box, "top")}));
    host::AddPMI(root, ComponentPathShapeAspect("first", {placed.id}, "top"));
    // Same path and same target as "first", differing only in the id. The two are to be merged
    // into one instance.
    host::AddPMI(root, ComponentPathShapeAspect("second", {placed.id}, "top"));
    host::AddPMI(root, FlatnessTolerance("flat", "first", Mm(0.1)));
    host::AddPMI(root, FlatnessTolerance("again", "second", Mm(0.2)));
    const Exported out = Export(model, Ap242WithPMI());

    EXPECT_THAT(out.warnings, testing::ElementsAre("Component path shape aspect (second) has the path and the target "
                                                   "of another one and is exported as that one!"));
    const Instance aspect = out.file.One("COMPONENT_PATH_SHAPE_ASPECT");
    // The aspect that was added first gives the merged instance its id.
    EXPECT_EQ(out.file.OneUser(aspect, "ID_ATTRIBUTE")[0].Text(), "first");
    // Each tolerance is found through its id attribute, and its toleranced aspect is compared.
    // "again" was placed on "second", so it shows that references to the merged aspect are
    // redirected and not lost.
    for (const char* tolerance : {"flat", "again"}) {
        EXPECT_EQ(out.file.Named("ID_ATTRIBUTE", tolerance)[1][3], aspect) << tolerance;
    }
}

// product_definition_usage UR1
TEST(PMIValueRulesOfAssemblies, TwoPathsThroughTwoPlacementsOfOneAssemblyAreToldApart) {
    host::Model model;
    host::Part& part = model.AddPart(u"Block");
    host::Body& box = part.Add(host::Box({0, 0, 0}, {8, 5, 10}));
    host::Assembly& joint = model.AddAssembly(u"Joint");
    // The joint holds a single occurrence of the part, so both paths below end in the same
    // instance and differ only in the placement of the joint.
    const host::Instance& inner = joint.Place(part);
    host::Assembly& root = model.AddAssembly(u"Root");
    const host::Instance& left = root.Place(joint);
    const host::Instance& right = root.Place(joint);
    host::AddPMI(root, ShapeAspect("top", {host::Target(box, "top")}));
    host::AddPMI(root, ComponentPathShapeAspect("left top", {left.id, inner.id}, "top"));
    host::AddPMI(root, ComponentPathShapeAspect("right top", {right.id, inner.id}, "top"));
    // Needs two distinct ends: if the paths fell together, the location would relate an aspect to
    // itself.
    host::AddPMI(root, DimensionalLocation("gap", "left top", "right top", Mm(20)));
    const Exported out = Export(model, Ap242WithPMI());

    std::vector<std::string> designators;
    for (const Instance& designator : out.file.All("MULTI_LEVEL_REFERENCE_DESIGNATOR")) {
        // Each step of a path adds a slash and the designation of its occurrence. The left path
        // has an empty designation in both steps and gives "//"; the right one has "_1" in the
        // root and an empty one in the joint and gives "/_1/".
        designators.push_back(designator[0].Text());
    }
    // The instances are unnamed, so their occurrences are designated '' and '_1' in the root, '' in the joint.
    EXPECT_THAT(designators, testing::ElementsAre("//", "/_1/"));
}

}  // namespace
}  // namespace support
