#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "corvane/pmi_shape_aspects.h"
#include "corvane/transform.h"

namespace corvane::PMI3DAExtensionData {

/// The real feature from which a datum is established: geometry of its own, or component aspects.
class CORVANE_API DatumFeature : public virtual CompositeShapeAspect {
public:
    explicit DatumFeature(UTF8String id, const std::vector<PathWithSubEntId>& geometry = {})
        : CompositeShapeAspect(std::move(id)) {
        for (const PathWithSubEntId& item : geometry) AddItem(item);
    }
};

/// A group of features, such as a pattern of holes, that serves as a datum feature.
class CORVANE_API GroupDatumFeature : public DatumFeature, public CompositeGroupShapeAspect {
public:
    GroupDatumFeature(const UTF8String& id, PMIIdSet componentIds)
        : CompositeShapeAspect(id, std::move(componentIds)), DatumFeature(id), CompositeGroupShapeAspect(id) {}
};

/// A point, line or area on a feature from which a datum is established. Its items name that feature.
class CORVANE_API DatumTarget : public ShapeAspect {
public:
    enum class DatumTargetTypeEnum { kPoint, kLine, kCircle, kRectangle, kArea };

    DatumTarget(UTF8String id, UTF8String targetId, DatumTargetTypeEnum type, std::vector<PathWithSubEntId> items = {})
        : ShapeAspect(std::move(id), std::move(items)), targetId(std::move(targetId)), type(type) {}

    /// The target's label within its datum, such as "1".
    const UTF8String& TargetID() const { return targetId; }
    DatumTargetTypeEnum DatumTargetType() const { return type; }
    const Matrix3d& Orientation() const { return orientation; }
    /// A line has its length, a circle its diameter, a rectangle its length and then its width.
    std::size_t CountLengths() const { return lengths.size(); }
    const Measure& LengthAt(std::size_t index) const { return lengths.at(index); }

    void SetOrientation(const Matrix3d& placement) { orientation = placement; }
    void AddLength(Measure length) { lengths.push_back(std::move(length)); }

private:
    UTF8String targetId;
    DatumTargetTypeEnum type;
    Matrix3d orientation;
    std::vector<Measure> lengths;
};

/// The ideal plane, axis or point established from a datum feature, from datum targets, or from both.
class CORVANE_API Datum : public ShapeAspect {
public:
    Datum(UTF8String id, UTF8String datumId, UTF8String featureId, PMIIdSet targetIds = {})
        : ShapeAspect(std::move(id)),
          datumId(std::move(datumId)),
          featureId(std::move(featureId)),
          targetIds(std::move(targetIds)) {}

    /// The datum's letter, such as "A".
    const UTF8String& DatumID() const { return datumId; }
    /// Empty when the datum has no feature.
    const UTF8String& TargetDatumFeatureId() const { return featureId; }
    const PMIIdSet& DatumTargetIds() const { return targetIds; }

private:
    UTF8String datumId;
    UTF8String featureId;
    PMIIdSet targetIds;
};

}  // namespace corvane::PMI3DAExtensionData
