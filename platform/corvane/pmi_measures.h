#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "corvane/codes.h"
#include "corvane/export.h"
#include "corvane/strings.h"
#include "corvane/units.h"

namespace corvane::PMI3DAExtensionData {

/// The body of a getter of an optional value: `out` stays as it is when there is none.
template <class T>
IsValueSpecifiedEnum CopyIfSpecified(const std::optional<T>& value, T& out) {
    if (!value) return IsValueSpecifiedEnum::kUnspecified;
    out = *value;
    return IsValueSpecifiedEnum::kSpecified;
}

/// A length or a plane angle.
class Measure {
public:
    Measure() = default;
    Measure(double nominalValue, UnitTypeEnum unit, UTF8String formatType = {})
        : nominalValue(nominalValue), unit(unit), formatType(std::move(formatType)) {}

    double NominalValue() const { return nominalValue; }
    UnitTypeEnum Unit() const { return unit; }
    /// How the value is shown: a number of decimals ("3"), a format ("NR2 1.3", "x.2"), or empty.
    const UTF8String& FormatType() const { return formatType; }

private:
    double nominalValue = 0;
    UnitTypeEnum unit = UnitTypeEnum::kNone;
    UTF8String formatType;
};

/// An ISO 286 tolerance class of a hole (H7), of a shaft (g6) or of both.
class CORVANE_API LimitsAndFits {
public:
    struct Side {
        UTF8String deviation;
        UTF8String grade;
    };

    LimitsAndFits() = default;
    LimitsAndFits(Side hole, Side shaft) : hole(std::move(hole)), shaft(std::move(shaft)) {}

    /// Both texts are always handed out; the answer is "specified" when neither is empty.
    IsValueSpecifiedEnum HoleDeviationAndGrade(UTF8String& deviation, UTF8String& grade) const;
    IsValueSpecifiedEnum ShaftDeviationAndGrade(UTF8String& deviation, UTF8String& grade) const;

private:
    Side hole;
    Side shaft;
};

/// Signed deviations from a nominal value, or a tolerance class.
class CORVANE_API PlusMinusTolerance {
public:
    PlusMinusTolerance() = default;
    PlusMinusTolerance(Measure lower, Measure upper) : bounds(std::in_place, std::move(lower), std::move(upper)) {}
    explicit PlusMinusTolerance(LimitsAndFits toleranceClass) : toleranceClass(std::move(toleranceClass)) {}

    IsValueSpecifiedEnum Bounds(Measure& lower, Measure& upper) const;
    IsValueSpecifiedEnum ToleranceClass(LimitsAndFits& out) const { return CopyIfSpecified(toleranceClass, out); }

private:
    std::optional<std::pair<Measure, Measure>> bounds;
    std::optional<LimitsAndFits> toleranceClass;
};

enum class MeasureQualifierTypeEnum { kMaximum, kMinimum, kAverage };

/// A basic (boxed) or a reference (bracketed) dimension.
enum class MeasureModifierType1Enum { kTheoretical, kAuxiliary };

/// The size specification modifiers.
enum class MeasureModifierType2Enum {
    kControlledRadius,
    kSquare,
    kStatistical,
    kContinuousFeature,
    kTwoPointSize,
    kLocalSizeDefinedBySphere,
    kLeastSquaresAssociationCriteria,
    kMaximumInscribedAssociationCriteria,
    kMinimumCircumscribedAssociationCriteria,
    kCircumferenceDiameterCalculatedSize,
    kAreaDiameterCalculatedSize,
    kVolumeDiameterCalculatedSize,
    kMaximumRankOrderSize,
    kMinimumRankOrderSize,
    kAverageRankOrderSize,
    kMedianRankOrderSize,
    kMidRangeRankOrderSize,
    kRangeRankOrderSize,
    kAnyPartOfFeature,
    kAnyCrossSection,
    kSpecificFixedCrossSection,
    kCommonTolerance,
    kFreeStateCondition,
    kUnknown,
};

/// The value of a dimension. Every part of it is optional.
class MeasureWithTolerance {
public:
    MeasureWithTolerance() = default;
    /// Implicit: a bare measure is a value without a tolerance.
    MeasureWithTolerance(Measure value, std::optional<PlusMinusTolerance> tolerance = {})
        : value(std::move(value)), tolerance(std::move(tolerance)) {}

    IsValueSpecifiedEnum Value(Measure& out) const { return CopyIfSpecified(value, out); }
    IsValueSpecifiedEnum Tolerance(PlusMinusTolerance& out) const { return CopyIfSpecified(tolerance, out); }
    IsValueSpecifiedEnum RangeLowerLimit(Measure& out) const { return CopyIfSpecified(lowerLimit, out); }
    IsValueSpecifiedEnum RangeUpperLimit(Measure& out) const { return CopyIfSpecified(upperLimit, out); }
    IsValueSpecifiedEnum Qualifier(MeasureQualifierTypeEnum& out) const { return CopyIfSpecified(qualifier, out); }
    IsValueSpecifiedEnum ModifierType1(MeasureModifierType1Enum& out) const { return CopyIfSpecified(modifier1, out); }
    std::size_t CountModifiersType2() const { return modifiers2.size(); }
    MeasureModifierType2Enum ModifierType2At(std::size_t index) const { return modifiers2.at(index); }

    void SetTolerance(PlusMinusTolerance plusMinus) { tolerance = std::move(plusMinus); }
    void SetRangeLowerLimit(Measure limit) { lowerLimit = std::move(limit); }
    void SetRangeUpperLimit(Measure limit) { upperLimit = std::move(limit); }
    void SetQualifier(MeasureQualifierTypeEnum type) { qualifier = type; }
    void SetModifierType1(MeasureModifierType1Enum type) { modifier1 = type; }
    void AddModifierType2(MeasureModifierType2Enum type) { modifiers2.push_back(type); }

private:
    std::optional<Measure> value;
    std::optional<PlusMinusTolerance> tolerance;
    std::optional<Measure> lowerLimit;
    std::optional<Measure> upperLimit;
    std::optional<MeasureQualifierTypeEnum> qualifier;
    std::optional<MeasureModifierType1Enum> modifier1;
    std::vector<MeasureModifierType2Enum> modifiers2;
};

}  // namespace corvane::PMI3DAExtensionData
