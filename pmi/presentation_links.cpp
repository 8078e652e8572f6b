#include <algorithm>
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

/// What a dimension, a tolerance or a note applies to, or else the entity itself if it is a shape or an aspect of one.
PMITargets TargetsOf(RoseObject entity, const STEPProductShapeData& product) {
    if (const auto tolerance = As<stp_geometric_tolerance>(entity))
        return TargetsOf(tolerance.toleranced_shape_aspect(), product);
    if (const auto size = As<stp_dimensional_size>(entity)) return {{size.applies_to()}};
    if (const auto location = As<stp_dimensional_location>(entity)) {
        if (location.relating_shape_aspect() == location.related_shape_aspect())
            return {{location.related_shape_aspect()}};
        return {{location.relating_shape_aspect(), location.related_shape_aspect()}};
    }
    if (const auto property = NoteProperty(entity)) {
        if (property.definition() == product.productDefinition) return {{}, product.productDefinitionShape};
        return TargetsOf(As<stp_shape_aspect>(property.definition()), product);
    }
    if (const auto aspect = As<stp_shape_aspect>(entity)) return {{aspect}};
    return {{}, As<stp_product_definition_shape>(entity)};
}

std::vector<std::uint32_t> NumbersOf(const std::vector<stp_shape_aspect>& aspects) {
    std::vector<std::uint32_t> numbers(aspects.size());
    std::transform(aspects.begin(), aspects.end(), numbers.begin(),
                   [](RoseObject aspect) { return aspect.entity_id(); });
    return numbers;
}

}  // namespace

void STEPSemanticPMIExporter::NamePresentationGeometry(const UTF8String& holderId,
                                                       const pmi::SemanticExtensionData& data) {
    const auto occurrences = owner.CalloutOccurrences(holderId);
    const std::string_view word = occurrences.empty() ? "" : GetPMITypeName(data, cache);
    if (word.empty()) return;
    using Graphics = rose::Select<stp_tessellated_geometric_set, stp_annotation_fill_area, stp_geometric_curve_set>;
    for (const stp_annotation_occurrence occurrence : occurrences) {
        if (Is<Graphics>(occurrence.item())) As<stp_representation_item>(occurrence.item()).name(word);
    }
}

void STEPSemanticPMIExporter::LinkToPresentation(const UTF8String& holderId, const pmi::PMIBase& object,
                                                 RoseObject entity) {
    const ItemSpan items = owner.GetObjectItems(holderId);
    const auto callout = items.empty() ? nullptr : As<stp_draughting_callout>(items.front());
    STEPProductShapeData* product = owner.FindOwnerProductShape(holderId);
    if (!callout || !product) return;
    const stp_draughting_model model = product->DraughtingModel();

    // A datum is drawn on its feature. Of the other shape aspects only a datum target has a symbol of its own.
    const RoseObject drawn = Is<stp_datum>(entity) ? FeatureOfDatum(object) : entity;
    if (!drawn || (Is<stp_shape_aspect>(entity) && !Is<stp_datum>(entity) && !Is<stp_datum_target>(entity))) return;

    using Drawable =
        rose::Select<stp_dimensional_size, stp_dimensional_location, stp_geometric_tolerance, stp_shape_aspect>;
    if (const RoseObject definition = Is<Drawable>(drawn) ? drawn : NoteProperty(drawn)) {
        MakeDraughtingModelItemAssociation("PMI representation to presentation link",
                                           As<stp_item_identified_representation_usage_definition>(definition), model,
                                           callout);
    }
    LinkTargets(CollectTargetShapeAspects(drawn), model, callout);
}

stp_datum_feature STEPSemanticPMIExporter::FeatureOfDatum(const pmi::PMIBase& object) const {
    const auto* datum = dynamic_cast<const pmi::Datum*>(&object);
    return datum ? As<stp_datum_feature>(FindExportedPMI(datum->TargetDatumFeatureId())) : nullptr;
}

PMITargets STEPSemanticPMIExporter::CollectTargetShapeAspects(RoseObject entity) const {
    if (const auto target = As<stp_datum_target>(entity)) entity = FindOrNull(datumTargetFeatures, target);
    return TargetsOf(entity, *owner.CurrentProductShape());
}

void STEPSemanticPMIExporter::LinkTargets(const PMITargets& targets, stp_draughting_model model,
                                          stp_draughting_callout callout) {
    stp_item_identified_representation_usage_definition definition = targets.shape;
    if (targets.aspects.size() == 1) definition = targets.aspects.front();
    if (targets.aspects.size() > 1) definition = GetCrossHighlightGroup(targets.aspects);
    if (!definition) return;

    EntityKey numbers = NumbersOf(targets.aspects);
    std::sort(numbers.begin(), numbers.end());
    if (linkedTargets.emplace(callout.entity_id(), std::move(numbers)).second) {
        MakeDraughtingModelItemAssociation("", definition, model, callout);
    }
}

stp_composite_group_shape_aspect STEPSemanticPMIExporter::GetCrossHighlightGroup(
    const std::vector<stp_shape_aspect>& aspects) {
    constexpr std::string_view kName = "Cross-Highlight grouping";
    stp_composite_group_shape_aspect& group = crossHighlightGroups[NumbersOf(aspects)];
    if (group) return group;
    group = Create<stp_composite_group_shape_aspect>()
                .name(kName)
                .description("multiple elements")
                .of_shape(CurrentProductDefinitionShape())
                .product_definitional(true);
    for (const stp_shape_aspect aspect : aspects) MakeShapeAspectRelationship(kName, "", group, aspect);
    return group;
}

void STEPSemanticPMIExporter::AddIdAttribute(RoseObject entity, const UTF8String& text) {
    const auto item = As<stp_id_attribute_select>(entity);
    if (item && idAttributed.insert(item).second)
        Create<stp_id_attribute>().attribute_value(text).identified_item(item);
}

UTF8String STEPSemanticPMIExporter::NextEntityName(GeneratedName kind) {
    constexpr std::array kPrefixes{"DatumSystem.", "ShapeAspectRelationship.", "ShapeAspect."};
    const auto index = static_cast<std::size_t>(kind);
    return kPrefixes[index] + StringUtil::FromUnsignedlong(++nameCounters[index]).Str();
}

stp_constructive_geometry_representation STEPSemanticPMIExporter::GetCentreOfSymmetryRepresentation() {
    if (!centreOfSymmetryRep) {
        centreOfSymmetryRep = MakeRepresentation<stp_constructive_geometry_representation>(
            "Constructive geometric representation for center of symmetry ", {}, CurrentRepresentationContext());
        MakeConstructiveGeometryRepresentationRelationship(
            "SRR", "None", owner.CurrentProductShape()->mainRepresentation, centreOfSymmetryRep);
    }
    return centreOfSymmetryRep;
}

}  // namespace corvane
