/*
 * Exports semantic PMI for AP242 only, through a helper that is made on first use and kept.
 */
#include "exporter/exporter.h"
#include "pmi/semantic_pmi_exporter.h"

namespace corvane {

STEPSemanticPMIExporter& STEPExporter::SemanticPMIExporter() {
    if (!semanticPMI) semanticPMI = std::make_unique<STEPSemanticPMIExporter>(*this);
    return *semanticPMI;
}

bool STEPExporter::AddSemanticPMIHolder(const IObject& object) {
    if (!IsAP242() || !pmi::SemanticExtensionDataCache::HasExtensionData(&object)) return false;
    SemanticPMIExporter().AddSemanticPMIHolder(object);
    return true;
}

void STEPExporter::ExportSemanticPMI(const IComponent& component) {
    if (!IsAP242() || !currentShape) return;
    // The component's own data, if it has any, is handed over first; the export runs either way.
    AddSemanticPMIHolder(component);
    SemanticPMIExporter().ExportSemanticPMI(component);
}

}  // namespace corvane
