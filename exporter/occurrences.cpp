#include "exporter/exporter.h"
#include "exporter/property_exporter.h"
#include "exporter/registry.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

stp_axis2_placement_3d MakeOccurrencePlacement(const Matrix3d* matrix) {
    const Transf transform = matrix ? matrix->CorvaneTransf() : Transf();
    return Create<stp_axis2_placement_3d>()
        .axis(MakeDirection(transform.Scaling() * transform.Affine().Row(2)))
        .ref_direction(MakeDirection(transform.Affine().Row(0)))
        .location(MakeCartesianPoint(Position{} + transform.Translation()));
}

}  // namespace

void STEPExporter::ExportInstance(const IInstance& instance) {
    NoteIfHidden(instance, instance);
    const STEPProductShapeData* child = FindProductData(instance.InstanceChildId().Id());
    if (!child || !currentShape) {
        ReportError("Instance (" + instance.Id().Str() + ") refers to a component that was not exported");
        return;
    }
    if (child->Holds(*currentShape)) {
        ReportError("Instance (" + instance.Id().Str() + ") would place a component within itself");
        return;
    }

    const stp_axis2_placement_3d placement = MakeOccurrencePlacement(instance.Transformation());
    const UTF8String name = instance.Name().ToUTF8();
    const auto occurrence = Create<stp_next_assembly_usage_occurrence>()
                                .id(name)
                                .name(name)
                                .description(name)
                                .reference_designator(name)
                                .relating_product_definition(currentShape->productDefinition)
                                .related_product_definition(child->productDefinition);
    const auto shape = Create<stp_product_definition_shape>().definition(occurrence);
    const auto usage = Create<stp_context_dependent_shape_representation>().represented_product_relation(shape);

    const stp_representation_item childOrigin = child->mainRepresentation.items()[0];
    const auto relationship =
        Create<stp_representation_relationship_with_transformation_and_shape_representation_relationship>()
            .rep_1(child->mainRepresentation)
            .rep_2(currentShape->mainRepresentation)
            .transformation_operator(
                Create<stp_item_defined_transformation>().transform_item_1(childOrigin).transform_item_2(placement));
    usage.representation_relation(relationship);
    currentShape->mainRepresentation.items().add(placement);
    currentShape->placed.push_back(child);
    hierarchy.SetInstanceOccurrence(instance.Id(), relationship, occurrence);
    STEPPropertyExporter(ValueLookup(), occurrence, currentShape->context).ExportProperties(instance.Properties());
}

stp_next_assembly_usage_occurrence STEPExporter::FindNextAssemblyUsageOccurrence(const UTF8String& instanceId) const {
    const STEPInstanceEntry* entry = hierarchy.FindInstanceEntry(instanceId);
    return entry ? entry->occurrence : nullptr;
}

}  // namespace corvane
