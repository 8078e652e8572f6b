/*
 * Turns a set of flags into one geometric tolerance instance and fills the optional parts of such
 * an instance. A table pairs each flag with an entity; creation gathers the entities that the
 * flags ask for into one lineage and has the design create a single instance of it. The setters
 * view that instance as the entity that owns the attribute and write only if the cast succeeds, so
 * a part must be asked for at creation before its setter can have an effect.
 */
#include "step/tolerances.h"

#include <bit>

namespace {

namespace entity = rose::entity;

struct FlaggedEntity {
    StixTolFlag flag;
    entity::Id entity;
};

// `stix_tol_make` sees a flag only through its row here: a flag without a row would be ignored
// silently.
constexpr FlaggedEntity kEntities[] = {
    {kTolCylindricity, entity::cylindricity_tolerance},
    {kTolFlatness, entity::flatness_tolerance},
    {kTolLineProfile, entity::line_profile_tolerance},
    {kTolPosition, entity::position_tolerance},
    {kTolRoundness, entity::roundness_tolerance},
    {kTolStraightness, entity::straightness_tolerance},
    {kTolSurfaceProfile, entity::surface_profile_tolerance},
    {kTolAngularity, entity::angularity_tolerance},
    {kTolCircularRunout, entity::circular_runout_tolerance},
    {kTolCoaxiality, entity::coaxiality_tolerance},
    {kTolConcentricity, entity::concentricity_tolerance},
    {kTolParallelism, entity::parallelism_tolerance},
    {kTolPerpendicularity, entity::perpendicularity_tolerance},
    {kTolSymmetry, entity::symmetry_tolerance},
    {kTolTotalRunout, entity::total_runout_tolerance},
    {kTolWithDatumReference, entity::geometric_tolerance_with_datum_reference},
    {kTolWithModifiers, entity::geometric_tolerance_with_modifiers},
    {kTolWithMaximumTolerance, entity::geometric_tolerance_with_maximum_tolerance},
    {kTolWithDefinedUnit, entity::geometric_tolerance_with_defined_unit},
    {kTolWithDefinedAreaUnit, entity::geometric_tolerance_with_defined_area_unit},
    {kTolUnequallyDisposed, entity::unequally_disposed_geometric_tolerance},
};

// One less than 0x8000 is 0x7fff, the bits of the kinds from 0x1 to 0x4000. This holds only while
// every kind lies below `kTolWithDatumReference` and every optional part at or above it.
constexpr unsigned kKindFlags = kTolWithDatumReference - 1;

}  // namespace

stp_geometric_tolerance stix_tol_make(RoseDesign* design, unsigned flags) {
    // No kind fails as well as two: 0x8000 masks to 0 and 0xC keeps two bits, so both give null,
    // while 0x8008 masks to 0x8 and passes.
    if (!std::has_single_bit(flags & kKindFlags)) return nullptr;
    rose::Lineage entities;
    for (const FlaggedEntity& row : kEntities) {
        // The unmasked flags are tested, so that the parts join the kind: 0x8008 adds
        // `position_tolerance` and `geometric_tolerance_with_datum_reference`.
        if (flags & row.flag) entities.add(row.entity);
    }
    return As<stp_geometric_tolerance>(design->create(entities));
}

void stix_tol_put_datum_set(stp_geometric_tolerance tolerance, rose::Members<stp_datum_system_or_reference> datums) {
    if (auto part = As<stp_geometric_tolerance_with_datum_reference>(tolerance)) part.datum_system(datums);
}

void stix_tol_put_modifiers(stp_geometric_tolerance tolerance,
                            rose::Members<stp_geometric_tolerance_modifier> modifiers) {
    if (auto part = As<stp_geometric_tolerance_with_modifiers>(tolerance)) part.modifiers(modifiers);
}

void stix_tol_put_unit_size(stp_geometric_tolerance tolerance, stp_length_measure_with_unit size) {
    if (auto part = As<stp_geometric_tolerance_with_defined_unit>(tolerance)) part.unit_size(size);
}

void stix_tol_put_second_unit_size(stp_geometric_tolerance tolerance, stp_length_measure_with_unit size) {
    if (auto part = As<stp_geometric_tolerance_with_defined_area_unit>(tolerance)) part.second_unit_size(size);
}

// Depends on `kTolWithDefinedAreaUnit`, as the second unit size does.
void stix_tol_put_area_type(stp_geometric_tolerance tolerance, stp_area_unit_type type) {
    if (auto part = As<stp_geometric_tolerance_with_defined_area_unit>(tolerance)) part.area_type(type);
}

void stix_tol_put_maximum_upper_tolerance(stp_geometric_tolerance tolerance, stp_length_measure_with_unit maximum) {
    if (auto part = As<stp_geometric_tolerance_with_maximum_tolerance>(tolerance))
        part.maximum_upper_tolerance(maximum);
}

void stix_tol_put_displacement(stp_geometric_tolerance tolerance, stp_length_measure_with_unit displacement) {
    if (auto part = As<stp_unequally_disposed_geometric_tolerance>(tolerance)) part.displacement(displacement);
}
