#include "corvane/units.h"

#include <algorithm>
#include <array>
#include <string>

namespace corvane::UnitUtil {
namespace {

struct Unit {
    UnitTypeEnum code = UnitTypeEnum::kNone;
    std::string_view id;
    double centimetres = 1;
};

constexpr auto kUnits = std::to_array<Unit>({
    {UnitTypeEnum::kYottametre, "yottametre", 1e26},
    {UnitTypeEnum::kZettametre, "zettametre", 1e23},
    {UnitTypeEnum::kExametre, "exametre", 1e20},
    {UnitTypeEnum::kPetametre, "petametre", 1e17},
    {UnitTypeEnum::kTerametre, "terametre", 1e14},
    {UnitTypeEnum::kGigametre, "gigametre", 1e11},
    {UnitTypeEnum::kMegametre, "megametre", 1e8},
    {UnitTypeEnum::kKilometre, "kilometre", 1e5},
    {UnitTypeEnum::kHectometre, "hectometre", 1e4},
    {UnitTypeEnum::kDecametre, "decametre", 1e3},
    {UnitTypeEnum::kMetre, "metre", 100},
    {UnitTypeEnum::kDecimetre, "decimetre", 10},
    {UnitTypeEnum::kCentimetre, "centimetre", 1},
    {UnitTypeEnum::kMillimetre, "millimetre", 0.1},
    {UnitTypeEnum::kMicrometre, "micrometre", 1e-4},
    {UnitTypeEnum::kNanometre, "nanometre", 1e-7},
    {UnitTypeEnum::kPicometre, "picometre", 1e-10},
    {UnitTypeEnum::kFemtometre, "femtometre", 1e-13},
    {UnitTypeEnum::kAttometre, "attometre", 1e-16},
    {UnitTypeEnum::kZeptometre, "zeptometre", 1e-19},
    {UnitTypeEnum::kYoctometre, "yoctometre", 1e-22},
    {UnitTypeEnum::kInch, "inch", 2.54},
    {UnitTypeEnum::kMil, "mil", 0.00254},
    {UnitTypeEnum::kFoot, "foot", 30.48},
    {UnitTypeEnum::kYard, "yard", 91.44},
    {UnitTypeEnum::kMile, "mile", 160934.4},
    {UnitTypeEnum::kRadian, "radian"},
    {UnitTypeEnum::kDegree, "degree"},
    {UnitTypeEnum::kMilligram, "milligram"},
    {UnitTypeEnum::kGram, "gram"},
    {UnitTypeEnum::kKilogram, "kilogram"},
    {UnitTypeEnum::kTonne, "tonne"},
    {UnitTypeEnum::kPound, "pound"},
    {UnitTypeEnum::kOunce, "ounce"},
    {UnitTypeEnum::kSlug, "slug"},
    {UnitTypeEnum::kTon, "ton"},
});

template <typename Key>
Unit FindUnit(Key Unit::*field, Key key) {
    const auto found = std::find_if(kUnits.begin(), kUnits.end(), [&](const Unit& unit) { return unit.*field == key; });
    return found != kUnits.end() ? *found : Unit{};
}

}  // namespace

double ScaleFactorToCM(UnitTypeEnum unit) {
    return FindUnit(&Unit::code, unit).centimetres;
}

UnitTypeEnum QuarveUnitTypeIdToUnitType(std::string_view id) {
    return FindUnit(&Unit::id, id).code;
}

UTF8String UnitTypeToQuarveUnitTypeId(UnitTypeEnum unit) {
    return std::string(FindUnit(&Unit::code, unit).id);
}

}  // namespace corvane::UnitUtil
