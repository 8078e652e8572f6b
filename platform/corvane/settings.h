#pragma once

#include <optional>

#include "corvane/geometry_settings.h"
#include "corvane/structure_settings.h"

namespace corvane {

/// What a consumer asks the host to do to a model before streaming it.
class ModelingServiceSettings {
public:
    bool WantGeometrySimplification() const { return wantGeometrySimplification; }
    bool WantMixedObjectDispatchOrder() const { return wantMixedObjectDispatchOrder; }
    bool WantVelmApproximation() const { return wantVelmApproximation; }
    bool WantFlushTransform() const { return wantFlushTransform; }
    bool WantContainersMapping() const { return wantContainersMapping; }
    bool WantAdvancedHealing() const { return wantAdvancedHealing; }

    const corvane::ConversionSettings& ConversionSettings() const { return conversion; }
    const corvane::ApproximationSettings& ApproximationSettings() const { return approximation; }
    const corvane::MixedObjectDispatchOrderSettings& MixedObjectDispatchOrderSettings() const {
        return mixedObjectDispatchOrder;
    }
    const corvane::FlushTransformSettings& FlushTransformSettings() const { return flushTransform; }
    const corvane::ContainersMappingSettings& ContainersMappingSettings() const { return containersMapping; }
    const corvane::AdvancedHealingSettings& AdvancedHealingSettings() const { return advancedHealing; }
    const corvane::BRepDataRetrievalSettings& BRepDataRetrievalSettings() const { return brepDataRetrieval; }

    /// Null when none are set.
    const corvane::FlattenSettings* FlattenSettings() const { return flatten ? &*flatten : nullptr; }
    const corvane::UnitScaleSettings* UnitScaleSettings() const { return unitScale ? &*unitScale : nullptr; }

protected:
    bool wantGeometrySimplification = true;
    bool wantMixedObjectDispatchOrder = false;
    bool wantVelmApproximation = false;
    bool wantFlushTransform = false;
    bool wantContainersMapping = false;
    bool wantAdvancedHealing = false;
    corvane::ConversionSettings conversion;
    corvane::ApproximationSettings approximation;
    corvane::MixedObjectDispatchOrderSettings mixedObjectDispatchOrder;
    corvane::FlushTransformSettings flushTransform;
    corvane::ContainersMappingSettings containersMapping;
    corvane::AdvancedHealingSettings advancedHealing;
    corvane::EditableBRepDataRetrievalSettings brepDataRetrieval;
    std::optional<corvane::EditableFlattenSettings> flatten;
    std::optional<corvane::EditableUnitScaleSettings> unitScale;
};

class EditableModelingServiceSettings : public ModelingServiceSettings {
public:
    void SetWantGeometrySimplification(bool on) { wantGeometrySimplification = on; }
    void SetWantMixedObjectDispatchOrder(bool on) { wantMixedObjectDispatchOrder = on; }
    void SetWantVelmApproximation(bool on) { wantVelmApproximation = on; }
    void SetWantFlushTransform(bool on) { wantFlushTransform = on; }
    void SetWantContainersMapping(bool on) { wantContainersMapping = on; }
    void SetWantAdvancedHealing(bool on) { wantAdvancedHealing = on; }

    using ModelingServiceSettings::AdvancedHealingSettings;
    using ModelingServiceSettings::ApproximationSettings;
    using ModelingServiceSettings::ContainersMappingSettings;
    using ModelingServiceSettings::ConversionSettings;
    using ModelingServiceSettings::FlushTransformSettings;
    using ModelingServiceSettings::MixedObjectDispatchOrderSettings;

    corvane::ConversionSettings& ConversionSettings() { return conversion; }
    corvane::ApproximationSettings& ApproximationSettings() { return approximation; }
    corvane::MixedObjectDispatchOrderSettings& MixedObjectDispatchOrderSettings() { return mixedObjectDispatchOrder; }
    corvane::FlushTransformSettings& FlushTransformSettings() { return flushTransform; }
    corvane::ContainersMappingSettings& ContainersMappingSettings() { return containersMapping; }
    corvane::AdvancedHealingSettings& AdvancedHealingSettings() { return advancedHealing; }
    corvane::EditableBRepDataRetrievalSettings& EditableBRepDataRetrievalSettings() { return brepDataRetrieval; }

    /// Null when none are set.
    corvane::EditableFlattenSettings* EditableFlattenSettings() { return flatten ? &*flatten : nullptr; }
    corvane::EditableUnitScaleSettings* EditableUnitScaleSettings() { return unitScale ? &*unitScale : nullptr; }

    /// Holds a copy of the settings; null clears them.
    void SetFlattenSettings(const corvane::FlattenSettings* settings) { Hold(flatten, settings); }
    void SetUnitScaleSettings(const corvane::UnitScaleSettings* settings) { Hold(unitScale, settings); }

private:
    template <typename Editable, typename Settings>
    static void Hold(std::optional<Editable>& held, const Settings* settings) {
        held = settings != nullptr ? std::optional(Editable{*settings}) : std::nullopt;
    }
};

}  // namespace corvane
