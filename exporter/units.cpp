/*
 * Turns unit codes into STEP unit entities of the current design and builds the geometric contexts
 * that carry them. A code is looked up in a constant table, and its row goes to a maker that runs
 * only when the design's name table has no unit under that key, so equal codes share one entity. A
 * converted unit is defined by a measure in an SI unit, which sends its maker back through the
 * same lookup for the millimetre, kilogram or radian. The recursion ends there, because these
 * three are made without any other unit.
 */
#include "exporter/units.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "exporter/constructors.h"

namespace corvane {
namespace {

using enum UnitTypeEnum;

struct SiLength {
    UnitTypeEnum code;
    // The key in the design's name table. The unit's own SI name is metre for each row.
    std::string_view key;
    // Empty for the metre itself, so that GetSiUnit sets no prefix.
    std::optional<stp_si_prefix> prefix;
};

constexpr SiLength kSiLengths[] = {
    {kExametre, "exa", stp_si_prefix::exa},
    {kPetametre, "peta", stp_si_prefix::peta},
    {kTerametre, "tera", stp_si_prefix::tera},
    {kGigametre, "giga", stp_si_prefix::giga},
    {kMegametre, "mega", stp_si_prefix::mega},
    {kKilometre, "kilo", stp_si_prefix::kilo},
    {kHectometre, "hecto", stp_si_prefix::hecto},
    {kDecametre, "deca", stp_si_prefix::deca},
    {kMetre, "meter", std::nullopt},
    {kDecimetre, "deci", stp_si_prefix::deci},
    {kCentimetre, "centimeter", stp_si_prefix::centi},
    {kMillimetre, "millimeter", stp_si_prefix::milli},
    {kMicrometre, "micron", stp_si_prefix::micro},
    {kNanometre, "nano", stp_si_prefix::nano},
    {kPicometre, "pico", stp_si_prefix::pico},
    {kFemtometre, "femto", stp_si_prefix::femto},
    {kAttometre, "atto", stp_si_prefix::atto},
};

struct Conversion {
    UnitTypeEnum code;
    // Both the key in the design's name table and the name of the converted unit. It must differ
    // from the keys of all other units, or FindOrMake would hand out the wrong one.
    std::string_view name;
    // How many of the table's base units make one of this unit: 25.4 for the inch, which is 25.4
    // millimetres long.
    double factor;
};

/// In millimetres. The schemas know no SI prefix beyond exa and atto.
/// The lengths past those and the mil are converted units: no unit or a centimetre in their place misscales the model.
constexpr Conversion kConvertedLengths[] = {
    {kInch, "inch", 25.4},
    {kMil, "mil", 0.0254},
    {kFoot, "foot", 304.8},
    {kYard, "yard", 914.4},
    {kMile, "mile", 1609344},
    {kYottametre, "yottametre", 1e27},
    {kZettametre, "zettametre", 1e24},
    {kZeptometre, "zeptometre", 1e-18},
    {kYoctometre, "yoctometre", 1e-21},
};

/// In kilograms.
constexpr Conversion kConvertedMasses[] = {
    {kMilligram, "milligram", 1e-06}, {kGram, "gram", 0.001},   {kTonne, "tonne", 1000},  {kPound, "pound", 0.45359237},
    {kOunce, "ounce", 0.0283495},     {kSlug, "slug", 14.5939}, {kTon, "ton", 907.18474},
};

// Returns the first row with this code, or null. The table's size is deduced from the reference,
// so a row added to a table is found with no other change.
template <class Row, std::size_t kSize>
const Row* FindRow(const Row (&table)[kSize], UnitTypeEnum code) {
    const Row* row = std::find_if(table, table + kSize, [&](const Row& candidate) { return candidate.code == code; });
    return row == table + kSize ? nullptr : row;
}

// The maker runs only on a miss, and the name is added after it returns. A maker may itself come
// back here with another key: for the first inch, the millimetre is made and named before the inch
// is.
template <class Make>
stp_named_unit FindOrMake(std::string_view key, const Make& make) {
    RoseDesign& design = *RoseInterface::design();
    // An object of another type under this key counts as a miss.
    if (const auto known = As<stp_named_unit>(design.findObject(key))) return known;
    const stp_named_unit unit = make();
    design.addName(key, unit);
    return unit;
}

// The prefix is optional: the kilogram is the gram with kilo, while the radian is a name alone.
template <class Unit>
stp_named_unit GetSiUnit(std::string_view key, stp_si_unit_name name, std::optional<stp_si_prefix> prefix = {}) {
    return FindOrMake(key, [&] {
        const Unit unit = Create<Unit>().name(name);
        return prefix ? unit.prefix(*prefix) : unit;
    });
}

// The exponents state the dimension: length 1 and mass 0 for a foot, 0 and 1 for a pound, and all
// zero for the degree, since an angle is a ratio of two lengths.
template <class Unit>
Unit CreateConversionBasedUnit(std::string_view name, stp_measure_with_unit factor, double length, double mass) {
    return Create<Unit>().name(name).conversion_factor(factor).dimensions(
        MakeDimensionalExponents(RoseInterface::design(), length, mass, 0, 0, 0, 0, 0));
}

stp_named_unit CreateConversionBasedLengthUnit(std::string_view name, double millimetres) {
    // The factor is a measure with its own unit, not a bare number: for a foot, the value 304.8 in
    // millimetres.
    const auto factor = Create<stp_length_measure_with_unit>();
    SetLengthMeasureWithUnit(factor, kMillimetre, millimetres);
    return CreateConversionBasedUnit<stp_conversion_based_unit_and_length_unit>(name, factor, 1, 0);
}

stp_named_unit CreateConversionBasedMassUnit(std::string_view name, double kilograms) {
    const auto factor = Create<stp_mass_measure_with_unit>();
    SetMassMeasureWithUnit(factor, kKilogram, kilograms);
    return CreateConversionBasedUnit<stp_conversion_based_unit_and_mass_unit>(name, factor, 0, 1);
}

stp_named_unit MakeKilogramUnit() {
    return GetSiUnit<stp_mass_unit_and_si_unit>("kilogram", stp_si_unit_name::gram, stp_si_prefix::kilo);
}

stp_named_unit GetDegreeUnit() {
    return FindOrMake("degree", [] {
        // One degree, pi / 180, rounded to eleven decimals: 90 degrees come out as 1.5707963268
        // radians.
        constexpr double kRadians = 0.01745329252;
        const auto factor = Create<stp_plane_angle_measure_with_unit>()
                                .value_component(stp_plane_angle_measure(kRadians))
                                .unit_component(GetRadianUnit());
        return CreateConversionBasedUnit<stp_conversion_based_unit_and_plane_angle_unit>("degree", factor, 0, 0);
    });
}

// The uncertainty must already be in the given length unit, as nothing is converted here.
stp_geometric_context_with_units_and_uncertainty CreateUncertainContext(stp_named_unit length, double uncertainty) {
    const auto accuracy =
        Create<stp_uncertainty_measure_with_unit>()
            .value_component(stp_length_measure(uncertainty))
            .unit_component(length)
            .name("DISTANCE_ACCURACY_VALUE")
            .description("Maximum model space distance between geometric entities at asserted connectivities");
    return Create<stp_geometric_context_with_units_and_uncertainty>().uncertainty({accuracy});
}

}  // namespace

stp_named_unit MakeLengthUnit(UnitTypeEnum unit) {
    if (const SiLength* si = FindRow(kSiLengths, unit)) {
        return GetSiUnit<stp_length_unit_and_si_unit>(si->key, stp_si_unit_name::metre, si->prefix);
    }
    if (const Conversion* row = FindRow(kConvertedLengths, unit)) {
        return FindOrMake(row->name, [&] { return CreateConversionBasedLengthUnit(row->name, row->factor); });
    }
    // The centimetre has a row in the SI table, so this second call returns from the first branch.
    return MakeLengthUnit(kCentimetre);
}

stp_named_unit MakeMassUnit(UnitTypeEnum unit) {
    // The kilogram has no row in the mass table, because it is the unit in which that table's
    // factors are stated.
    if (unit == kKilogram) return MakeKilogramUnit();
    const Conversion* row = FindRow(kConvertedMasses, unit);
    if (!row) return nullptr;
    return FindOrMake(row->name, [&] { return CreateConversionBasedMassUnit(row->name, row->factor); });
}

stp_named_unit MakePlaneAngleUnit(UnitTypeEnum unit) {
    return unit == kDegree ? GetDegreeUnit() : GetRadianUnit();
}

stp_named_unit GetRadianUnit() {
    return GetSiUnit<stp_plane_angle_unit_and_si_unit>("radian", stp_si_unit_name::radian);
}

stp_named_unit GetSteradianUnit() {
    return GetSiUnit<stp_si_unit_and_solid_angle_unit>("steradian", stp_si_unit_name::steradian);
}

// Value and unit are written as a pair without conversion, so the number must be in the unit that
// the code names.
void SetLengthMeasureWithUnit(stp_measure_with_unit measure, UnitTypeEnum unit, double value) {
    measure.value_component(stp_length_measure(value)).unit_component(MakeLengthUnit(unit));
}

void SetMassMeasureWithUnit(stp_measure_with_unit measure, UnitTypeEnum unit, double value) {
    measure.value_component(stp_mass_measure(value)).unit_component(MakeMassUnit(unit));
}

stp_geometric_representation_context CreateRepresentationContext(std::string_view name, int dimension,
                                                                 stp_named_unit length, stp_named_unit planeAngle,
                                                                 stp_named_unit solidAngle, double uncertainty) {
    using Context = stp_geometric_representation_context_and_global_unit_assigned_context;
    // The marker is the smallest positive normal double, tested by exact equality. Zero is not the
    // marker and gives a context that states an uncertainty of zero.
    const bool isExact = uncertainty == std::numeric_limits<double>::min();
    const Context context = isExact ? Create<Context>() : CreateUncertainContext(length, uncertainty);
    return context.context_identifier(name)
        .context_type(std::to_string(dimension) + "D")
        .coordinate_space_dimension(dimension)
        .units({length, planeAngle, solidAngle});
}

stp_geometric_representation_context CreateModelContext(UnitTypeEnum lengthUnit) {
    // Divided below by the size of the requested unit in centimetres: a millimetre is 0.1, so
    // 0.001 / 0.1 gives 0.01.
    constexpr double kUncertaintyInCentimetres = 0.001;
    const stp_named_unit length = MakeLengthUnit(lengthUnit);
    // Held in a variable so that the radian is made before the steradian. C++ leaves the order of
    // evaluating arguments open, so two makers within one call could create their entities in
    // either order.
    const stp_named_unit planeAngle = GetRadianUnit();
    return CreateRepresentationContext("", 3, length, planeAngle, GetSteradianUnit(),
                                       kUncertaintyInCentimetres / UnitUtil::ScaleFactorToCM(lengthUnit));
}

}  // namespace corvane
