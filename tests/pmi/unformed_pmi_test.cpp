/*
 * Runs a table of flawed PMI objects through a full export and compares, for each, the warnings
 * that reach the host and the entities in the file. A row holds a function that adds its objects
 * to the plate of the fixture, the exact warnings, one entity that must be absent and one that
 * must be present. The one parameterised test calls that function, streams the model whole or by
 * hand as the row asks, and checks the file that was read back. The objects have to be added
 * before the export, as nothing is streamed after it.
 */
#include <gmock/gmock.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "tests/pmi/tolerance_fixture.h"

// PMI that the host streams with a part missing, or of a kind that the schema can't hold, is left out or written in
// its smaller sound form, and the host is told which object it was. Every file is held against the schema in full.

namespace support {
namespace {

using namespace host::pmi;
using corvane::Matrix3d;
using corvane::UnitTypeEnum;
using testing::ElementsAreArray;
using ZoneForm = GeometricTolerance::ToleranceZoneFormTypeEnum;
using Area = GeometricTolerance::AreaUnitTypeEnum;
using TargetType = DatumTarget::DatumTargetTypeEnum;
using Modifier = GeometricTolerance::GeometricToleranceModifierTypeEnum;

// Declared ahead because a row stores a pointer to a function that takes the fixture, while the
// fixture is itself parameterised on the row.
class UnformedPMI;

/// An entity type, and the name that it has when one is given.
struct Entity {
    const char* type;
    // Null makes CountOf count every instance of the type, and a name narrows the count.
    // ANGULAR_SIZE is thus ruled out altogether, but AXIS2_PLACEMENT_3D only under the name
    // "orientation", which leaves other placements out of the count.
    const char* name = nullptr;
};

enum class Stream {
    kWhole,
    /// The part does not list the body that carries the PMI, so the body's items lie in no representation.
    kBodyUnlisted,
};

// One row of the table, filled in member order, so a row that leaves off the last member streams
// the model whole. The function is a plain pointer, to which a lambda converts only if it captures
// nothing: what a row needs must reach it through the fixture argument.
struct Unformed {
    const char* name;
    void (*add)(UnformedPMI&);
    std::vector<std::string> warnings;
    /// What the file must not hold, and what must still be there.
    Entity absent;
    // Keeps a row from passing for the wrong reason: a file that had lost all its PMI would lack
    // the absent entity too.
    Entity kept;
    Stream stream = Stream::kWhole;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. It prints the name where the bytes of the row would otherwise be dumped.
void PrintTo(const Unformed& row, std::ostream* out) {
    *out << row.name;
}

std::size_t CountOf(const StepFile& file, const Entity& entity) {
    return entity.name ? file.AllNamed(entity.type, entity.name).size() : file.Count(entity.type);
}

/// Turns the z axis onto the x axis, so that the two are parallel.
const Matrix3d kFlattened = Matrix3d::FromAxes({1, 2, 3}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1});

// The lambdas of the rows are no members of the fixture, so they can't reach its protected helpers
// of the same name.
Measure Mm(double value) {
    return {value, UnitTypeEnum::kMillimetre};
}

Measure Degrees(double value) {
    return {value, UnitTypeEnum::kDegree};
}

// A unit that is known but neither a length nor an angle, so it is the kind of unit that gets
// refused and not a missing one.
const Measure kKilograms{1, UnitTypeEnum::kKilogram};

/// The warnings for shape aspects whose geometry lies in no representation, in the order of the aspects.
std::vector<std::string> UnlinkedAspects(std::initializer_list<const char*> ids) {
    // The order of the ids counts, as the test compares the warnings in sequence. The fixture adds
    // "top" and "hole" first and then the datum features on the bottom, front, left and back,
    // which get the same warning.
    std::vector<std::string> warnings;
    for (const char* id : ids) {
        warnings.push_back(std::string("Shape aspect (") + id +
                           ") refers to geometry that lies in no representation; its link to the geometry was not "
                           "exported");
    }
    return warnings;
}

class UnformedPMI : public TolerancedPlate, public testing::WithParamInterface<Unformed> {
public:
    // A public way to the protected Add of the fixture. Rows call setters such as SetOrientation
    // on the result, so they rely on the reference being to the object that is exported, not to a
    // copy.
    template <class Object>
    Object& Put(Object object) {
        return Add(std::move(object));
    }

    host::pmi::PathWithSubEntId Face(const char* id) { return host::Target(body, id); }

    // Everything but the zone passed in is meant to be sound, so that the expected warning can
    // only concern the projection. The rows then look for the TOLERANCE_ZONE that remains without
    // it.
    PositionTolerance& PutProjected(const ProjectedToleranceZone& zone) {
        auto& tolerance = Put(Projected(PositionTolerance("t", "hole", Mm(0.2), {"A"}), zone));
        tolerance.SetToleranceZoneForm(ZoneForm::kWithinCylinder);
        return tolerance;
    }

    Exported Write() {
        if (GetParam().stream == Stream::kWhole) return Export(model, Ap242WithPMI());
        // Has the id and name of the real part but lists no body, so the body given after it
        // belongs to no part. Because the id is the same, ending the real part's id closes this
        // one.
        host::Part unlisting;
        unlisting.id = part.id;
        unlisting.name = part.name;
        const auto calls = [&](host::Handover& stream) {
            stream.Give(unlisting);
            stream.Give(body);
            stream.End(part.id);
        };
        // ExportByHand takes its input for faulty by default. This file must still be sound, so it
        // goes where the files are held against the schemas in full.
        return ExportByHand(model, calls, Ap242WithPMI(), Input::kSound);
    }
};

TEST_P(UnformedPMI, IsLeftOutWithAWarning) {
    const Unformed& row = GetParam();
    row.add(*this);
    const Exported out = Write();

    std::vector<std::string> warnings = row.warnings;
    if (row.stream == Stream::kBodyUnlisted) {
        // The unlisted body draws a warning of its own, after those of its aspects. It can't stand
        // in the table, because the id of the body exists only once the fixture does.
        warnings.push_back("B-rep body (" + body.id.Str() + ") is placed in no component; it was left out");
    }
    // Compares number, order and text, so an extra warning fails the row just as a missing one
    // does.
    EXPECT_THAT(out.warnings, ElementsAreArray(warnings));
    EXPECT_EQ(CountOf(out.file, row.absent), 0U) << row.absent.type;
    EXPECT_GT(CountOf(out.file, row.kept), 0U) << row.kept.type;
}

// The names become parts of test names, so they must be unique and hold only letters, digits and
// underscores.
const Unformed kRows[] = {
    {"APlusMinusToleranceWithNeitherBoundsNorAClass",
     [](UnformedPMI& plate) {
         plate.Put(DimensionalSize("size", "hole", {Mm(8), PlusMinusTolerance()}));
     },
     {"Plus/minus tolerance of dimension (size) has neither bounds nor a complete tolerance class!"},
     {"PLUS_MINUS_TOLERANCE"},
     {"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}},
    {"APlusMinusToleranceWithHalfAFit",
     [](UnformedPMI& plate) {
         // Each pair gives only one half of a fit. The halves must not be joined across the pairs,
         // and the warning is the one for a tolerance with nothing in it.
         const PlusMinusTolerance halves(LimitsAndFits({"H", ""}, {"", "6"}));
         plate.Put(DimensionalSize("size", "hole", {Mm(8), halves}));
     },
     {"Plus/minus tolerance of dimension (size) has neither bounds nor a complete tolerance class!"},
     {"PLUS_MINUS_TOLERANCE"},
     {"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}},
    {"APlusMinusToleranceWhoseBoundsAreNoLengths",
     [](UnformedPMI& plate) {
         // One bound, -1 mm, is sound, yet neither may be written: a single bad unit costs the
         // dimension both bounds, but not its nominal value.
         plate.Put(DimensionalLocation("location", "top", "hole", {Mm(8), PlusMinusTolerance(Mm(-1), kKilograms)}));
     },
     {"Length or angle unit is expected for PlusMinusTolerance::Bounds in dimension (location)!"},
     {"TOLERANCE_VALUE"},
     {"DIMENSIONAL_CHARACTERISTIC_REPRESENTATION"}},
    {"AnAngularSizeWithoutItsRelator",
     [](UnformedPMI& plate) {
         // The cast gives a relator that the exporter is to treat as unknown. The whole dimension
         // goes, not just its relator, while the aspect that it measures stays.
         plate.Put(AngularSize("angle", "hole", Degrees(90), static_cast<AngleRelatorTypeEnum>(3)));
     },
     {"Known angle relator must be specified in order to export angular dimension (angle)!"},
     {"ANGULAR_SIZE"},
     {"SHAPE_ASPECT", "hole"}},
    {"AnAngularLocationWithoutItsRelator",
     [](UnformedPMI& plate) {
         plate.Put(AngularLocation("angle", "top", "hole", Degrees(90), static_cast<AngleRelatorTypeEnum>(3)));
     },
     {"Known angle relator must be specified in order to export angular dimension (angle)!"},
     {"ANGULAR_LOCATION"},
     {"SHAPE_ASPECT", "hole"}},
    {"ALocationWhoseOrientationIsFlat",
     [](UnformedPMI& plate) {
         plate.Put(DimensionalLocation("location", "top", "hole", Mm(8))).SetOrientation(kFlattened);
     },
     {"Orientation of dimensional location (location) is degenerate and is not exported!"},
     {"AXIS2_PLACEMENT_3D", "orientation"},
     {"DIMENSIONAL_LOCATION"}},
    {"ACommonDatumOfOneDatumThatIsExported",
     [](UnformedPMI& plate) {
         // The fixture has no datum with the id "none", so one of two references leads nowhere.
         // "A" must then appear as a plain compartment, without the elements that make up a common
         // datum.
         plate.Put(PositionTolerance("t", "hole", Mm(0.2)))
             .AddReference(DatumReferenceMultiple({DatumReferenceSingle("A"), DatumReferenceSingle("none")}));
     },
     {"Common datum of geometric tolerance (t) has only one datum that is exported; it is referenced alone!"},
     {"DATUM_REFERENCE_ELEMENT"},
     {"DATUM_REFERENCE_COMPARTMENT"}},
    {"AProjectedZoneWithoutALength",
     [](UnformedPMI& plate) { plate.PutProjected(ProjectedToleranceZone("top")); },
     {"Projected length of geometric tolerance with projected tolerance zone (t) is not provided!"},
     {"PROJECTED_ZONE_DEFINITION"},
     {"TOLERANCE_ZONE"}},
    {"AProjectedZoneWhoseLengthIsNoLength",
     [](UnformedPMI& plate) { plate.PutProjected(ProjectedToleranceZone("top", Degrees(1))); },
     {"Length unit is expected for ProjectedToleranceZone::ProjectedLength in geometric tolerance (t)!"},
     {"PROJECTED_ZONE_DEFINITION"},
     {"TOLERANCE_ZONE"}},
    {"ARectangularAreaUnitWithOneSide",
     [](UnformedPMI& plate) {
         // 5 mm is a length and 1 degree is not, so two warnings follow in this order: one for the
         // second size, then one for the rectangle left with a single side.
         plate.Put(FlatnessTolerance("t", "top", Mm(0.1))).SetAreaUnit(Area::kRectangular, Mm(5), Degrees(1));
     },
     {"Length unit is expected for GeometricTolerance::AreaUnit (secondUnitSize) in geometric tolerance (t)!",
      "Both length units have to be specified for rectangular area unit in geometric tolerance (t)"},
     {"GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT"},
     {"FLATNESS_TOLERANCE"}},
    {"AMaximumUpperToleranceWithoutModifiers",
     [](UnformedPMI& plate) { plate.Put(FlatnessTolerance("t", "top", Mm(0.1))).SetMaxUpper(Mm(0.3)); },
     {"Maximum upper tolerance of geometric tolerance (t) needs a maximum or least material requirement and is not "
      "exported!"},
     {"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"},
     {"FLATNESS_TOLERANCE"}},
    {"AMaximumUpperToleranceWithoutAMaterialRequirement",
     [](UnformedPMI& plate) {
         // Has modifiers, so the exporter must look at their kind and not just at their presence.
         // Free state is no material requirement, so the maximum is dropped, but the modifier
         // itself must still be written. The cast value draws no warning of its own.
         auto& tolerance = plate.Put(FlatnessTolerance("t", "top", Mm(0.1)));
         tolerance.AddModifier(Modifier::kFreeState);
         tolerance.AddModifier(static_cast<Modifier>(99));
         tolerance.SetMaxUpper(Mm(0.3));
     },
     {"Maximum upper tolerance of geometric tolerance (t) needs a maximum or least material requirement and is not "
      "exported!"},
     {"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE"},
     {"GEOMETRIC_TOLERANCE_WITH_MODIFIERS"}},
    {"AToleranceOfANote",
     [](UnformedPMI& plate) {
         // The target of the tolerance does exist under its id, so it is refused for its kind and
         // not for being absent. The note must come through unharmed.
         plate.Put(SimpleNote("note", "top", u"text"));
         plate.Put(FlatnessTolerance("t", "note", Mm(0.1)));
     },
     {"Toleranced target of geometric tolerance (t) must be a shape aspect or a dimension!"},
     {"FLATNESS_TOLERANCE"},
     {"DESCRIPTIVE_REPRESENTATION_ITEM"}},
    {"AParallelOffsetThatIsNoLength",
     [](UnformedPMI& plate) { plate.Put(ParallelOffset("offset", "top", kKilograms)); },
     {"Length or angle unit is expected for ParallelOffset::Offset in shape aspect (offset)!"},
     {"PARALLEL_OFFSET"},
     {"SHAPE_ASPECT", "top"}},
    {"ADatumTargetWhoseOrientationIsFlat",
     [](UnformedPMI& plate) {
         plate.Put(DatumTarget("target", "1", TargetType::kPoint, {plate.Face("top")})).SetOrientation(kFlattened);
         // Refers to the target by its id and draws no warning: only the parameters of the target
         // are given up, not the target.
         plate.Put(Datum("E", "E", "", {"target"}));
     },
     {"Orientation of datum target (target) is degenerate; its parameters are not exported!"},
     {"SHAPE_REPRESENTATION_WITH_PARAMETERS"},
     {"DATUM_TARGET", "target"}},
    {"AShapeAspectWhoseGeometryLiesInNoRepresentation",
     [](UnformedPMI&) {},
     UnlinkedAspects({"top", "hole", "bottom", "front", "left", "back"}),
     {"GEOMETRIC_ITEM_SPECIFIC_USAGE"},
     {"SHAPE_ASPECT", "top"},
     Stream::kBodyUnlisted},
};

// Without this name generator GoogleTest would number the rows, and a failure would not tell which
// one it was.
INSTANTIATE_TEST_SUITE_P(Rows, UnformedPMI, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace support
