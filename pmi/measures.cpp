/*
 * Turns PMI measures into STEP measure entities and their display formats into qualifiers. The
 * unit decides the entity: lengths and plane angles have one, and other units give null, which
 * callers must expect. CreateValueQualifier reads the format, and the Create methods differ in how
 * they attach the result: as part of a qualified item or through a separate qualification. A
 * format that can't be exported costs the qualifier, not the value.
 */
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "corvane/string_util.h"
#include "exporter/constructors.h"
#include "exporter/optional_value.h"
#include "exporter/units.h"
#include "pmi/base_exporter.h"

namespace corvane {
namespace {

/// The longest value format that the schema admits, in characters.
constexpr std::size_t kMaxValueFormatLength = 80;

// The text repeats the limit of kMaxValueFormatLength, so the two must change together.
constexpr std::string_view kValueFormatIsTooLong =
    "Value format of a measure of PMI object (%PMIID%) is longer than 80 characters and is not exported!";

/// The characters of the text: bytes that do not continue a multi-byte sequence.
std::size_t CountCharacters(const std::string& text) {
    std::size_t count = 0;
    for (const char byte : text) {
        // Continuation bytes in UTF-8 have 10 as their top two bits. The letter é is 0xC3 0xA9:
        // 0xC3 is counted, 0xA9 masked with 0xC0 gives 0x80 and is not, so the result is 1.
        if ((static_cast<unsigned char>(byte) & 0xC0U) != 0x80U) ++count;
    }
    return count;
}

/// The digits before the decimal point, at least one. Rounding to eight decimals makes 99.999999996 count as 100.
int CountIntegerDigits(double value) {
    constexpr double kScale = 1e8;
    const double rounded = std::floor(std::abs(value) * kScale + 0.5) / kScale;
    // Values below 1, such as 0.25, still show one digit, and zero must not reach the logarithm.
    // An infinite value or one that is not a number also counts as one digit.
    if (!std::isfinite(rounded) || rounded < 1.0) return 1;
    // For 12.5 the logarithm is about 1.097, which is cut to 1 and gives 2 digits.
    return static_cast<int>(std::log10(rounded)) + 1;
}

/// A leading x stands for as many digits as the value has: for 12.5, "x.2" is "NR2 2.2".
UTF8String ValueFormat(const pmi::Measure& measure) {
    const std::string& format = measure.FormatType().Str();
    if (!format.starts_with('x') && !format.starts_with('X')) return format;
    // The sign does not count, so -12.5 gives the same format as 12.5.
    return "NR2 " + std::to_string(CountIntegerDigits(measure.NominalValue())) + format.substr(1);
}

/// A `Length` or an `Angle`, as the unit says, with its value and unit; null for any other unit.
template <class Result, class Length, class Angle>
Result CreateMeasure(const pmi::Measure& measure) {
    // Length and Angle must both convert to Result, and Result to stp_measure_with_unit, which the
    // setters take.
    const UnitCategory category = MeasureUnitCategory(measure.Unit());
    if (category == UnitCategory::kLength) {
        const Result length = Create<Length>();
        SetLengthMeasure(length, measure);
        return length;
    }
    if (category == UnitCategory::kPlaneAngle) {
        const Result angle = Create<Angle>();
        SetPlaneAngleMeasure(angle, measure);
        return angle;
    }
    return nullptr;
}

}  // namespace

// Degree and radian are the only units taken as angles. kOther makes CreateMeasure return null and
// IsValidMeasureWithTolerance return false.
UnitCategory MeasureUnitCategory(UnitTypeEnum unit) {
    if (UnitUtil::IsLengthUnit(unit)) return UnitCategory::kLength;
    if (unit == UnitTypeEnum::kRadian || unit == UnitTypeEnum::kDegree) return UnitCategory::kPlaneAngle;
    return UnitCategory::kOther;
}

void SetLengthMeasure(stp_measure_with_unit target, const pmi::Measure& measure) {
    SetLengthMeasureWithUnit(target, measure.Unit(), measure.NominalValue());
}

// The unit must be an angle unit. The value is not converted: 90 in degrees is written as 90, and
// the unit component is made from the same measure.
void SetPlaneAngleMeasure(stp_measure_with_unit target, const pmi::Measure& measure) {
    target.value_component(stp_plane_angle_measure(measure.NominalValue()))
        .unit_component(MakePlaneAngleUnit(measure.Unit()));
}

// Compares the value and the two limits as far as they are specified. They must share one unit,
// not just one category: a value in degrees with a limit in radians is refused. With none of the
// three specified the answer is true.
bool IsValidMeasureWithTolerance(const pmi::MeasureWithTolerance& value) {
    using Value = pmi::MeasureWithTolerance;
    std::optional<UnitTypeEnum> unit;
    for (const auto getter : {&Value::Value, &Value::RangeLowerLimit, &Value::RangeUpperLimit}) {
        const auto measure = Specified(value, getter);
        if (!measure) continue;
        if (MeasureUnitCategory(measure->Unit()) == UnitCategory::kOther) return false;
        if (unit && *unit != measure->Unit()) return false;
        unit = measure->Unit();
    }
    return true;
}

stp_measure_with_unit STEPPMIBaseExporter::CreateMeasureWithUnit(const pmi::Measure& measure) {
    return CreateMeasure<stp_measure_with_unit, stp_length_measure_with_unit, stp_plane_angle_measure_with_unit>(
        measure);
}

stp_length_measure_with_unit STEPPMIBaseExporter::CreateToleranceLength(const pmi::Measure& measure,
                                                                        const pmi::PMIBase& object,
                                                                        std::string_view warning) const {
    // An angle is refused too, although CreateMeasure could export it, because the result has to
    // be a length.
    if (MeasureUnitCategory(measure.Unit()) != UnitCategory::kLength) {
        manager.ReportPMIWarning(warning, object);
        return nullptr;
    }
    const stp_value_qualifier format = CreateValueQualifier(measure, object);
    // Null can also mean that the format was too long; the tolerance is then exported without it.
    if (!format) return As<stp_length_measure_with_unit>(CreateMeasureWithUnit(measure));
    return As<stp_length_measure_with_unit>(CreateMeasureItem(measure, "", {format}));
}

stp_value_qualifier STEPPMIBaseExporter::CreateValueQualifier(const pmi::Measure& measure,
                                                              const pmi::PMIBase& object) const {
    if (measure.FormatType().IsEmpty()) return nullptr;
    // A format that reads as an integer, such as "3", is a precision; other text goes on as a
    // value format.
    if (const auto precision = StringUtil::ToInt(measure.FormatType())) return MakePrecisionQualifier(*precision);
    const UTF8String format = ValueFormat(measure);
    // The check follows the expansion, which lengthens the text: 78 characters that start with x
    // become 82 for the value 5, four for "NR2 ", one for the digit count and 77 for the rest.
    if (CountCharacters(format.Str()) > kMaxValueFormatLength) {
        manager.ReportPMIWarning(kValueFormatIsTooLong, object);
        return nullptr;
    }
    return manager.GetValueFormatTypeQualifier(format);
}

stp_measure_representation_item STEPPMIBaseExporter::CreateMeasureItem(
    const pmi::Measure& measure, rose::Text name, const std::vector<stp_value_qualifier>& qualifiers) const {
    using Item = stp_measure_representation_item;
    // The qualified types are chosen only when there is something to put in their list, so no
    // qualified item is left with an empty one.
    const Item item =
        qualifiers.empty()
            ? CreateMeasure<Item, stp_length_measure_with_unit_and_measure_representation_item,
                            stp_measure_representation_item_and_plane_angle_measure_with_unit>(measure)
            : CreateMeasure<Item, stp_qualified_length_measure_item, stp_qualified_plane_angle_measure_item>(measure);
    if (!item) return nullptr;
    // The cast is null for the two types without qualifiers.
    if (const auto qualified = As<stp_qualified_representation_item>(item)) qualified.qualifiers(qualifiers);
    return item.name(name);
}

stp_measure_representation_item STEPPMIBaseExporter::CreateValueItem(
    const pmi::Measure& measure, rose::Text name, const pmi::PMIBase& dimension,
    std::vector<stp_value_qualifier> qualifiers) const {
    // The format goes after the caller's qualifiers. The vector is a copy, so the caller's list
    // does not grow.
    if (const stp_value_qualifier format = CreateValueQualifier(measure, dimension)) qualifiers.push_back(format);
    return CreateMeasureItem(measure, name, qualifiers);
}

stp_measure_with_unit STEPPMIBaseExporter::CreateQualifiedMeasure(const pmi::Measure& measure,
                                                                  std::string_view description,
                                                                  const pmi::PMIBase& object) const {
    const stp_measure_with_unit result = CreateMeasureWithUnit(measure);
    // The measure itself holds no qualifier; a separate entity refers to it and carries the
    // format. Without a format no such entity is created.
    if (const stp_value_qualifier format = CreateValueQualifier(measure, object)) {
        Create<stp_measure_qualification>()
            .name("")
            .description(description)
            .qualified_measure(result)
            .qualifiers({format});
    }
    return result;
}

}  // namespace corvane
