/*
 * Decides which STEP entity a datum target becomes and ties shape aspects to the exported
 * geometry. MakeDatumTarget picks the entity type from the target's datum, parameters and
 * geometry, and ExportShapeAspectDetails then goes by that type: a placed target gets its
 * parameters, a datum target gets a feature that carries its geometry, and another aspect is
 * linked to its items directly. Lookups, warnings, shared features and deferred references go
 * through `manager`, so what was exported earlier can be reused here.
 */
#include <string>
#include <string_view>
#include <vector>

#include "corvane/pmi_center_of_symmetry.h"
#include "exporter/exporter.h"
#include "geometry/placements.h"
#include "pmi/base_exporter.h"
#include "pmi/constructors.h"

namespace corvane {
namespace {

using TargetType = pmi::DatumTarget::DatumTargetTypeEnum;

// The messages that begin a sentence get their ending in MakeDatumTarget, which picks it by
// whether the target has geometry. ReportPMIWarning puts the object's id in place of %PMIID%.
constexpr std::string_view kTargetOfNoDatum = "Datum target (%PMIID%) establishes no datum";
constexpr std::string_view kKeptAsAspect = "; it is exported as a plain shape aspect!";
constexpr std::string_view kOrientationIsDegenerate = "Orientation of datum target (%PMIID%) is degenerate";
constexpr std::string_view kLengthIsMissing = "Datum target (%PMIID%) lacks a length of its type";
/// What follows the fault of a target's parameters, as the target has geometry or not.
constexpr std::string_view kParametersLeftOut = "; its parameters are not exported!";
constexpr std::string_view kTargetLeftOut = ", and it has no geometry; it is not exported!";

// The switch has no default, so a compiler can warn when an enumerator is added; the last return
// covers a value outside the enumeration.
const char* DatumTargetTypeName(TargetType type) {
    switch (type) {
        case TargetType::kPoint: return "point";
        case TargetType::kLine: return "line";
        case TargetType::kCircle: return "circle";
        case TargetType::kRectangle: return "rectangle";
        case TargetType::kArea: return "area";
    }
    return "";
}

// Looks up the last object of each path, or its sub-entity, and joins the results in path order. A
// path that finds nothing adds nothing, so an empty list means that the aspect has no exported
// geometry.
ItemList IdentifiedItems(const STEPSemanticPMIExporter& manager, const pmi::ShapeAspect& aspect) {
    ItemList items;
    for (std::size_t i = 0; i < aspect.CountItems(); ++i) {
        const ItemSpan found = manager.FindItemsForPath(aspect.ItemAt(i), false);
        items.insert(items.end(), found.begin(), found.end());
    }
    return items;
}

/// The items of one object are placed together, so its first item stands for them all.
PendingReference ReferenceFor(stp_item_identified_representation_usage usage, const STEPSemanticPMIExporter& manager,
                              const pmi::ShapeAspect& aspect) {
    PendingReference reference{usage, {}, manager.IsComponentPathTarget(aspect.Id()), {}, aspect.Id()};
    for (std::size_t i = 0; i < aspect.CountItems(); ++i) {
        const pmi::PathWithSubEntId& item = aspect.ItemAt(i);
        // The candidate comes from the path's first object, while the usage itself identifies what
        // lies at the path's end.
        const ItemSpan anchors = manager.FindItemsForPath(item, true);
        if (!anchors.empty()) reference.candidates.push_back(anchors.front());
        // This also guards the next line: an empty path finds no items, so Size() - 1 is not
        // computed for it.
        if (manager.FindItemsForPath(item, false).empty()) continue;
        // The last resort is the object that holds the item, without regard to a sub-entity.
        const ItemSpan holders = manager.Owner().GetObjectItems(item.Path().At(item.Path().Size() - 1));
        if (!holders.empty()) reference.lastResorts.push_back(holders.front());
    }
    return reference;
}

/// Null for anything but a planar face.
stp_axis2_placement_3d PlanePosition(stp_representation_item item) {
    const auto face = As<stp_face_surface>(item);
    // As yields null for another type, so the face is tested before its geometry is read.
    const auto plane = face ? As<stp_plane>(face.face_geometry()) : nullptr;
    return plane ? plane.position() : nullptr;
}

Position LocationOf(stp_axis2_placement_3d placement) {
    const auto xyz = placement.location().coordinates();
    return {xyz[0], xyz[1], xyz[2]};
}

Vector AxisOf(stp_axis2_placement_3d placement) {
    const auto xyz = placement.axis().direction_ratios();
    return {xyz[0], xyz[1], xyz[2]};
}

/// Null unless the items are two parallel planar faces.
stp_axis2_placement_3d MakeMiddlePlacement(const ItemList& items) {
    // A middle plane is defined by one pair of faces; with three items there would be no telling
    // which two to take.
    if (items.size() != 2) return nullptr;
    const stp_axis2_placement_3d first = PlanePosition(items[0]);
    const stp_axis2_placement_3d second = PlanePosition(items[1]);
    if (!first || !second) return nullptr;
    Position origin;
    Vector normal;
    // The call fills origin and normal, which may be read only when its result passes IsSpecified.
    if (!IsSpecified(pmi::CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes(
            LocationOf(first), AxisOf(first), LocationOf(second), AxisOf(second), origin, normal))) {
        return nullptr;
    }
    const auto placement = Create<stp_axis2_placement_3d>();
    FillAxis2PlacementLocationAndAxis(origin, normal, placement);
    // The middle plane is parallel to the first face, so a direction that lies in that face lies
    // in the new plane too and can serve as its reference direction.
    return placement.ref_direction(first.ref_direction());
}

// The position of a name is the index of its length in the target: for a rectangle with the
// lengths 20 and 10, 20 is the "target length" and 10 the "target width". The number of names is
// also the number of lengths that ParameterFault asks for, so points and areas need none.
std::vector<const char*> TargetLengthNames(TargetType type) {
    switch (type) {
        case TargetType::kLine: return {"target length"};
        case TargetType::kCircle: return {"target diameter"};
        case TargetType::kRectangle: return {"target length", "target width"};
        default: return {};
    }
}

/// Empty when the target has the orientation and the lengths that its type needs.
std::string_view ParameterFault(const pmi::DatumTarget& target) {
    if (!PlacesAFrame(target.Orientation())) return kOrientationIsDegenerate;
    const std::size_t needed = TargetLengthNames(target.DatumTargetType()).size();
    // The count is checked before LengthAt is called with these indices. Surplus lengths are no
    // fault: of a circle's two lengths the first is the diameter and the second is ignored.
    if (target.CountLengths() < needed) return kLengthIsMissing;
    for (std::size_t i = 0; i < needed; ++i) {
        // A value in another unit, such as degrees, counts as a missing length.
        if (MeasureUnitCategory(target.LengthAt(i).Unit()) != UnitCategory::kLength) return kLengthIsMissing;
    }
    return {};
}

/// The target's parameters must be complete: the rules of the entity want each item that its type names.
ItemList MakeTargetParameters(const pmi::DatumTarget& target) {
    // The orientation comes first and the lengths follow, so a point gives one item and a
    // rectangle three. ParameterFault must have found no fault before this is called, because the
    // lengths are read here without a check of their count.
    ItemList items{MakeAxis2Placement3dFromMatrix(target.Orientation()).name("orientation")};
    const std::vector<const char*> names = TargetLengthNames(target.DatumTargetType());
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto length = Create<stp_length_measure_with_unit_and_measure_representation_item>().name(names[i]);
        SetLengthMeasure(length, target.LengthAt(i));
        items.emplace_back(length);
    }
    return items;
}

// Builds the chain from the target to its parameters: a property definition describes the entity,
// and a shape definition representation joins that property to the representation with the
// parameters.
void ExportTargetParameters(stp_shape_aspect entity, const pmi::DatumTarget& target,
                            stp_representation_context context) {
    const auto parameters =
        MakeRepresentation<stp_shape_representation_with_parameters>("", MakeTargetParameters(target), context);
    const stp_property_definition property = MakePropertyDefinition("", "", entity);
    Create<stp_shape_definition_representation>().definition(property).used_representation(parameters);
}

}  // namespace

// Checks the directions at row indices 2 and 0 of the affine part. ParameterFault asks this before
// an orientation is turned into a placement.
bool PlacesAFrame(const Matrix3d& matrix) {
    const Matrix& axes = matrix.CorvaneTransf().Affine();
    return IsProperFrame(axes.Row(2), axes.Row(0));
}

// Null means that the target is not exported. A circle without a diameter, for example, becomes a
// plain stp_datum_target if it has geometry and null if it has none, with a warning in both cases.
stp_shape_aspect STEPPMIBaseExporter::MakeDatumTarget(const pmi::DatumTarget& target) const {
    const bool hasGeometry = !IdentifiedItems(manager, target).empty();
    // This comes before the parameters are looked at, since a target without a datum can't become
    // a datum target entity, however complete it is.
    if (!manager.EstablishesDatum(target.Id())) {
        manager.ReportPMIWarning(std::string(kTargetOfNoDatum).append(hasGeometry ? kKeptAsAspect : kTargetLeftOut),
                                 target);
        return hasGeometry ? CreateShapeAspect(target, true) : nullptr;
    }
    // An area is placed by its geometry alone; so is a target whose parameters can't place it, as a datum target
    // that is no placed feature.
    const char* type = DatumTargetTypeName(target.DatumTargetType());
    if (target.DatumTargetType() != TargetType::kArea) {
        const std::string_view fault = ParameterFault(target);
        // Geometry is not asked for here: the orientation and lengths are enough to place the
        // target.
        if (fault.empty()) {
            return CreateShapeAspect<stp_placed_datum_target_feature>(target, true, {}, type)
                .target_id(target.TargetID());
        }
        manager.ReportPMIWarning(std::string(fault).append(hasGeometry ? kParametersLeftOut : kTargetLeftOut), target);
    }
    if (!hasGeometry) return nullptr;
    return CreateShapeAspect<stp_datum_target>(target, true, {}, type).target_id(target.TargetID());
}

void STEPPMIBaseExporter::ExportShapeAspectDetails(stp_shape_aspect entity, const pmi::ShapeAspect& aspect) const {
    const auto* target = dynamic_cast<const pmi::DatumTarget*>(&aspect);
    // The entity's type counts as well as the object's: a target that was kept as a plain aspect
    // takes the other branch and is linked to its geometry like any aspect.
    if (target && Is<stp_datum_target>(entity)) {
        // MakeDatumTarget creates this type only after ParameterFault has found nothing, which is
        // what ExportTargetParameters relies on.
        if (Is<stp_placed_datum_target_feature>(entity)) {
            ExportTargetParameters(entity, *target, manager.CurrentRepresentationContext());
        }
        ExportTargetFeature(entity, *target);
    } else {
        LinkShapeAspectGeometry(entity, aspect);
    }
    manager.AddIdAttribute(entity, aspect.Id());
}

void STEPPMIBaseExporter::LinkShapeAspectGeometry(stp_shape_aspect entity, const pmi::ShapeAspect& aspect) const {
    const ItemList items = IdentifiedItems(manager, aspect);
    // Without items of its own, a centre of symmetry can still get a plane constructed from the
    // aspect it relates to; other aspects stay unlinked.
    if (items.empty()) {
        if (const auto* centre = dynamic_cast<const pmi::CentreOfSymmetry*>(&aspect)) {
            ExportCentreOfSymmetryPlane(*centre, As<stp_centre_of_symmetry>(entity));
        }
        return;
    }
    // One item is named directly, while several are wrapped in a set so that a single usage covers
    // them. The representation is left empty, and the usage is handed over with its candidates as
    // a deferred reference.
    const stp_item_identified_representation_usage usage =
        items.size() == 1
            ? MakeItemIdentifiedRepresentationUsage<stp_geometric_item_specific_usage>("", "", entity, {}, items[0])
            : MakeItemIdentifiedRepresentationUsage("", "", entity, {}, stp_set_representation_item(items));
    manager.Owner().AddDeferredReference(ReferenceFor(usage, manager, aspect));
}

void STEPPMIBaseExporter::ExportCentreOfSymmetryPlane(const pmi::CentreOfSymmetry& centre,
                                                      stp_centre_of_symmetry entity) const {
    const auto* related = dynamic_cast<const pmi::ShapeAspect*>(manager.Cache().PMIObject(centre.RelatedId()));
    // The entity is null when the centre was exported as another type, because the caller casts
    // it.
    if (!entity || !related) return;
    const stp_axis2_placement_3d position = MakeMiddlePlacement(IdentifiedItems(manager, *related));
    if (!position) return;
    const auto plane = Create<stp_plane>().name("Plane for center of symmetry").position(position);
    // Fetched only once a position is known: the first call creates the representation, which
    // would otherwise stay empty if no plane followed.
    const stp_representation representation = manager.GetCentreOfSymmetryRepresentation();
    representation.items().add(plane);
    MakeItemIdentifiedRepresentationUsage<stp_geometric_item_specific_usage>("", "", entity, representation, plane);
}

void STEPPMIBaseExporter::ExportTargetFeature(stp_shape_aspect entity, const pmi::DatumTarget& target) const {
    stp_shape_aspect feature;
    // An aspect already registered for the same geometry serves as the feature. It is exported now
    // if that has not happened yet, and if its export fails the target gets no relationship.
    if (const UTF8String* id = manager.FindShapeAspectByGeometry(target)) {
        feature = As<stp_shape_aspect>(manager.ExportPMIObject(*id));
        if (!feature) return;
    } else {
        // Targets on one geometry share its feature, so that one usage identifies each item.
        stp_shape_aspect unshared;
        // `shared` refers to the manager's own entry, so the assignment below keeps the feature
        // for the next target on this geometry. Targets without items have no geometry in common,
        // so each of them gets a feature through the local variable.
        stp_shape_aspect& shared = target.CountItems() > 0 ? manager.TargetFeatureOfGeometry(target) : unshared;
        if (!shared) {
            shared = CreateShapeAspect(target, true, {}, "");
            LinkShapeAspectGeometry(shared, target);
            // The target's own id goes to the target entity, so the feature made for it gets a
            // generated name.
            manager.AddIdAttribute(shared, manager.NextEntityName(GeneratedName::kShapeAspect));
        }
        feature = shared;
    }
    const auto relationship = MakeShapeAspectRelationship<stp_feature_for_datum_target_relationship>(
        "", target.Name().ToUTF8(), feature, entity);
    manager.AddIdAttribute(relationship, manager.NextEntityName(GeneratedName::kShapeAspectRelationship));
}

}  // namespace corvane
