/*
 * Connects exported PMI entities with the callouts that draw them, and keeps entities that must
 * exist once. LinkToPresentation finds the callout through the id of the holder and adds one
 * association in the draughting model of the holder's product. The id attributes, name counters
 * and constructive representation are kept in the exporter, so their results depend on earlier
 * calls.
 */
#include <string>

#include "corvane/pmi_datums.h"
#include "corvane/string_util.h"
#include "exporter/exporter.h"
#include "pmi/constructors.h"
#include "pmi/semantic_pmi_exporter.h"
#include "pmi/type_names.h"

namespace corvane {
namespace {

void MakeDraughtingModelItemAssociation(rose::Text name, stp_item_identified_representation_usage_definition definition,
                                        stp_draughting_model model, stp_draughting_callout callout) {
    MakeItemIdentifiedRepresentationUsage<stp_draughting_model_item_association>(name, "", definition, model, callout);
}

/// The property that a note's entity stands for, or null.
stp_property_definition NoteProperty(RoseObject entity) {
    const auto note = As<stp_property_definition_representation>(entity);
    return note ? As<stp_property_definition>(note.definition()) : nullptr;
}

}  // namespace

void STEPSemanticPMIExporter::NamePresentationGeometry(const UTF8String& holderId,
                                                       const pmi::SemanticExtensionData& data) {
    const auto occurrences = owner.CalloutOccurrences(holderId);
    // The type name is looked up only if there is an occurrence to rename. An empty name leaves
    // the existing names as they are.
    const std::string_view word = occurrences.empty() ? "" : GetPMITypeName(data, cache);
    if (word.empty()) return;
    using Graphics = rose::Select<stp_tessellated_geometric_set, stp_annotation_fill_area, stp_geometric_curve_set>;
    for (const stp_annotation_occurrence occurrence : occurrences) {
        // Other kinds of items in an occurrence keep their names.
        if (Is<Graphics>(occurrence.item())) As<stp_representation_item>(occurrence.item()).name(word);
    }
}

void STEPSemanticPMIExporter::LinkToPresentation(const UTF8String& holderId, const pmi::PMIBase& object,
                                                 RoseObject entity) {
    const ItemSpan items = owner.GetObjectItems(holderId);
    const auto callout = items.empty() ? nullptr : As<stp_draughting_callout>(items.front());
    STEPProductShapeData* product = owner.FindOwnerProductShape(holderId);
    // A holder without a callout, or one that belongs to no product shape, is skipped without a
    // warning.
    if (!callout || !product) return;
    const stp_draughting_model model = product->DraughtingModel();

    // A datum is drawn on its feature. Of the other shape aspects only a datum target has a symbol of its own.
    const RoseObject drawn = Is<stp_datum>(entity) ? FeatureOfDatum(object) : entity;
    // Sizes, locations, tolerances and notes pass, and so do datum targets. A datum passes when
    // its feature has been exported, and the link then names that feature. A datum feature
    // exported as such gets no link here, or the callout would be tied to it twice.
    if (!drawn || (Is<stp_shape_aspect>(entity) && !Is<stp_datum>(entity) && !Is<stp_datum_target>(entity))) return;

    // This link is the callout's one usage in its model. Readers find what the object applies to through the object
    // itself, so the callout is not tied to the object's targets as well.
    using Drawable =
        rose::Select<stp_dimensional_size, stp_dimensional_location, stp_geometric_tolerance, stp_shape_aspect>;
    // A note's entity is not drawable itself, so the property definition behind it is used.
    if (const RoseObject definition = Is<Drawable>(drawn) ? drawn : NoteProperty(drawn)) {
        MakeDraughtingModelItemAssociation("PMI representation to presentation link",
                                           As<stp_item_identified_representation_usage_definition>(definition), model,
                                           callout);
    }
}

stp_datum_feature STEPSemanticPMIExporter::FeatureOfDatum(const pmi::PMIBase& object) const {
    const auto* datum = dynamic_cast<const pmi::Datum*>(&object);
    // This looks up the feature but does not export it, so the feature must have been exported
    // earlier.
    return datum ? As<stp_datum_feature>(FindExportedPMI(datum->TargetDatumFeatureId())) : nullptr;
}

void STEPSemanticPMIExporter::AddIdAttribute(RoseObject entity, const UTF8String& text) {
    const auto item = As<stp_id_attribute_select>(entity);
    // The first id wins: several PMI objects can share an entity, and a later call for the same
    // one creates no second attribute.
    if (item && idAttributed.insert(item).second)
        Create<stp_id_attribute>().attribute_value(text).identified_item(item);
}

UTF8String STEPSemanticPMIExporter::NextEntityName(GeneratedName kind) {
    // The prefixes must stand in the order of the GeneratedName values, which index both them and
    // the counters. Each kind is counted on its own.
    constexpr std::array kPrefixes{"DatumSystem.", "ShapeAspectRelationship.", "ShapeAspect."};
    const auto index = static_cast<std::size_t>(kind);
    return kPrefixes[index] + StringUtil::FromUnsignedlong(++nameCounters[index]).Str();
}

stp_constructive_geometry_representation STEPSemanticPMIExporter::GetCentreOfSymmetryRepresentation() {
    // Created on the first request together with its relationship to the main representation of
    // the current product; later calls get the same one.
    if (!centreOfSymmetryRep) {
        centreOfSymmetryRep = MakeRepresentation<stp_constructive_geometry_representation>(
            "Constructive geometric representation for center of symmetry ", {}, CurrentRepresentationContext());
        MakeConstructiveGeometryRepresentationRelationship(
            "SRR", "None", owner.CurrentProductShape()->mainRepresentation, centreOfSymmetryRep);
    }
    return centreOfSymmetryRep;
}

}  // namespace corvane
