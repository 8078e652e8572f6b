#pragma once

#include "step/schema.h"

/// The flags of `stix_tol_make`: one kind, and any of the optional parts.
enum StixTolFlag : unsigned {
    kTolCylindricity = 0x1,
    kTolFlatness = 0x2,
    kTolLineProfile = 0x4,
    kTolPosition = 0x8,
    kTolRoundness = 0x10,
    kTolStraightness = 0x20,
    kTolSurfaceProfile = 0x40,
    kTolAngularity = 0x80,
    kTolCircularRunout = 0x100,
    kTolCoaxiality = 0x200,
    kTolConcentricity = 0x400,
    kTolParallelism = 0x800,
    kTolPerpendicularity = 0x1000,
    kTolSymmetry = 0x2000,
    kTolTotalRunout = 0x4000,

    kTolWithDatumReference = 0x8000,
    kTolWithModifiers = 0x10000,
    kTolWithMaximumTolerance = 0x20000,
    kTolWithDefinedUnit = 0x80000,
    kTolWithDefinedAreaUnit = 0x100000,
    kTolUnequallyDisposed = 0x200000,
};

/// A new tolerance that is of every entity that the flags ask for; null unless they name exactly one kind.
stp_geometric_tolerance stix_tol_make(RoseDesign* design, unsigned flags);

// Each setter fills one optional part, and does nothing when the tolerance was made without that part.

void stix_tol_put_datum_set(stp_geometric_tolerance tolerance, rose::Members<stp_datum_system_or_reference> datums);
void stix_tol_put_modifiers(stp_geometric_tolerance tolerance,
                            rose::Members<stp_geometric_tolerance_modifier> modifiers);
void stix_tol_put_unit_size(stp_geometric_tolerance tolerance, stp_length_measure_with_unit size);
void stix_tol_put_second_unit_size(stp_geometric_tolerance tolerance, stp_length_measure_with_unit size);
void stix_tol_put_area_type(stp_geometric_tolerance tolerance, stp_area_unit_type type);
void stix_tol_put_maximum_upper_tolerance(stp_geometric_tolerance tolerance, stp_length_measure_with_unit maximum);
void stix_tol_put_displacement(stp_geometric_tolerance tolerance, stp_length_measure_with_unit displacement);
