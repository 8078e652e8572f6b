#pragma once

#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a geometric tolerance with its datum system, its zone and its place in a composite frame.
class STEPGeometricToleranceExporter final : public STEPPMIBaseExporter {
public:
    STEPGeometricToleranceExporter(STEPSemanticPMIExporter& manager, const pmi::GeometricTolerance& tolerance)
        : STEPPMIBaseExporter(manager), tolerance(tolerance) {}

    RoseObject Export() override;

private:
    const pmi::GeometricTolerance& tolerance;
};

}  // namespace corvane
