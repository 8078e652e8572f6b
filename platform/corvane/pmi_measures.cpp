/*
 * Hands out the parts of a tolerance: deviation and grade for a hole or shaft, or a pair of
 * bounds.
 */
#include "corvane/pmi_measures.h"

#include <tuple>

namespace corvane::PMI3DAExtensionData {
namespace {

IsValueSpecifiedEnum ReadSide(const LimitsAndFits::Side& side, UTF8String& deviation, UTF8String& grade) {
    // Written before the test, so a half-filled side is still readable: "H" with an empty grade
    // yields "H", but kUnspecified.
    deviation = side.deviation;
    grade = side.grade;
    return deviation.IsEmpty() || grade.IsEmpty() ? IsValueSpecifiedEnum::kUnspecified
                                                  : IsValueSpecifiedEnum::kSpecified;
}

}  // namespace

IsValueSpecifiedEnum LimitsAndFits::HoleDeviationAndGrade(UTF8String& deviation, UTF8String& grade) const {
    return ReadSide(hole, deviation, grade);
}

IsValueSpecifiedEnum LimitsAndFits::ShaftDeviationAndGrade(UTF8String& deviation, UTF8String& grade) const {
    return ReadSide(shaft, deviation, grade);
}

IsValueSpecifiedEnum PlusMinusTolerance::Bounds(Measure& lower, Measure& upper) const {
    // A tolerance built from a class has no bounds, and the outputs then stay unchanged, unlike
    // those of ReadSide.
    if (!bounds) return IsValueSpecifiedEnum::kUnspecified;
    std::tie(lower, upper) = *bounds;
    return IsValueSpecifiedEnum::kSpecified;
}

}  // namespace corvane::PMI3DAExtensionData
