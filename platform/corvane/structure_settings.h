#pragma once

#include "corvane/units.h"

namespace corvane {

enum class DispatchOrderTypeEnum { kAsListed = 0, kComponentsFirst = 3 };

/// The order in which the children of a container are streamed.
class MixedObjectDispatchOrderSettings {
public:
    DispatchOrderTypeEnum AllLevelDispatchOrderType() const { return allLevelDispatchOrderType; }

    void SetAllLevelDispatchOrderType(DispatchOrderTypeEnum value) { allLevelDispatchOrderType = value; }

private:
    DispatchOrderTypeEnum allLevelDispatchOrderType = DispatchOrderTypeEnum::kAsListed;
};

/// Which levels of nesting are dissolved.
class FlattenSettings {
public:
    bool FlattenGeometryContainer() const { return flattenGeometryContainer; }

protected:
    bool flattenGeometryContainer = false;
};

class EditableFlattenSettings : public FlattenSettings {
public:
    void SetFlattenGeometryContainer(bool on) { flattenGeometryContainer = on; }
};

enum class UnitScaleTypeEnum {
    kNone = 0,
    kConstantUnit = 1,   ///< Everything is scaled to the constant target unit.
    kComponentUnit = 3,  ///< Geometry is scaled to the unit of its component.
};

/// The length unit in which geometry is streamed.
class UnitScaleSettings {
public:
    bool WantUnitScale() const { return wantUnitScale; }
    UnitScaleTypeEnum UnitScaleType() const { return unitScaleType; }
    UnitTypeEnum ConstantTargetUnit() const { return constantTargetUnit; }

protected:
    bool wantUnitScale = false;
    UnitScaleTypeEnum unitScaleType = UnitScaleTypeEnum::kNone;
    UnitTypeEnum constantTargetUnit = UnitTypeEnum::kCentimetre;
};

class EditableUnitScaleSettings : public UnitScaleSettings {
public:
    void SetWantUnitScale(bool on) { wantUnitScale = on; }
    void SetUnitScaleType(UnitScaleTypeEnum value) { unitScaleType = value; }
    void SetConstantTargetUnit(UnitTypeEnum value) { constantTargetUnit = value; }
};

/// Which transformations are worked into the geometry before it is streamed.
class FlushTransformSettings {
public:
    bool FlushLeafGeometryTransform() const { return flushLeafGeometryTransform; }
    bool FlushInstanceMirroredTransform() const { return flushInstanceMirroredTransform; }
    bool FlushInstanceShearTransform() const { return flushInstanceShearTransform; }
    bool FlushInstanceScale() const { return flushInstanceScale; }

    void SetFlushLeafGeometryTransform(bool on) { flushLeafGeometryTransform = on; }
    void SetFlushInstanceMirroredTransform(bool on) { flushInstanceMirroredTransform = on; }
    void SetFlushInstanceShearTransform(bool on) { flushInstanceShearTransform = on; }
    void SetFlushInstanceScale(bool on) { flushInstanceScale = on; }

private:
    bool flushLeafGeometryTransform = false;
    bool flushInstanceMirroredTransform = false;
    bool flushInstanceShearTransform = false;
    bool flushInstanceScale = false;
};

enum class ContainersMappingTypeEnum { kNone = 0, kGeometricSetToPart = 4, kGeometricSetToAssembly = 5 };

/// What geometric containers are streamed as.
class ContainersMappingSettings {
public:
    ContainersMappingTypeEnum ContainersMappingType() const { return containersMappingType; }

    void SetContainersMappingType(ContainersMappingTypeEnum value) { containersMappingType = value; }

private:
    ContainersMappingTypeEnum containersMappingType = ContainersMappingTypeEnum::kNone;
};

}  // namespace corvane
