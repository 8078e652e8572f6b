#pragma once

#include "corvane/pmi_notes.h"
#include "pmi/base_exporter.h"

namespace corvane {

/// Writes a note as the property "semantic text" of its target.
class STEPSimpleNoteExporter final : public STEPPMIBaseExporter {
public:
    STEPSimpleNoteExporter(STEPSemanticPMIExporter& manager, const pmi::SimpleNote& note)
        : STEPPMIBaseExporter(manager), note(note) {}

    RoseObject Export() override;

private:
    const pmi::SimpleNote& note;
};

/// Writes a group of notes as one such property, of the first target among them that can be exported.
class STEPGeneralNoteExporter final : public STEPPMIBaseExporter {
public:
    STEPGeneralNoteExporter(STEPSemanticPMIExporter& manager, const pmi::GeneralNote& note)
        : STEPPMIBaseExporter(manager), note(note) {}

    RoseObject Export() override;

private:
    const pmi::GeneralNote& note;
};

}  // namespace corvane
