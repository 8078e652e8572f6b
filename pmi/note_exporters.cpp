/*
 * Writes notes as text properties of the object they are attached to. Both exporters first have
 * the manager export the target, then pass the notes and the target's entity to
 * CreateNoteProperty, which picks what the property describes and adds the texts to one
 * representation. The result is the entity that joins the two.
 */
#include "pmi/note_exporters.h"

#include <vector>

#include "pmi/constructors.h"

namespace corvane {
namespace {

stp_descriptive_representation_item CreateTextItem(const UTF16String& text) {
    return MakeDescriptiveRepresentationItem("", text.ToUTF8());
}

/// What a note on the target describes. A property must describe something, so a datum without a feature carries the
/// note itself, and the product carries one whose target can have no property.
stp_characterized_definition DescribedBy(RoseObject target, const STEPSemanticPMIExporter& manager) {
    if (const stp_datum_feature feature = manager.FindDatumFeature(As<stp_datum>(target))) return feature;
    using Feature =
        rose::Select<stp_shape_aspect, stp_geometric_tolerance, stp_dimensional_size, stp_dimensional_location>;
    return Is<Feature>(target) ? As<stp_characterized_definition>(target)
                               : manager.CurrentProductDefinitionShape().definition();
}

RoseObject CreateNoteProperty(const std::vector<const pmi::SimpleNote*>& notes, RoseObject target,
                              const STEPSemanticPMIExporter& manager) {
    // Without an exported target there is nothing to describe, so no property is begun and the
    // note itself counts as not exported.
    if (!target) return nullptr;
    const stp_property_definition property =
        MakeAssociatedPropertyDefinition("semantic text", DescribedBy(target, manager));
    const stp_representation texts = MakeRepresentation("", {}, manager.CurrentRepresentationContext());
    // Each note keeps its own text item, in the order of the list.
    for (const pmi::SimpleNote* note : notes) texts.items().add(CreateTextItem(note->Value()));
    return MakePropertyDefinitionRepresentation(property, texts);
}

}  // namespace

RoseObject STEPSimpleNoteExporter::Export() {
    return CreateNoteProperty({&note}, manager.ExportPMIObject(note.NoteTargetId()), manager);
}

RoseObject STEPGeneralNoteExporter::Export() {
    std::vector<const pmi::SimpleNote*> notes;
    RoseObject target;
    for (std::size_t i = 0; i < note.CountItems(); ++i) {
        const auto* item = dynamic_cast<const pmi::SimpleNote*>(manager.Cache().PMIObject(note.ItemAt(i).Id()));
        // Members that are missing or are no simple notes are left out.
        if (!item) continue;
        notes.push_back(item);
        // The search goes on until a target exports, but texts are collected from every simple
        // note: if the first target fails and the second succeeds, the property still holds the
        // first note's text.
        if (!target) target = manager.ExportPMIObject(item->NoteTargetId());
    }
    return CreateNoteProperty(notes, target, manager);
}

}  // namespace corvane
