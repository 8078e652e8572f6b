#pragma once

#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a shape aspect of any kind, after the aspects that it is built from.
class STEPShapeAspectExporter final : public STEPPMIBaseExporter {
public:
    STEPShapeAspectExporter(STEPSemanticPMIExporter& manager, const pmi::ShapeAspect& aspect)
        : STEPPMIBaseExporter(manager), aspect(aspect) {}

    RoseObject Export() override;

private:
    const pmi::ShapeAspect& aspect;
};

}  // namespace corvane
