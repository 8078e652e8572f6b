#include "corvane/pmi_tolerances.h"

#include <algorithm>
#include <compare>

namespace corvane::PMI3DAExtensionData {
namespace {

using Order = std::weak_ordering;

/// Orders two lists lexicographically; `compareAt` orders their members at one index.
template <class CompareAt>
Order CompareLists(std::size_t sizeA, std::size_t sizeB, CompareAt compareAt) {
    for (std::size_t i = 0; i < std::min(sizeA, sizeB); ++i) {
        if (const Order order = compareAt(i); std::is_neq(order)) return order;
    }
    return sizeA <=> sizeB;
}

Order Compare(const DatumRefModifierSimple& a, const DatumRefModifierSimple& b) {
    return a.ModifierType() <=> b.ModifierType();
}

Order Compare(const DatumRefModifierWithValue& a, const DatumRefModifierWithValue& b) {
    if (a.ModifierType() != b.ModifierType()) return a.ModifierType() <=> b.ModifierType();
    if (a.Value().Unit() != b.Value().Unit()) return a.Value().Unit() <=> b.Value().Unit();
    return std::weak_order(a.Value().NominalValue(), b.Value().NominalValue());
}

Order Compare(const DatumReferenceSingle& a, const DatumReferenceSingle& b);
Order Compare(const DatumReferenceMultiple& a, const DatumReferenceMultiple& b);

/// Orders by class first, as listed. Objects of no listed class come last and are all equivalent.
template <class Class, class... Others, class Base>
Order CompareAs(const Base* a, const Base* b) {
    const auto* classA = dynamic_cast<const Class*>(a);
    const auto* classB = dynamic_cast<const Class*>(b);
    if (classA && classB) return Compare(*classA, *classB);
    if (classA || classB) return classA ? Order::less : Order::greater;
    if constexpr (sizeof...(Others) > 0) return CompareAs<Others...>(a, b);
    return Order::equivalent;
}

Order Compare(const DatumReferenceSingle& a, const DatumReferenceSingle& b) {
    if (a.ReferencedDatumId() != b.ReferencedDatumId()) return a.ReferencedDatumId() <=> b.ReferencedDatumId();
    return CompareLists(a.CountModifiers(), b.CountModifiers(), [&](std::size_t i) {
        return CompareAs<DatumRefModifierSimple, DatumRefModifierWithValue>(a.ModifierAt(i), b.ModifierAt(i));
    });
}

Order Compare(const DatumReferenceMultiple& a, const DatumReferenceMultiple& b) {
    return CompareLists(a.CountReferences(), b.CountReferences(),
                        [&](std::size_t i) { return Compare(*a.ReferenceAt(i), *b.ReferenceAt(i)); });
}

}  // namespace

DatumRefModifierBase::~DatumRefModifierBase() = default;
DatumReferenceBase::~DatumReferenceBase() = default;
ProjectedToleranceZone::~ProjectedToleranceZone() = default;

IsValueSpecifiedEnum GeometricTolerance::AreaUnit(AreaUnitTypeEnum& type, Measure& first, Measure& second) const {
    if (!areaUnit) return IsValueSpecifiedEnum::kUnspecified;
    type = areaUnit->type;
    first = areaUnit->first;
    second = areaUnit->second;
    return IsValueSpecifiedEnum::kSpecified;
}

void GeometricTolerance::SetAreaUnit(AreaUnitTypeEnum type, Measure first, Measure second) {
    areaUnit = Area{type, std::move(first), std::move(second)};
}

GeometricToleranceWithDatumReference::GeometricToleranceWithDatumReference(UTF8String id, UTF8String tolerancedId,
                                                                           std::optional<Measure> magnitude,
                                                                           const PMIIdSet& datumIds)
    : GeometricTolerance(std::move(id), std::move(tolerancedId), std::move(magnitude)) {
    for (const UTF8String& datumId : datumIds) AddReference(DatumReferenceSingle(datumId));
}

int GeometricToleranceWithDatumReference::CompareDatumReferenceSystem(
    const GeometricToleranceWithDatumReference& other) const {
    const Order order = CompareLists(CountReferences(), other.CountReferences(), [&](std::size_t i) {
        return CompareAs<DatumReferenceSingle, DatumReferenceMultiple>(ReferenceAt(i), other.ReferenceAt(i));
    });
    if (std::is_eq(order)) return 0;
    return std::is_lt(order) ? -1 : 1;
}

}  // namespace corvane::PMI3DAExtensionData
