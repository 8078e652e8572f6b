#pragma once

#include <utility>

#include "pmi/base_exporter.h"

namespace corvane {

/// What locations and sizes share: the entities that give a dimension its value.
class STEPDimensionExporter : public STEPPMIBaseExporter {
protected:
    explicit STEPDimensionExporter(STEPSemanticPMIExporter& manager) : STEPPMIBaseExporter(manager) {}
    ~STEPDimensionExporter() = default;

    /// Null for no items: a dimension without a value has no representation of it.
    stp_shape_dimension_representation CreateRepresentation(const ItemList& items) const;

    /// Ties the dimension to the representation of its value, if it has one, and writes the value's tolerance for it.
    /// The warnings name the object.
    void AttachValue(stp_dimensional_characteristic dimension, stp_shape_dimension_representation representation,
                     const pmi::MeasureWithTolerance& value, const pmi::PMIBase& object) const;
};

/// Writes a distance or an angle between two shape aspects. For a member of a pattern, an id that is not empty
/// replaces the one that the location names, and the members share one value representation.
class STEPDimensionalLocationExporter final : public STEPDimensionExporter {
public:
    STEPDimensionalLocationExporter(STEPSemanticPMIExporter& manager, const pmi::DimensionalLocation& location,
                                    UTF8String relatedOverride = {}, UTF8String relatingOverride = {})
        : STEPDimensionExporter(manager),
          location(location),
          relatedOverride(std::move(relatedOverride)),
          relatingOverride(std::move(relatingOverride)) {}

    RoseObject Export() override;

private:
    stp_shape_dimension_representation GetRepresentation() const;

    const pmi::DimensionalLocation& location;
    UTF8String relatedOverride;
    UTF8String relatingOverride;
};

/// Writes a size of one shape aspect.
class STEPDimensionalSizeExporter final : public STEPDimensionExporter {
public:
    STEPDimensionalSizeExporter(STEPSemanticPMIExporter& manager, const pmi::DimensionalSize& size)
        : STEPDimensionExporter(manager), size(size) {}

    RoseObject Export() override;

private:
    const pmi::DimensionalSize& size;
};

}  // namespace corvane
