#pragma once

#include <utility>

#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a distance or an angle between two shape aspects. For a member of a pattern, an id that is not empty
/// replaces the one that the location names, and the members share one value representation.
class STEPDimensionalLocationExporter final : public STEPPMIBaseExporter {
public:
    STEPDimensionalLocationExporter(STEPSemanticPMIExporter& manager, const pmi::DimensionalLocation& location,
                                    UTF8String relatedOverride = {}, UTF8String relatingOverride = {})
        : STEPPMIBaseExporter(manager),
          location(location),
          relatedOverride(std::move(relatedOverride)),
          relatingOverride(std::move(relatingOverride)) {}

    RoseObject Export() override;

private:
    const pmi::DimensionalLocation& location;
    UTF8String relatedOverride;
    UTF8String relatingOverride;
};

/// Writes a size of one shape aspect.
class STEPDimensionalSizeExporter final : public STEPPMIBaseExporter {
public:
    STEPDimensionalSizeExporter(STEPSemanticPMIExporter& manager, const pmi::DimensionalSize& size)
        : STEPPMIBaseExporter(manager), size(size) {}

    RoseObject Export() override;

private:
    const pmi::DimensionalSize& size;
};

}  // namespace corvane
