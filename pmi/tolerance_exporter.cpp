/*
 * Turns one geometric tolerance into a STEP entity along with its measures, datum system, zone and
 * link to a parent tolerance. Export first checks what would rule the tolerance out, which also
 * exports its datums, then exports the toleranced target and gathers the optional pieces in a
 * Parts value. The flags of the tolerance's kind and of the pieces present together choose the
 * entity that is made. The zone and the parent relationship come last because they refer to that
 * entity. An unusable optional value mostly costs a warning and its own piece, not the whole
 * tolerance.
 */
#include "pmi/tolerance_exporter.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "corvane/pmi_tolerances.h"
#include "exporter/constructors.h"
#include "exporter/optional_value.h"
#include "step/tolerances.h"

namespace corvane {
namespace {

using ModifierType = pmi::GeometricTolerance::GeometricToleranceModifierTypeEnum;
using ZoneForm = pmi::GeometricTolerance::ToleranceZoneFormTypeEnum;
using AreaUnitType = pmi::GeometricTolerance::AreaUnitTypeEnum;

// These texts are posted through ReportPMIWarning together with the tolerance concerned. The ones
// about units and signs are handed to IsLength, IsPositive or CreateLength, so that one check
// serves several attributes and still names the right one.
constexpr std::string_view kMaxUpperIsNoLength =
    "Length unit is expected for GeometricTolerance::MaxUpper in geometric tolerance (%PMIID%)!";
constexpr std::string_view kUnitSizeIsNoLength =
    "Length unit is expected for GeometricTolerance::LengthUnit in geometric tolerance (%PMIID%)!";
constexpr std::string_view kFirstSizeIsNoLength =
    "Length unit is expected for GeometricTolerance::AreaUnit (firstUnitSize) in geometric tolerance (%PMIID%)!";
constexpr std::string_view kSecondSizeIsNoLength =
    "Length unit is expected for GeometricTolerance::AreaUnit (secondUnitSize) in geometric tolerance (%PMIID%)!";
constexpr std::string_view kRectangleLacksSize =
    "Both length units have to be specified for rectangular area unit in geometric tolerance (%PMIID%)";
constexpr std::string_view kDisplacementIsNoLength =
    "Length unit is expected for GeometricTolerance::Displacement in geometric tolerance (%PMIID%)!";
constexpr std::string_view kProjectionLacksZone =
    "Tolerance zone form must be specified in order to export geometric tolerance with projected tolerance zone "
    "(%PMIID%)!";
constexpr std::string_view kProjectionIsNoLength =
    "Length unit is expected for ProjectedToleranceZone::ProjectedLength in geometric tolerance (%PMIID%)!";
constexpr std::string_view kProjectionLacksLength =
    "Projected length of geometric tolerance with projected tolerance zone (%PMIID%) is not provided!";
constexpr std::string_view kMaxUpperLacksMaterialCondition =
    "Maximum upper tolerance of geometric tolerance (%PMIID%) needs a maximum or least material requirement and is "
    "not exported!";
constexpr std::string_view kMagnitudeIsNegative =
    "Magnitude of geometric tolerance (%PMIID%) is negative or no number and is not exported!";
constexpr std::string_view kMaxUpperIsNotAboveMagnitude =
    "Maximum upper tolerance of geometric tolerance (%PMIID%) is not above its magnitude in the same unit and is not "
    "exported!";
constexpr std::string_view kUnitSizeIsNotPositive =
    "Unit size of geometric tolerance (%PMIID%) is not above zero and is not exported!";
constexpr std::string_view kProjectionIsNotPositive =
    "Projected length of geometric tolerance with projected tolerance zone (%PMIID%) is not above zero and is not "
    "exported!";
constexpr std::string_view kTargetIsNoFeature =
    "Toleranced target of geometric tolerance (%PMIID%) must be a shape aspect or a dimension!";

// Has the signature of Kind::matches, so an instance of it can stand in the constant table below
// as a plain function pointer.
template <class Class>
bool IsOf(const pmi::GeometricTolerance& tolerance) {
    return dynamic_cast<const Class*>(&tolerance) != nullptr;
}

struct Kind {
    bool (*matches)(const pmi::GeometricTolerance&);
    /// With `kTolWithDatumReference` for a kind that means nothing without a datum.
    unsigned flags;
};

// The first matching row decides. Rows without the datum flag, such as position and the profiles,
// are for kinds that may be written with or without datums. When such a tolerance has a datum
// system, Parts::Flags adds the same flag.
constexpr Kind kKinds[] = {
    {IsOf<pmi::FlatnessTolerance>, kTolFlatness},
    {IsOf<pmi::RoundnessTolerance>, kTolRoundness},
    {IsOf<pmi::StraightnessTolerance>, kTolStraightness},
    {IsOf<pmi::CylindricityTolerance>, kTolCylindricity},
    {IsOf<pmi::AngularityTolerance>, kTolAngularity | kTolWithDatumReference},
    {IsOf<pmi::CoaxialityTolerance>, kTolCoaxiality | kTolWithDatumReference},
    {IsOf<pmi::ParallelismTolerance>, kTolParallelism | kTolWithDatumReference},
    {IsOf<pmi::SurfaceProfileTolerance>, kTolSurfaceProfile},
    {IsOf<pmi::PerpendicularityTolerance>, kTolPerpendicularity | kTolWithDatumReference},
    {IsOf<pmi::PositionTolerance>, kTolPosition},
    {IsOf<pmi::LineProfileTolerance>, kTolLineProfile},
    {IsOf<pmi::CircularRunoutTolerance>, kTolCircularRunout | kTolWithDatumReference},
    {IsOf<pmi::ConcentricityTolerance>, kTolConcentricity | kTolWithDatumReference},
    {IsOf<pmi::SymmetryTolerance>, kTolSymmetry | kTolWithDatumReference},
    {IsOf<pmi::TotalRunoutTolerance>, kTolTotalRunout | kTolWithDatumReference},
};

/// 0 for a tolerance of no known kind.
unsigned KindFlags(const pmi::GeometricTolerance& tolerance) {
    for (const Kind& kind : kKinds) {
        if (kind.matches(tolerance)) return kind.flags;
    }
    return 0;
}

// A tolerance of no known kind has flags 0 and so answers false here. CanExport turns it away by a
// test of its own.
bool RequiresDatum(const pmi::GeometricTolerance& tolerance) {
    return (KindFlags(tolerance) & kTolWithDatumReference) != 0;
}

std::optional<stp_geometric_tolerance_modifier> ToSTEPGeometricToleranceModifier(ModifierType type) {
    using enum pmi::GeometricTolerance::GeometricToleranceModifierTypeEnum;
    using enum stp_geometric_tolerance_modifier;
    switch (type) {
        case kAnyCrossSection: return any_cross_section;
        case kCommonZone: return common_zone;
        case kEachRadialElement: return each_radial_element;
        case kFreeState: return free_state;
        case kLeastMaterialRequirement: return least_material_requirement;
        case kLineElement: return line_element;
        case kMajorDiameter: return major_diameter;
        case kMaximumMaterialRequirement: return maximum_material_requirement;
        case kMinorDiameter: return minor_diameter;
        case kNotConvex: return not_convex;
        case kPitchDiameter: return pitch_diameter;
        case kReciprocityRequirement: return reciprocity_requirement;
        case kSeparateRequirement: return separate_requirement;
        case kStatisticalTolerance: return statistical_tolerance;
        case kTangentPlane: return tangent_plane;
    }
    // Reached for a value that is none of the enumerators above. ModifiersOf drops it and keeps
    // the rest.
    return std::nullopt;
}

stp_area_unit_type ToSTEPAreaUnitType(AreaUnitType type) {
    if (type == AreaUnitType::kRectangular) return stp_area_unit_type::rectangular;
    // Whatever is neither rectangular nor square is written as circular.
    return type == AreaUnitType::kSquare ? stp_area_unit_type::square : stp_area_unit_type::circular;
}

std::string_view ToleranceZoneFormName(ZoneForm form) {
    using enum pmi::GeometricTolerance::ToleranceZoneFormTypeEnum;
    switch (form) {
        case kCylindricalOrCircular: return "cylindrical or circular";
        case kSpherical: return "spherical";
        case kWithinCircle: return "within a circle";
        case kBetweenTwoConcentricCircles: return "between two concentric circles";
        case kBetweenTwoEquidistantCurves: return "between two equidistant curves";
        case kWithinCylinder: return "within a cylinder";
        case kBetweenTwoCoaxialCylinders: return "between two coaxial cylinders";
        case kBetweenTwoEquidistantSurfaces: return "between two equidistant surfaces";
        case kNonUniform: return "non uniform";
        // An unknown form still has a name, so it yields a zone like the others, and a projected
        // zone can be attached to it.
        case kUnknown: return "unknown";
    }
    return "";
}

/// Those that the schema has no word for are left out.
std::vector<stp_geometric_tolerance_modifier> ModifiersOf(const pmi::GeometricTolerance& tolerance) {
    std::vector<stp_geometric_tolerance_modifier> modifiers;
    for (std::size_t i = 0; i < tolerance.CountModifiers(); ++i) {
        if (const auto word = ToSTEPGeometricToleranceModifier(tolerance.ModifierAt(i))) modifiers.push_back(*word);
    }
    return modifiers;
}

/// A tolerance on a size applies to the feature that has the size.
stp_geometric_tolerance_target ToleranceTarget(RoseObject entity) {
    // The order matters: a size is replaced by its feature before the general cast gets a chance
    // to take the size itself as the target. Whatever fits none of the three gives null, which
    // Export reports.
    if (const auto aspect = As<stp_shape_aspect>(entity)) return aspect;
    if (const auto size = As<stp_dimensional_size>(entity)) return size.applies_to();
    return As<stp_geometric_tolerance_target>(entity);
}

}  // namespace

/// What goes into the entity. Whatever is null or empty is a part that the tolerance doesn't have.
struct STEPGeometricToleranceExporter::Parts {
    stp_length_measure_with_unit magnitude;
    stp_geometric_tolerance_target target;
    stp_length_measure_with_unit maximum;
    stp_length_measure_with_unit unitSize;
    stp_length_measure_with_unit secondUnitSize;
    /// Given when the unit is an area.
    std::optional<stp_area_unit_type> areaType;
    stp_length_measure_with_unit displacement;
    std::vector<stp_geometric_tolerance_modifier> modifiers;
    stp_datum_system datumSystem;

    // Has to agree with what MakeTolerance puts into the entity, since a piece without its flag is
    // passed over there. A square unit of 5 mm gives the area flag alone, and a plain unit length
    // of 5 mm gives the other unit flag. The second unit size has no flag because it occurs only
    // along with an area type.
    unsigned Flags() const {
        unsigned flags = 0;
        if (unitSize) flags |= areaType ? kTolWithDefinedAreaUnit : kTolWithDefinedUnit;
        if (!modifiers.empty()) flags |= kTolWithModifiers;
        if (displacement) flags |= kTolUnequallyDisposed;
        if (maximum) flags |= kTolWithMaximumTolerance;
        if (datumSystem) flags |= kTolWithDatumReference;
        return flags;
    }
};

RoseObject STEPGeometricToleranceExporter::Export() {
    // Must run before CreateParts, because the datums that the datum system looks for are exported
    // on the way.
    if (!CanExport()) return nullptr;
    const RoseObject target = manager.ExportPMIObject(tolerance.TolerancedId().Id());
    if (!target) return nullptr;
    // Tested before any measure is created, so a target of the wrong sort leaves no measures of
    // this tolerance behind.
    if (!ToleranceTarget(target)) {
        manager.ReportPMIWarning(kTargetIsNoFeature, tolerance);
        return nullptr;
    }
    const Parts parts = CreateParts(target);
    // CanExport has counted datums that resolve, but the datum system itself can still come back
    // null. A kind that needs a datum but whose object carries no datum references also gets past
    // CanExport and ends here.
    if (!parts.datumSystem && RequiresDatum(tolerance)) return nullptr;
    const stp_geometric_tolerance entity = MakeTolerance(KindFlags(tolerance), parts);
    if (!entity) return nullptr;

    // The zone and the relationship both point at the finished entity. Neither reports back, so
    // the tolerance is returned even if one of them could not be made.
    ExportZone(entity);
    RelateToParent(entity);
    manager.AddIdAttribute(entity, tolerance.Id());
    return entity;
}

bool STEPGeometricToleranceExporter::CanExport() const {
    // Known before any part is made, so that a tolerance of no known kind leaves nothing behind.
    if (KindFlags(tolerance) == 0) return false;
    const auto magnitude = Specified(tolerance, &pmi::GeometricTolerance::Magnitude);
    // A magnitude in another unit category rules out the whole tolerance, unlike a negative one,
    // which is only left out later. A tolerance without a magnitude passes.
    if (magnitude && MeasureUnitCategory(magnitude->Unit()) != UnitCategory::kLength) return false;
    const auto* withDatums = dynamic_cast<const pmi::GeometricToleranceWithDatumReference*>(&tolerance);
    // The count stands before RequiresDatum on purpose: counting exports the datums, and a
    // position tolerance needs that too, although it may do without them. With the operands
    // swapped, its datums would not be exported here.
    return !withDatums || CountResolvedDatumReferences(*withDatums) > 0 || !RequiresDatum(tolerance);
}

// The loop doesn't stop at the first hit, since each reference up to the limit must have its
// datums exported. With three references of which one fails to resolve, the answer is 2.
// References beyond kMaxDatumReferences are neither exported nor counted.
std::size_t STEPGeometricToleranceExporter::CountResolvedDatumReferences(
    const pmi::GeometricToleranceWithDatumReference& withDatums) const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < std::min(withDatums.CountReferences(), kMaxDatumReferences); ++i) {
        if (ExportDatums(withDatums.ReferenceAt(i))) ++count;
    }
    return count;
}

// Calls itself for the members of a common datum. A null reference, or one of another class,
// matches neither cast and answers false.
bool STEPGeometricToleranceExporter::ExportDatums(const pmi::DatumReferenceBase* reference) const {
    if (const auto* single = dynamic_cast<const pmi::DatumReferenceSingle*>(reference)) {
        return manager.ExportPMIObject(single->ReferencedDatumId()) != nullptr;
    }
    bool resolved = false;
    if (const auto* common = dynamic_cast<const pmi::DatumReferenceMultiple*>(reference)) {
        // The compound assignment evaluates its right side each time, where a short-circuiting
        // test would stop at the first datum found. For a common datum of A and B, B is exported
        // even after A has succeeded, and one of them is enough for true.
        for (std::size_t i = 0; i < common->CountReferences(); ++i) resolved |= ExportDatums(common->ReferenceAt(i));
    }
    return resolved;
}

STEPGeometricToleranceExporter::Parts STEPGeometricToleranceExporter::CreateParts(RoseObject target) const {
    Parts parts;
    // CanExport has seen to it that the magnitude is a length.
    const auto magnitude = Specified(tolerance, &pmi::GeometricTolerance::Magnitude);
    // Written as a negated comparison so that a value that is not a number is caught as well. Zero
    // is accepted. A rejected magnitude stays null in the parts and the tolerance goes on without
    // it.
    if (magnitude && !(magnitude->NominalValue() >= 0)) {
        manager.ReportPMIWarning(kMagnitudeIsNegative, tolerance);
    } else {
        parts.magnitude = CreateLength(magnitude, {});
    }
    parts.target = ToleranceTarget(target);
    parts.modifiers = ModifiersOf(tolerance);
    // The modifiers have to be gathered first, because the maximum depends on them. The magnitude
    // is passed on only if it was really created, so a maximum is never compared with a value that
    // is not written.
    parts.maximum = CreateMaximum(parts.modifiers, parts.magnitude ? magnitude : std::nullopt);
    // Both branches fill the same unit size, so a length unit takes precedence over an area unit.
    // That holds even for a length unit that is rejected: the area unit is then not consulted.
    if (const auto size = Specified(tolerance, &pmi::GeometricTolerance::LengthUnit)) {
        if (IsLength(*size, kUnitSizeIsNoLength) && IsPositive(*size, kUnitSizeIsNotPositive)) {
            parts.unitSize = CreateLength(size, {});
        }
    } else {
        CreateAreaUnit(parts);
    }
    // The sign is not tested here, so a negative or zero displacement is passed on. Only one that
    // is not a length brings the warning.
    parts.displacement =
        CreateLength(Specified(tolerance, &pmi::GeometricTolerance::Displacement), kDisplacementIsNoLength);
    if (const auto* withDatums = dynamic_cast<const pmi::GeometricToleranceWithDatumReference*>(&tolerance)) {
        // Finds the datums that CanExport has already exported.
        parts.datumSystem = manager.ExportDatumSystem(*withDatums);
    }
    return parts;
}

// Three tests come before the length is created: the unit category, the material condition and the
// comparison with the magnitude. With a maximum material modifier and a magnitude of 0.1 mm, a
// maximum of 0.3 mm is written and one of 0.1 mm is refused, since it must be strictly greater.
// Without a magnitude the third test is skipped.
stp_length_measure_with_unit STEPGeometricToleranceExporter::CreateMaximum(
    const std::vector<stp_geometric_tolerance_modifier>& modifiers,
    const std::optional<pmi::Measure>& magnitude) const {
    const auto maximum = Specified(tolerance, &pmi::GeometricTolerance::MaxUpper);
    if (!maximum || !IsLength(*maximum, kMaxUpperIsNoLength)) return nullptr;
    // The maximum bounds a tolerance that grows with the departure from a material condition, so it needs one.
    const auto isMaterialCondition = [](stp_geometric_tolerance_modifier modifier) {
        return modifier == stp_geometric_tolerance_modifier::maximum_material_requirement ||
               modifier == stp_geometric_tolerance_modifier::least_material_requirement;
    };
    if (std::none_of(modifiers.begin(), modifiers.end(), isMaterialCondition)) {
        manager.ReportPMIWarning(kMaxUpperLacksMaterialCondition, tolerance);
        return nullptr;
    }
    // The tolerance grows from its magnitude up to the maximum, which the two must share a unit to say.
    if (magnitude && (magnitude->Unit() != maximum->Unit() || !(maximum->NominalValue() > magnitude->NominalValue()))) {
        // Units are compared and not converted, so 0.1 mm with a maximum of 0.03 cm ends here
        // although 0.03 cm is the larger length. The negated comparison also brings a maximum that
        // is not a number here.
        manager.ReportPMIWarning(kMaxUpperIsNotAboveMagnitude, tolerance);
        return nullptr;
    }
    // No warning text is needed, because IsLength has already accepted the unit.
    return CreateLength(maximum, {});
}

// Leaves the parts untouched unless the area unit is usable, so that the tolerance is then written
// as one without a unit.
void STEPGeometricToleranceExporter::CreateAreaUnit(Parts& parts) const {
    AreaUnitType type{};
    pmi::Measure first;
    pmi::Measure second;
    if (!IsSpecified(tolerance.AreaUnit(type, first, second))) return;
    const bool rectangular = type == AreaUnitType::kRectangular;
    // Both sides are tested before either result is used, so a rectangle with two wrong units gets
    // a warning for each side and then the one about the rectangle. For a square or a circle the
    // second measure is ignored, whatever its unit.
    const bool firstIsLength = IsLength(first, kFirstSizeIsNoLength);
    const bool secondIsLength = !rectangular || IsLength(second, kSecondSizeIsNoLength);
    if (rectangular && (!firstIsLength || !secondIsLength)) {
        // A rectangle needs both of its sides, so the tolerance is written without an area unit.
        manager.ReportPMIWarning(kRectangleLacksSize, tolerance);
        return;
    }
    if (!firstIsLength || !IsPositive(first, kUnitSizeIsNotPositive)) return;
    // Set together with the size, since Parts::Flags consults the area type only when there is a
    // unit size. A 10 mm by 5 mm rectangle fills both sizes, and a 10 mm square fills just the
    // first.
    parts.areaType = ToSTEPAreaUnitType(type);
    parts.unitSize = CreateLength(first, {});
    if (rectangular) parts.secondUnitSize = CreateLength(second, {});
}

bool STEPGeometricToleranceExporter::IsLength(const pmi::Measure& measure, std::string_view warning) const {
    if (MeasureUnitCategory(measure.Unit()) == UnitCategory::kLength) return true;
    manager.ReportPMIWarning(warning, tolerance);
    return false;
}

bool STEPGeometricToleranceExporter::IsPositive(const pmi::Measure& measure, std::string_view warning) const {
    // Zero fails, and so does a value that is not a number, because a comparison with it is false.
    if (measure.NominalValue() > 0) return true;
    manager.ReportPMIWarning(warning, tolerance);
    return false;
}

stp_length_measure_with_unit STEPGeometricToleranceExporter::CreateLength(const std::optional<pmi::Measure>& measure,
                                                                          std::string_view warning) const {
    // The unit is checked further down with the given warning. Callers that have checked it
    // themselves pass an empty text.
    return measure ? CreateToleranceLength(*measure, tolerance, warning) : nullptr;
}

// The flags decide at creation which optional attributes the entity has, and they can't be added
// afterwards through the setters below. Both sets of flags are therefore combined first. For a
// flatness tolerance with modifiers this is kTolFlatness together with kTolWithModifiers.
stp_geometric_tolerance STEPGeometricToleranceExporter::MakeTolerance(unsigned kindFlags, const Parts& parts) const {
    const stp_geometric_tolerance entity = stix_tol_make(RoseInterface::design(), kindFlags | parts.Flags());
    if (!entity) return nullptr;
    entity.name(tolerance.Name().ToUTF8())
        .description(tolerance.Description().ToUTF8())
        .magnitude(parts.magnitude)
        .toleranced_shape_aspect(parts.target);
    // A setter passes over a part that the flags did not ask for.
    stix_tol_put_unit_size(entity, parts.unitSize);
    stix_tol_put_second_unit_size(entity, parts.secondUnitSize);
    // The only piece that is tested here, because the optional has to hold a value before it can
    // be dereferenced.
    if (parts.areaType) stix_tol_put_area_type(entity, *parts.areaType);
    stix_tol_put_modifiers(entity, parts.modifiers);
    stix_tol_put_maximum_upper_tolerance(entity, parts.maximum);
    stix_tol_put_displacement(entity, parts.displacement);
    stix_tol_put_datum_set(entity, {parts.datumSystem});
    return entity;
}

// The zone depends on the form alone and is made for any tolerance that specifies one. A projected
// tolerance also needs a zone to attach its definition to. If that definition can't be made, the
// plain zone stays.
void STEPGeometricToleranceExporter::ExportZone(stp_geometric_tolerance entity) const {
    const auto form = Specified(tolerance, &pmi::GeometricTolerance::ToleranceZoneForm);
    const stp_tolerance_zone zone = form ? MakeToleranceZone(entity, *form) : nullptr;
    const auto* projection = dynamic_cast<const pmi::ProjectedToleranceZone*>(&tolerance);
    if (!projection) return;
    if (!zone) {
        manager.ReportPMIWarning(kProjectionLacksZone, tolerance);
    } else if (const auto definition = MakeProjectedZone(*projection)) {
        definition.zone(zone);
    }
}

stp_tolerance_zone STEPGeometricToleranceExporter::MakeToleranceZone(stp_geometric_tolerance entity,
                                                                     ZoneForm form) const {
    const auto zoneForm = Create<stp_tolerance_zone_form>().name(ToleranceZoneFormName(form));
    // The zone refers to the tolerance and not the other way round, which is why the entity must
    // exist before this call.
    return CreateShapeAspect<stp_tolerance_zone>(tolerance, false, "", "").defining_tolerance({entity}).form(zoneForm);
}

stp_projected_zone_definition STEPGeometricToleranceExporter::MakeProjectedZone(
    const pmi::ProjectedToleranceZone& projection) const {
    // Asking the manager for the origin exports it if need be. An origin that is no shape aspect
    // ends the projection without a warning from here.
    const auto origin = As<stp_shape_aspect>(manager.ExportPMIObject(projection.ProjectionOriginId()));
    if (!origin) return nullptr;
    // The projected length is mandatory, so a projection without one is left out as one without an origin.
    const auto length = Specified(projection, &pmi::ProjectedToleranceZone::ProjectedLength);
    if (!length) {
        manager.ReportPMIWarning(kProjectionLacksLength, tolerance);
        return nullptr;
    }
    // The test stops at the first failure, so a length in the wrong unit brings one warning and
    // its value is not judged.
    if (!IsLength(*length, kProjectionIsNoLength) || !IsPositive(*length, kProjectionIsNotPositive)) return nullptr;
    return Create<stp_projected_zone_definition>().projection_end(origin).projected_length(CreateLength(length, {}));
}

void STEPGeometricToleranceExporter::RelateToParent(stp_geometric_tolerance entity) const {
    const auto parentId = Specified(tolerance, &pmi::GeometricTolerance::ParentToleranceId);
    if (!parentId) return;
    // The cast discards an id that is not found or that belongs to something other than a
    // tolerance.
    const auto* parent = dynamic_cast<const pmi::GeometricTolerance*>(manager.Cache().PMIObject(*parentId));
    if (!parent) return;
    // The parent goes through the manager as well, so the link doesn't depend on which of the two
    // is listed first. It is exported even if the comparison that follows then refuses the link.
    const auto parentEntity = As<stp_geometric_tolerance>(manager.ExportPMIObject(parent->Id()));
    if (!parentEntity || parent->TolerancedId() != tolerance.TolerancedId() || parent->Kind() != tolerance.Kind())
        return;
    const auto relationship = Create<stp_geometric_tolerance_relationship>().name("composite").description("");
    // The parent is the first end and this tolerance the second. Swapping them would turn the
    // composite upside down.
    SetGeometricToleranceRelationshipEnds(relationship, parentEntity, entity);
}

}  // namespace corvane
