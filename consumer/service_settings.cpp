/*
 * Turns the export options into one settings object for the host and into the list of extension
 * data to read. MakeServiceSettings passes a fresh object by reference through one helper per
 * concern, and each helper writes its own group of switches. Some switches are fixed and others
 * follow the options. Where the caller gave whole settings objects, those are taken first and
 * single flags are then forced on top.
 */
#include "consumer/service_settings.h"

#include "corvane/material.h"
#include "corvane/pmi_extension_data.h"

namespace corvane {
namespace {

void SetConversion(EditableModelingServiceSettings& settings, const STEPConsumerOptions& options) {
    settings.SetWantGeometrySimplification(false);
    ConversionSettings& conversion = settings.ConversionSettings();
    conversion.SetDisableSimplification(true);
    conversion.SetMergeFacesFlag(false);
    conversion.SetWantCurveVelmConversion(options.WantCurveVelmConversion());
    // With curve conversion off, the polyline switch is not touched and keeps the default of the
    // settings object.
    if (options.WantCurveVelmConversion()) conversion.SetWantPolylineVelmConversion(false);
}

void SetApproximation(EditableModelingServiceSettings& settings, const STEPConsumerOptions& options) {
    settings.SetWantVelmApproximation(true);
    ApproximationSettings& approximation = settings.ApproximationSettings();
    approximation.SetRemoveSurfaceReversal(true);
    approximation.SetMakeTolerance(false);
    approximation.SetSeparation(options.Tolerance());
    // A conical surface in STEP has a circular section, so only elliptical cones need to become
    // NURBS.
    approximation.SetConvertConesToNurbs(/*enabled=*/true, /*ellipticalOnly=*/true);
    approximation.SetMakeSurfaceRightHanded(true);
    // The ring-shaped torus stays analytic. The three forms whose tube reaches the axis become
    // NURBS.
    approximation.SetConvertTorusesToNurbs(/*enabled=*/true, /*doughnut=*/false, /*apple=*/true, /*lemon=*/true,
                                           /*vortex=*/true);
    approximation.SetUnzipNonmanifold(true);
    approximation.SetSplitAllPeriodicSurfaces(options.SplitAllPeriodicSurfaces(), /*closedEdges=*/false);
    approximation.SetAdjustFacesCrossingSeams(true);
    approximation.SetPreserveParameterSpaceCurves(true);
}

void SetFlattening(EditableModelingServiceSettings& settings, const STEPConsumerOptions& options) {
    const EditableFlattenSettings defaults;
    const FlattenSettings* given = options.FlattenSettings();
    settings.SetFlattenSettings(given != nullptr ? given : &defaults);
    // Has to follow SetFlattenSettings, which would otherwise replace the flag. It overrides even
    // the flag in the caller's own settings: with nesting not kept, the value is true.
    settings.EditableFlattenSettings()->SetFlattenGeometryContainer(!options.KeepNestingInConsumingGeometricSet());
}

void SetUnitScale(EditableModelingServiceSettings& settings, const STEPConsumerOptions& options) {
    EditableUnitScaleSettings defaults;
    // Matters only if the caller gave no settings, since a given object keeps its own scale type.
    defaults.SetUnitScaleType(UnitScaleTypeEnum::kComponentUnit);
    const UnitScaleSettings* given = options.UnitScaleSettings();
    settings.SetUnitScaleSettings(given != nullptr ? given : &defaults);
    // Set last, so that scaling is on even if the given settings have it off.
    settings.EditableUnitScaleSettings()->SetWantUnitScale(true);
}

/// STEP places only occurrences, and only rigidly, so every other transformation goes into the geometry.
void SetTransformFlushing(EditableModelingServiceSettings& settings) {
    settings.SetWantFlushTransform(true);
    FlushTransformSettings& flush = settings.FlushTransformSettings();
    flush.SetFlushLeafGeometryTransform(true);
    // A STEP axis placement consists of a point and directions, so it cannot carry a mirroring, a
    // shear or a scale.
    flush.SetFlushInstanceMirroredTransform(true);
    flush.SetFlushInstanceShearTransform(true);
    flush.SetFlushInstanceScale(true);
}

void SetContainersMapping(EditableModelingServiceSettings& settings, const STEPConsumerOptions& options) {
    using Mapping = STEPConsumerOptions::ConsumeGeometricSetEnum;
    const Mapping wanted = options.ConsumeGeometricSet();
    // Leaves the mapping switches at their defaults. The nesting choice still counts, because
    // SetFlattening reads it on its own.
    if (wanted == Mapping::kNoMapping) return;

    settings.SetWantContainersMapping(true);
    ContainersMappingSettings& mapping = settings.ContainersMappingSettings();
    // A value added to the enum needs a branch here, or the mapping is switched on with whatever
    // type it has by default.
    if (wanted == Mapping::kAsPart) {
        mapping.SetContainersMappingType(ContainersMappingTypeEnum::kGeometricSetToPart);
    } else if (wanted == Mapping::kAsAssembly) {
        mapping.SetContainersMappingType(ContainersMappingTypeEnum::kGeometricSetToAssembly);
    }
}

}  // namespace

EditableModelingServiceSettings MakeServiceSettings(const STEPConsumerOptions& options) {
    EditableModelingServiceSettings settings;
    settings.SetWantMixedObjectDispatchOrder(true);
    settings.MixedObjectDispatchOrderSettings().SetAllLevelDispatchOrderType(DispatchOrderTypeEnum::kComponentsFirst);
    SetConversion(settings, options);
    SetApproximation(settings, options);
    SetFlattening(settings, options);
    SetUnitScale(settings, options);
    SetTransformFlushing(settings);
    SetContainersMapping(settings, options);
    settings.SetWantAdvancedHealing(true);
    settings.AdvancedHealingSettings().SetSeparateIntersectingLumps(true);
    settings.EditableBRepDataRetrievalSettings().SetWantShellTypeInfo(true);
    return settings;
}

IdSet SupportedExtensionIds(const STEPConsumerOptions& options) {
    IdSet ids;
    // The list has five ids when semantic PMI is wanted, and otherwise just the material id below.
    if (options.WantSemanticPMI()) {
        ids.Add(PMI3DAExtensionData::SemanticExtensionData::kExtensionDataTypeId);
        ids.Add(PMI3DAExtensionData::TargetedObjectExtensionData::kExtensionDataTypeId);
        ids.Add(PMI3DAExtensionData::DimensioningStandardExtensionData::kExtensionDataTypeId);
        ids.Add(PMI3DAExtensionData::PMITargetExtensionData::kExtensionDataTypeId);
    }
    ids.Add(PhysicalMaterialExtensionDataTypeId);
    return ids;
}

}  // namespace corvane
