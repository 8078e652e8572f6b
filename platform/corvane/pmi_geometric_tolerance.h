#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include "corvane/pmi_base.h"
#include "corvane/pmi_datum_references.h"
#include "corvane/pmi_measures.h"

namespace corvane::PMI3DAExtensionData {

using GeometricToleranceTargetId = TypesafeId<struct GeometricToleranceTargetTag>;

/// What the fifteen kinds of pmi_tolerances.h have in common.
class CORVANE_API GeometricTolerance : public PMIBase {
public:
    enum class GeometricToleranceModifierTypeEnum {
        kAnyCrossSection,
        kCommonZone,
        kEachRadialElement,
        kFreeState,
        kLeastMaterialRequirement,
        kLineElement,
        kMajorDiameter,
        kMaximumMaterialRequirement,
        kMinorDiameter,
        kNotConvex,
        kPitchDiameter,
        kReciprocityRequirement,
        kSeparateRequirement,
        kStatisticalTolerance,
        kTangentPlane,
    };

    enum class ToleranceZoneFormTypeEnum {
        kCylindricalOrCircular,
        kSpherical,
        kWithinCircle,
        kBetweenTwoConcentricCircles,
        kBetweenTwoEquidistantCurves,
        kWithinCylinder,
        kBetweenTwoCoaxialCylinders,
        kBetweenTwoEquidistantSurfaces,
        kNonUniform,
        kUnknown,
    };

    enum class AreaUnitTypeEnum { kCircular, kRectangular, kSquare };

    GeometricTolerance(UTF8String id, UTF8String tolerancedId, std::optional<Measure> magnitude = {})
        : PMIBase(std::move(id)), tolerancedId(std::move(tolerancedId)), magnitude(std::move(magnitude)) {}

    /// The tolerance's class, leaving a projected zone aside: `Projected<PositionTolerance>` is a position tolerance.
    virtual const std::type_info& Kind() const { return typeid(*this); }

    /// The shape aspect or the dimension that the tolerance applies to.
    const GeometricToleranceTargetId& TolerancedId() const { return tolerancedId; }
    IsValueSpecifiedEnum Magnitude(Measure& out) const { return CopyIfSpecified(magnitude, out); }
    /// The limit of the tolerance with its bonus.
    IsValueSpecifiedEnum MaxUpper(Measure& out) const { return CopyIfSpecified(maxUpper, out); }
    /// The length, or the area, per which the magnitude holds. Only a rectangular area has a second size.
    IsValueSpecifiedEnum LengthUnit(Measure& out) const { return CopyIfSpecified(lengthUnit, out); }
    IsValueSpecifiedEnum AreaUnit(AreaUnitTypeEnum& type, Measure& first, Measure& second) const;
    /// The offset of an unequally disposed zone.
    IsValueSpecifiedEnum Displacement(Measure& out) const { return CopyIfSpecified(displacement, out); }
    IsValueSpecifiedEnum ToleranceZoneForm(ToleranceZoneFormTypeEnum& out) const { return CopyIfSpecified(form, out); }
    /// The segment above this one in a composite frame.
    IsValueSpecifiedEnum ParentToleranceId(UTF8String& out) const { return CopyIfSpecified(parentId, out); }
    std::size_t CountModifiers() const { return modifiers.size(); }
    GeometricToleranceModifierTypeEnum ModifierAt(std::size_t index) const { return modifiers.at(index); }

    void SetMaxUpper(Measure limit) { maxUpper = std::move(limit); }
    void SetLengthUnit(Measure size) { lengthUnit = std::move(size); }
    void SetAreaUnit(AreaUnitTypeEnum type, Measure first, Measure second = {});
    void SetDisplacement(Measure offset) { displacement = std::move(offset); }
    void SetToleranceZoneForm(ToleranceZoneFormTypeEnum type) { form = type; }
    void SetParentToleranceId(UTF8String toleranceId) { parentId = std::move(toleranceId); }
    void AddModifier(GeometricToleranceModifierTypeEnum type) { modifiers.push_back(type); }

private:
    struct Area {
        AreaUnitTypeEnum type;
        Measure first;
        Measure second;
    };

    GeometricToleranceTargetId tolerancedId;
    std::optional<Measure> magnitude;
    std::optional<Measure> maxUpper;
    std::optional<Measure> lengthUnit;
    std::optional<Area> areaUnit;
    std::optional<Measure> displacement;
    std::optional<ToleranceZoneFormTypeEnum> form;
    std::optional<UTF8String> parentId;
    std::vector<GeometricToleranceModifierTypeEnum> modifiers;
};

class CORVANE_API GeometricToleranceWithDatumReference : public GeometricTolerance {
public:
    /// `datumIds` are the PMI ids of datums referred to singly and without modifiers; `AddReference` takes any other.
    GeometricToleranceWithDatumReference(UTF8String id, UTF8String tolerancedId, std::optional<Measure> magnitude = {},
                                         const PMIIdSet& datumIds = {});

    /// The references in order of precedence, the primary one first.
    std::size_t CountReferences() const { return references.size(); }
    /// Never null.
    const DatumReferenceBase* ReferenceAt(std::size_t index) const { return references.at(index).get(); }

    /// Answers -1, 0 or 1 by a strict weak order of datum reference frames, also when a value is NaN. It is 0 for the
    /// same datums with the same modifiers in the same order; the format of a modifier's value does not count.
    int CompareDatumReferenceSystem(const GeometricToleranceWithDatumReference& other) const;

    template <std::derived_from<DatumReferenceBase> Reference>
    void AddReference(Reference reference) {
        references.push_back(std::make_shared<Reference>(std::move(reference)));
    }

private:
    std::vector<std::shared_ptr<const DatumReferenceBase>> references;
};

/// The second base of a tolerance whose zone is projected out of the feature; see `Projected`.
class CORVANE_API ProjectedToleranceZone {
public:
    explicit ProjectedToleranceZone(UTF8String originId, std::optional<Measure> length = {})
        : originId(std::move(originId)), length(std::move(length)) {}
    virtual ~ProjectedToleranceZone();

    /// The shape aspect at which the zone begins.
    const UTF8String& ProjectionOriginId() const { return originId; }
    IsValueSpecifiedEnum ProjectedLength(Measure& out) const { return CopyIfSpecified(length, out); }

private:
    UTF8String originId;
    std::optional<Measure> length;
};

/// A tolerance of any kind with a projected zone:
/// `Projected(PositionTolerance("tolerance", "hole", magnitude), ProjectedToleranceZone("top", length))`.
template <std::derived_from<GeometricTolerance> Tolerance>
class Projected : public Tolerance, public ProjectedToleranceZone {
public:
    Projected(Tolerance tolerance, const ProjectedToleranceZone& zone)
        : Tolerance(std::move(tolerance)), ProjectedToleranceZone(zone) {}

    const std::type_info& Kind() const override { return typeid(Tolerance); }
};

}  // namespace corvane::PMI3DAExtensionData
