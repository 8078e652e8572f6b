/*
 * Places an exported component within the shape that is being built, once for each instance. An
 * instance becomes a usage occurrence between two product definitions, together with a
 * relationship that carries the child's shape to its placement. Both are kept in the hierarchy
 * under the instance's id, where the overrides of an assembly later find them. The child must have
 * been exported before its instance, and an instance that can't be placed is reported and skipped.
 */
#include "exporter/exporter.h"
#include "exporter/product_shape_data.h"
#include "exporter/property_exporter.h"
#include "exporter/registry.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

/// Null, making nothing, when the transform's axes can't orient the child.
stp_axis2_placement_3d MakeOccurrencePlacement(const Matrix3d* matrix) {
    const Transf transform = matrix ? matrix->CorvaneTransf() : Transf();
    const Vector axis = transform.Scaling() * transform.Affine().Row(2);
    const Vector ref = transform.Affine().Row(0);
    if (!IsProperFrame(axis, ref)) return nullptr;
    return Create<stp_axis2_placement_3d>()
        .axis(MakeDirection(axis))
        .ref_direction(MakeDirection(ref))
        .location(MakeCartesianPoint(Position{} + transform.Translation()));
}

using ShapeRelationship = stp_representation_relationship_with_transformation_and_shape_representation_relationship;

// The parent is the relating side and the child the related one. The id serves as reference
// designator too, and comes from MakeUsageId so that it is unique within the parent.
stp_next_assembly_usage_occurrence MakeOccurrence(const UTF8String& name, const UTF8String& id,
                                                  const STEPProductShapeData& parent,
                                                  const STEPProductShapeData& child) {
    return Create<stp_next_assembly_usage_occurrence>()
        .id(id)
        .name(name)
        .description(name)
        .reference_designator(id)
        .relating_product_definition(parent.productDefinition)
        .related_product_definition(child.productDefinition);
}

/// Moves the child's shape into the parent's, taking the child's origin to the placement, which joins the parent's
/// items.
ShapeRelationship PlaceChildShape(const STEPProductShapeData& parent, const STEPProductShapeData& child,
                                  stp_next_assembly_usage_occurrence occurrence, stp_axis2_placement_3d placement) {
    const auto shape = Create<stp_product_definition_shape>().definition(occurrence);
    const auto usage = Create<stp_context_dependent_shape_representation>().represented_product_relation(shape);

    // The first item of a component's main representation must be its origin placement. Whatever
    // else is added to that representation has to come after it.
    const stp_representation_item childOrigin = child.mainRepresentation.items()[0];
    // The two sides must correspond: `rep_1` and `transform_item_1` belong to the child, `rep_2`
    // and `transform_item_2` to the parent. Swapping one pair alone would tie a placement to the
    // wrong representation.
    const auto relationship =
        Create<ShapeRelationship>()
            .rep_1(child.mainRepresentation)
            .rep_2(parent.mainRepresentation)
            .transformation_operator(
                Create<stp_item_defined_transformation>().transform_item_1(childOrigin).transform_item_2(placement));
    usage.representation_relation(relationship);
    // Added behind the existing items, so the parent's own origin stays first for when the parent
    // is placed in turn.
    parent.mainRepresentation.items().add(placement);
    return relationship;
}

}  // namespace

void STEPExporter::ExportInstance(const IInstance& instance) {
    NoteIfHidden(instance, instance);
    const STEPProductShapeData* child = FindProductData(instance.InstanceChildId().Id());
    if (!child || !currentShape) {
        ReportError("Instance (" + instance.Id().Str() + ") refers to a component that was not exported");
        return;
    }
    // Once B is placed in A, an instance of A within B is refused here, because A already holds B.
    // A circle of components would have no finite structure.
    if (child->Holds(*currentShape)) {
        ReportError("Instance (" + instance.Id().Str() + ") would place a component within itself");
        return;
    }

    // Made before the occurrence, so that a refused instance leaves no usage behind and takes up
    // no usage id.
    const stp_axis2_placement_3d placement = MakeOccurrencePlacement(instance.Transformation());
    if (!placement) {
        ReportError("Instance (" + instance.Id().Str() + ") has no proper axes and was not exported");
        return;
    }
    const UTF8String name = instance.Name().ToUTF8();
    const auto occurrence =
        MakeOccurrence(name, MakeUsageId(currentShape->productDefinition, name), *currentShape, *child);
    const auto relationship = PlaceChildShape(*currentShape, *child, occurrence, placement);
    // Noted only after the child has really been placed, so a refused instance does not count as
    // content of this shape.
    currentShape->placed.push_back(child);
    // ResolveComponentPath needs this relationship: it gives up on a path that leads through an
    // instance without one.
    hierarchy.SetInstanceOccurrence(instance.Id(), relationship, occurrence);
    STEPPropertyExporter(ValueLookup(), occurrence, currentShape->context).ExportProperties(instance.Properties());
}

UTF8String STEPExporter::MakeUsageId(stp_product_definition relating, const UTF8String& wanted) {
    // Each relating product definition has its own set of names, made at its first use and left
    // untouched by later calls. The same name can therefore be used again under another parent.
    return usageIds.try_emplace(relating, "_").first->second.MakeUniqueName(wanted);
}

stp_next_assembly_usage_occurrence STEPExporter::FindNextAssemblyUsageOccurrence(const UTF8String& instanceId) const {
    // The answer is null for an unknown instance, and also for a known one whose entry holds no
    // occurrence.
    const STEPInstanceEntry* entry = hierarchy.FindInstanceEntry(instanceId);
    return entry ? entry->occurrence : nullptr;
}

}  // namespace corvane
