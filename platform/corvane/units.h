#pragma once

#include <string_view>

#include "corvane/export.h"
#include "corvane/strings.h"

namespace corvane {

/// One code space for all units: lengths 1 to 33, plane angles 34 and 35, masses 36 to 43.
enum class UnitTypeEnum {
    kNone = 0,

    kYottametre = 1,
    kZettametre = 2,
    kExametre = 3,
    kPetametre = 4,
    kTerametre = 5,
    kGigametre = 6,
    kMegametre = 7,
    kKilometre = 8,
    kHectometre = 9,
    kDecametre = 10,
    kMetre = 11,
    kDecimetre = 12,
    kCentimetre = 13,
    kMillimetre = 14,
    kMicrometre = 15,
    kNanometre = 16,
    kPicometre = 17,
    kFemtometre = 18,
    kAttometre = 19,
    kZeptometre = 20,
    kYoctometre = 21,
    kInch = 28,
    kMil = 29,
    kFoot = 31,
    kYard = 32,
    kMile = 33,

    kRadian = 34,
    kDegree = 35,

    kMilligram = 36,
    kGram = 37,
    kKilogram = 38,
    kTonne = 39,
    kPound = 40,
    kOunce = 41,
    kSlug = 42,
    kTon = 43,  ///< The short ton of 2000 pounds.
};

namespace UnitUtil {

constexpr bool IsLengthUnit(UnitTypeEnum unit) {
    return unit >= UnitTypeEnum::kYottametre && unit <= UnitTypeEnum::kMile;
}
constexpr bool IsMassUnit(UnitTypeEnum unit) {
    return unit >= UnitTypeEnum::kMilligram && unit <= UnitTypeEnum::kTon;
}

/// The centimetres in one unit; 1 for a code that names no length, since the centimetre is the fallback unit.
CORVANE_API double ScaleFactorToCM(UnitTypeEnum unit);

/// The unit that a measure's unit type id names, or kNone. An id is the unit's name in lower case: "millimetre".
CORVANE_API UnitTypeEnum QuarveUnitTypeIdToUnitType(std::string_view id);

/// The id of a unit; empty for a code that names none.
CORVANE_API UTF8String UnitTypeToQuarveUnitTypeId(UnitTypeEnum unit);

}  // namespace UnitUtil
}  // namespace corvane
