#pragma once

#include <string_view>

#include "corvane/units.h"
#include "step/schema.h"

// The units of the current design. Each is made on first use and then found in the design's name table.

namespace corvane {

/// The centimetre stands for every code that names no length.
stp_named_unit MakeLengthUnit(UnitTypeEnum unit);

/// Null for a code that names no mass.
stp_named_unit MakeMassUnit(UnitTypeEnum unit);

/// The radian stands for every code but the degree's.
stp_named_unit MakePlaneAngleUnit(UnitTypeEnum unit);

stp_named_unit GetRadianUnit();
stp_named_unit GetSteradianUnit();

void SetLengthMeasureWithUnit(stp_measure_with_unit measure, UnitTypeEnum unit, double value);
void SetMassMeasureWithUnit(stp_measure_with_unit measure, UnitTypeEnum unit, double value);

/// An uncertainty of `DBL_MIN` asks for a context without one.
stp_geometric_representation_context CreateRepresentationContext(std::string_view name, int dimension,
                                                                 stp_named_unit length, stp_named_unit planeAngle,
                                                                 stp_named_unit solidAngle, double uncertainty);

/// An unnamed 3D context in this length unit and in radians, with an uncertainty of a hundredth of a millimetre.
stp_geometric_representation_context CreateModelContext(UnitTypeEnum lengthUnit);

}  // namespace corvane
