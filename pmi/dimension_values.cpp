/*
 * Turns a measure with its tolerance into the entities that carry a dimension's value.
 * CreateDimensionValueItems gathers the nominal value, the limits and the notes into the items of
 * one representation, while CreatePlusMinusTolerance makes the tolerance from two bounds or from a
 * class of limits and fits. What the measure leaves unset adds no item, and a tolerance that can't
 * be written gives null and a warning that names the dimension. Neither method links its result to
 * the dimension; STEPDimensionExporter does that.
 */
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "exporter/optional_value.h"
#include "pmi/base_exporter.h"
#include "pmi/constructors.h"

namespace corvane {
namespace {

using Qualifier = pmi::MeasureQualifierTypeEnum;
using Modifier = pmi::MeasureModifierType2Enum;

constexpr std::string_view kDimensionalNote = "dimensional note";
constexpr std::string_view kBoundsAreNoMeasure =
    "Length or angle unit is expected for PlusMinusTolerance::Bounds in dimension (%PMIID%)!";
constexpr std::string_view kBoundsInTwoUnits =
    "Bounds of plus/minus tolerance of dimension (%PMIID%) are in two units and are not exported!";
constexpr std::string_view kBoundsAreNoRange =
    "Upper bound of plus/minus tolerance of dimension (%PMIID%) is not above its lower bound and is not exported!";
constexpr std::string_view kToleranceLacksRange =
    "Plus/minus tolerance of dimension (%PMIID%) has neither bounds nor a complete tolerance class!";

std::string_view MeasureQualifierName(Qualifier qualifier) {
    switch (qualifier) {
        case Qualifier::kMaximum: return "maximum";
        case Qualifier::kMinimum: return "minimum";
        case Qualifier::kAverage: return "average";
    }
    return "";
}

// Whatever is not kTheoretical becomes "auxiliary", whereas the switches around this function give
// an empty name for a value that they don't list.
std::string_view MeasureModifierType1Name(pmi::MeasureModifierType1Enum modifier) {
    return modifier == pmi::MeasureModifierType1Enum::kTheoretical ? "theoretical" : "auxiliary";
}

// A modifier is not dropped for want of a name: kUnknown is written as "?", so the file still
// shows that there was one.
std::string_view MeasureModifierType2Name(Modifier modifier) {
    switch (modifier) {
        case Modifier::kControlledRadius: return "controlled radius";
        case Modifier::kSquare: return "square";
        case Modifier::kStatistical: return "statistical";
        case Modifier::kContinuousFeature: return "continuous feature";
        case Modifier::kTwoPointSize: return "two point size";
        case Modifier::kLocalSizeDefinedBySphere: return "local size defined by a sphere";
        case Modifier::kLeastSquaresAssociationCriteria: return "least squares association criteria";
        case Modifier::kMaximumInscribedAssociationCriteria: return "maximum inscribed association criteria";
        case Modifier::kMinimumCircumscribedAssociationCriteria: return "minimum circumscribed association criteria";
        case Modifier::kCircumferenceDiameterCalculatedSize: return "circumference diameter calculated size";
        case Modifier::kAreaDiameterCalculatedSize: return "area diameter calculated size";
        case Modifier::kVolumeDiameterCalculatedSize: return "volume diameter calculated size";
        case Modifier::kMaximumRankOrderSize: return "maximum rank order size";
        case Modifier::kMinimumRankOrderSize: return "minimum rank order size";
        case Modifier::kAverageRankOrderSize: return "average rank order size";
        case Modifier::kMedianRankOrderSize: return "median rank order size";
        case Modifier::kMidRangeRankOrderSize: return "mid range rank order size";
        case Modifier::kRangeRankOrderSize: return "range rank order size";
        case Modifier::kAnyPartOfFeature: return "any part of the feature";
        case Modifier::kAnyCrossSection: return "any cross section";
        case Modifier::kSpecificFixedCrossSection: return "specific fixed cross section";
        case Modifier::kCommonTolerance: return "common tolerance";
        case Modifier::kFreeStateCondition: return "free state condition";
        case Modifier::kUnknown: return "?";
    }
    return "";
}

// Packs all the modifiers of the second type into one compound item. The caller makes sure that
// there is at least one, since the schema does not allow an empty set of items.
stp_compound_representation_item CreateModifierNotes(const pmi::MeasureWithTolerance& value) {
    std::vector<stp_representation_item> notes;
    notes.reserve(value.CountModifiersType2());
    for (std::size_t i = 0; i < value.CountModifiersType2(); ++i) {
        notes.emplace_back(
            MakeDescriptiveRepresentationItem(kDimensionalNote, MeasureModifierType2Name(value.ModifierType2At(i))));
    }
    return MakeCompoundRepresentationItem(kDimensionalNote, stp_set_representation_item(notes));
}

/// A side counts when it has both its deviation and its grade. Null when neither does.
stp_limits_and_fits CreateLimitsAndFits(const pmi::LimitsAndFits& toleranceClass) {
    // The two calls below fill the sides through their arguments, and a side that is not given is
    // recognised by its empty strings.
    pmi::LimitsAndFits::Side hole;
    pmi::LimitsAndFits::Side shaft;
    toleranceClass.HoleDeviationAndGrade(hole.deviation, hole.grade);
    toleranceClass.ShaftDeviationAndGrade(shaft.deviation, shaft.grade);
    const bool hasHole = !hole.deviation.IsEmpty() && !hole.grade.IsEmpty();
    const bool hasShaft = !shaft.deviation.IsEmpty() && !shaft.grade.IsEmpty();
    // A fit names the hole first: hole H with grade 7 and shaft g with grade 6 give "H-g" and
    // "7-6". The word "hole" or "shaft" is left out, as the class is then not one of a single
    // side.
    if (hasHole && hasShaft) {
        return MakeLimitsAndFits(hole.deviation.Str() + "-" + shaft.deviation.Str(), "",
                                 hole.grade.Str() + "-" + shaft.grade.Str(), "");
    }
    // An incomplete side is treated as absent: a hole H without a grade beside a shaft g with
    // grade 6 is written as the shaft alone.
    if (hasHole) return MakeLimitsAndFits(hole.deviation, "hole", hole.grade, "");
    if (hasShaft) return MakeLimitsAndFits(shaft.deviation, "shaft", shaft.grade, "");
    return nullptr;
}

}  // namespace

ItemList STEPPMIBaseExporter::CreateDimensionValueItems(const pmi::MeasureWithTolerance& value,
                                                        const pmi::PMIBase& dimension) const {
    using Value = pmi::MeasureWithTolerance;
    ItemList items;
    std::vector<stp_value_qualifier> qualifiers;
    // The qualifier goes with the nominal value; the limits are written without one.
    if (const auto qualifier = Specified(value, &Value::Qualifier)) {
        qualifiers.emplace_back(Create<stp_type_qualifier>().name(MeasureQualifierName(*qualifier)));
    }
    // Nominal value and limits do not depend on each other. A value of 10 with the limits 9.8 and
    // 10.1 gives three items, which their names tell apart, and a value with an upper limit alone
    // gives one.
    if (const auto nominal = Specified(value, &Value::Value)) {
        items.emplace_back(CreateValueItem(*nominal, "nominal value", dimension, std::move(qualifiers)));
    }
    if (const auto limit = Specified(value, &Value::RangeLowerLimit)) {
        items.emplace_back(CreateValueItem(*limit, "lower limit", dimension));
    }
    if (const auto limit = Specified(value, &Value::RangeUpperLimit)) {
        items.emplace_back(CreateValueItem(*limit, "upper limit", dimension));
    }
    // This modifier gets a note of its own under the same name as the compound note below, so the
    // two are told apart by their form and text.
    if (const auto modifier = Specified(value, &Value::ModifierType1)) {
        items.emplace_back(MakeDescriptiveRepresentationItem(kDimensionalNote, MeasureModifierType1Name(*modifier)));
    }
    if (value.CountModifiersType2() != 0) items.emplace_back(CreateModifierNotes(value));
    return items;
}

stp_plus_minus_tolerance STEPPMIBaseExporter::CreatePlusMinusTolerance(const pmi::PlusMinusTolerance& tolerance,
                                                                       const pmi::PMIBase& dimension) const {
    pmi::Measure lower;
    pmi::Measure upper;
    // Bounds go before a tolerance class: once they are specified, the class is not read, even if
    // the bounds turn out to be unusable and the result is null.
    if (IsSpecified(tolerance.Bounds(lower, upper))) {
        // Both units have to be a length or an angle. The comparison of the units below does not
        // cover this, as two equal units of another kind would pass it.
        if (MeasureUnitCategory(lower.Unit()) == UnitCategory::kOther ||
            MeasureUnitCategory(upper.Unit()) == UnitCategory::kOther) {
            manager.ReportPMIWarning(kBoundsAreNoMeasure, dimension);
            return nullptr;
        }
        // The bounds share one unit, so that they compare, and the range between them is not empty.
        if (lower.Unit() != upper.Unit()) {
            // Nothing is converted, so bounds of -0.1 mm and 50 micrometres end here although they
            // would make a range. A length paired with an angle does too.
            manager.ReportPMIWarning(kBoundsInTwoUnits, dimension);
            return nullptr;
        }
        // Bounds of -0.1 and 0.2 pass; 0 and 0, or 0.2 and -0.1, do not. The negated comparison
        // also refuses a bound that is not a number.
        if (!(upper.NominalValue() > lower.NominalValue())) {
            manager.ReportPMIWarning(kBoundsAreNoRange, dimension);
            return nullptr;
        }
        const auto result = Create<stp_plus_minus_tolerance>();
        const stp_measure_with_unit upperBound = CreateQualifiedMeasure(upper, "upper bound", dimension);
        const stp_measure_with_unit lowerBound = CreateQualifiedMeasure(lower, "lower bound", dimension);
        return result.range(Create<stp_tolerance_value>().lower_bound(lowerBound).upper_bound(upperBound));
    }
    const auto toleranceClass = Specified(tolerance, &pmi::PlusMinusTolerance::ToleranceClass);
    // A missing class and a class in which neither side is complete both give null here, and so
    // share one warning.
    const stp_limits_and_fits fit = toleranceClass ? CreateLimitsAndFits(*toleranceClass) : nullptr;
    if (!fit) {
        manager.ReportPMIWarning(kToleranceLacksRange, dimension);
        return nullptr;
    }
    return Create<stp_plus_minus_tolerance>().range(fit);
}

}  // namespace corvane
