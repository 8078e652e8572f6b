#include "pmi/shape_aspect_exporter.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "consumer/container_snapshots.h"
#include "exporter/exporter.h"
#include "pmi/constructors.h"

namespace corvane {
namespace {

constexpr std::string_view kOffsetIsNoMeasure =
    "Length or angle unit is expected for ParallelOffset::Offset in shape aspect (%PMIID%)!";
constexpr std::string_view kPathLeadsElsewhere =
    "Location of component path shape aspect (%PMIID%) is no path of instances down from its component and is not "
    "exported!";
constexpr std::string_view kCompositeOfOne =
    "Composite shape aspect (%PMIID%) has only one component that is exported; it is exported as a plain shape "
    "aspect!";
constexpr std::string_view kAlignmentOfOne =
    "Geometric alignment (%PMIID%) derives from only one shape aspect; it is exported as a derived shape aspect!";
constexpr std::string_view kContactOfOne =
    "Geometric contact (%PMIID%) derives from only one shape aspect; it is exported as a derived shape aspect!";
constexpr std::string_view kPathAspectIsKnown =
    "Component path shape aspect (%PMIID%) has the path and the target of another one and is exported as that one!";
constexpr std::string_view kSymmetryWithoutDerivation =
    "Symmetric shape aspect (%PMIID%) is the base of no derived shape aspect; it is exported as a plain shape "
    "aspect!";

/// Whether the first occurrence places a product in the root, and each further one in the product that the one
/// before placed, as the designator of the path must chain them.
bool LeadsDownFrom(stp_product_definition root, const IdSet& path, const STEPExporter& exporter) {
    stp_product_definition parent = root;
    for (const UTF8String& id : path) {
        const stp_next_assembly_usage_occurrence occurrence = exporter.FindNextAssemblyUsageOccurrence(id);
        if (!parent || As<stp_product_definition>(occurrence.relating_product_definition()) != parent) return false;
        parent = As<stp_product_definition>(occurrence.related_product_definition());
    }
    return true;
}

constexpr std::string_view kFeatureOfNoDatum =
    "Datum feature (%PMIID%) establishes no datum; it is exported as a plain shape aspect!";

}  // namespace

bool STEPShapeAspectExporter::CanDerive(const pmi::DerivedShapeAspect& derived) {
    const auto* parallel = dynamic_cast<const pmi::ParallelOffset*>(&derived);
    return !parallel || MeasureUnitCategory(parallel->Offset().Unit()) != UnitCategory::kOther;
}

RoseObject STEPShapeAspectExporter::Export() {
    if (const auto* derived = AspectAs<pmi::DerivedShapeAspect>()) return Finish(MakeDerivedShapeAspect(*derived));
    if (const auto* feature = AspectAs<pmi::DatumFeature>()) {
        const bool establishes = manager.EstablishesDatum(feature->Id());
        // A feature made of other aspects has neither geometry nor an id of its own.
        const stp_shape_aspect entity =
            !feature->ComponentIds().IsEmpty()
                ? MakeCompositeShapeAspect(*feature)
                : Finish(establishes ? CreateShapeAspect<stp_datum_feature>(aspect, true) : MakeGeometryShapeAspect());
        if (entity && !establishes) manager.ReportPMIWarning(kFeatureOfNoDatum, aspect);
        return entity;
    }
    if (const auto* whole = AspectAs<pmi::CompositeShapeAspect>()) return Finish(MakeCompositeShapeAspect(*whole));
    if (const auto* datum = AspectAs<pmi::Datum>()) return Finish(MakeDatum(*datum));
    if (const auto* path = AspectAs<pmi::ComponentPathShapeAspect>())
        return Finish(MakeComponentPathShapeAspect(*path));
    if (IsWholePart()) return manager.CurrentProductDefinitionShape();
    return Finish(MakeGeometryShapeAspect());
}

bool STEPShapeAspectExporter::IsWholePart() const {
    return aspect.CountItems() == 1 && aspect.ItemAt(0) == pmi::PathWithSubEntId();
}

bool STEPShapeAspectExporter::HasResolvedGeometry() const {
    for (std::size_t i = 0; i < aspect.CountItems(); ++i) {
        if (!manager.FindItemsForPath(aspect.ItemAt(i), false).empty()) return true;
    }
    return false;
}

stp_shape_aspect STEPShapeAspectExporter::Finish(stp_shape_aspect entity) const {
    if (entity) ExportShapeAspectDetails(entity, aspect);
    return entity;
}

template <class Relationship>
void STEPShapeAspectExporter::Relate(rose::Text description, stp_shape_aspect relating,
                                     stp_shape_aspect related) const {
    const UTF8String name = manager.NextEntityName(GeneratedName::kShapeAspectRelationship);
    manager.AddIdAttribute(MakeShapeAspectRelationship<Relationship>(name, description, relating, related), name);
}

stp_shape_aspect STEPShapeAspectExporter::MakeGeometryShapeAspect() const {
    if (const auto* target = AspectAs<pmi::DatumTarget>()) return MakeDatumTarget(*target);
    if (!HasResolvedGeometry()) return nullptr;
    if (AspectAs<pmi::SymmetricShapeAspect>()) {
        // A symmetry is told by what is derived from it, such as its centre.
        if (manager.IsDerivationBase(aspect.Id())) return CreateShapeAspect<stp_symmetric_shape_aspect>(aspect, true);
        manager.ReportPMIWarning(kSymmetryWithoutDerivation, aspect);
    }
    return CreateShapeAspect(aspect, true);
}

stp_shape_aspect STEPShapeAspectExporter::CreateComposite(std::size_t components) const {
    // First, since a group can be a datum feature too, and a datum can rest on nothing else. A feature that contains
    // itself has its datum feature made by the inner entry, which establishes the datum.
    const bool isDatumFeature = AspectAs<pmi::DatumFeature>() && manager.EstablishesDatum(aspect.Id());
    if (isDatumFeature && !manager.FindExportedPMI(aspect.Id()))
        return CreateShapeAspect<stp_datum_feature>(aspect, true);
    // A composite is made of two aspects at least; a plain aspect stands for its one component.
    if (components < 2) {
        manager.ReportPMIWarning(kCompositeOfOne, aspect);
        return CreateShapeAspect(aspect, true);
    }
    if (AspectAs<pmi::CompositeGroupShapeAspect>()) {
        return CreateShapeAspect<stp_composite_group_shape_aspect>(aspect, true);
    }
    if (AspectAs<pmi::AllAroundShapeAspect>()) return CreateShapeAspect<stp_all_around_shape_aspect>(aspect, true);
    if (AspectAs<pmi::BetweenShapeAspect>()) return CreateShapeAspect<stp_between_shape_aspect>(aspect, true);
    return CreateShapeAspect<stp_composite_shape_aspect>(aspect, true);
}

stp_shape_aspect STEPShapeAspectExporter::MakeCompositeShapeAspect(const pmi::CompositeShapeAspect& composite) const {
    // Each component with the name of its relationship, given as the component is exported.
    std::vector<std::pair<stp_shape_aspect, UTF8String>> components;
    for (const UTF8String& id : composite.ComponentIds()) {
        if (const auto component = As<stp_shape_aspect>(manager.ExportPMIObject(id))) {
            components.emplace_back(component, manager.NextEntityName(GeneratedName::kShapeAspectRelationship));
        }
    }
    if (components.empty()) return nullptr;
    const stp_shape_aspect entity = CreateComposite(components.size());
    // A between aspect runs from its first component to its last one.
    const bool isBetween = As<stp_between_shape_aspect>(entity) != nullptr;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const auto& [component, name] = components[i];
        rose::Text role = component.name();
        if (isBetween && i == 0) role = "start feature";
        if (isBetween && i + 1 == components.size()) role = "end feature";
        manager.AddIdAttribute(MakeShapeAspectRelationship(role, component.description(), entity, component), name);
    }
    return entity;
}

stp_shape_aspect STEPShapeAspectExporter::CreateDerived() const {
    if (AspectAs<pmi::Apex>()) return CreateShapeAspect<stp_apex>(aspect, false);
    if (AspectAs<pmi::CentreOfSymmetry>()) return CreateShapeAspect<stp_centre_of_symmetry>(aspect, false);
    // An alignment or a contact derives from two aspects at least; the host names one, so it is a plain derivation.
    if (AspectAs<pmi::GeometricAlignment>()) {
        manager.ReportPMIWarning(kAlignmentOfOne, aspect);
        return CreateShapeAspect<stp_derived_shape_aspect>(aspect, false);
    }
    if (AspectAs<pmi::GeometricContact>()) {
        manager.ReportPMIWarning(kContactOfOne, aspect);
        return CreateShapeAspect<stp_derived_shape_aspect>(aspect, false);
    }
    if (AspectAs<pmi::PerpendicularTo>()) return CreateShapeAspect<stp_perpendicular_to>(aspect, false);
    if (AspectAs<pmi::SpatialExtension>()) return CreateShapeAspect<stp_extension>(aspect, false);
    if (AspectAs<pmi::Tangent>()) return CreateShapeAspect<stp_tangent>(aspect, false);
    if (const auto* parallel = AspectAs<pmi::ParallelOffset>()) {
        return CreateShapeAspect<stp_parallel_offset>(aspect, false).offset(CreateMeasureWithUnit(parallel->Offset()));
    }
    return CreateShapeAspect<stp_derived_shape_aspect>(aspect, false);
}

stp_shape_aspect STEPShapeAspectExporter::MakeDerivedShapeAspect(const pmi::DerivedShapeAspect& derived) const {
    if (!CanDerive(derived)) {
        manager.ReportPMIWarning(kOffsetIsNoMeasure, aspect);
        return nullptr;
    }
    const auto related = As<stp_shape_aspect>(manager.ExportPMIObject(derived.RelatedId()));
    if (!related) return nullptr;
    const stp_shape_aspect entity = CreateDerived();
    Relate<stp_shape_aspect_deriving_relationship>(entity.description(), entity, related);
    return entity;
}

stp_shape_aspect STEPShapeAspectExporter::MakeDatum(const pmi::Datum& datum) const {
    stp_datum entity;
    const auto establishFrom = [&](stp_shape_aspect source, rose::Text description) {
        if (!entity) entity = CreateShapeAspect<stp_datum>(datum, false, "").identification(datum.DatumID());
        Relate(description, source, entity);
    };
    // A feature or target establishes one datum, which was settled beforehand.
    const auto exportSource = [&](const UTF8String& id) {
        return manager.Establishes(id, datum.Id()) ? manager.ExportPMIObject(id) : nullptr;
    };
    if (const auto feature = As<stp_datum_feature>(exportSource(datum.TargetDatumFeatureId()))) {
        establishFrom(feature, datum.Description().ToUTF8());
        manager.AddDatumFeature(entity, feature);
    }
    for (const UTF8String& id : datum.DatumTargetIds()) {
        if (const auto target = As<stp_datum_target>(exportSource(id))) establishFrom(target, "datum target");
    }
    return entity;
}

stp_multi_or_next_assembly_usage_occurrence STEPShapeAspectExporter::GetDesignator(const IdSet& path) const {
    // One occurrence designates itself: a designator of it alone would repeat its id and its ends, which are unique.
    if (path.Size() == 1) return manager.Owner().FindNextAssemblyUsageOccurrence(path.At(0));
    if (const auto known = manager.FindOccurrencePathDesignator(path)) return known;
    const auto designator = Create<stp_multi_level_reference_designator>();
    // The id is the path of the occurrences' designators from the root, as "/left/pin", which sets it apart from
    // the root's own occurrences, themselves usages of the root.
    std::string designators;
    for (const UTF8String& id : path) {
        const stp_next_assembly_usage_occurrence occurrence = manager.Owner().FindNextAssemblyUsageOccurrence(id);
        designator.location().add(occurrence);
        designators.append("/").append(occurrence.reference_designator().view());
    }
    const auto root = As<stp_product_definition>(designator.location()[0].relating_product_definition());
    designator.id(manager.Owner().MakeUsageId(root, designators));
    manager.AddOccurrencePathDesignator(path, designator);
    return designator;
}

stp_shape_aspect STEPShapeAspectExporter::MakeComponentPathShapeAspect(
    const pmi::ComponentPathShapeAspect& object) const {
    const STEPExporter& exporter = manager.Owner();
    const IdSet& path = object.Location();
    const auto isMissing = [&](const UTF8String& id) { return !exporter.FindNextAssemblyUsageOccurrence(id); };
    // Location and component aspect are mandatory: an empty path, or a missing occurrence or target, makes none.
    if (path.IsEmpty() || std::any_of(path.begin(), path.end(), isMissing)) return nullptr;
    const STEPProductShapeData* root = exporter.CurrentProductShape();
    if (!root || !LeadsDownFrom(root->productDefinition, path, exporter)) {
        manager.ReportPMIWarning(kPathLeadsElsewhere, object);
        return nullptr;
    }
    const auto target = As<stp_shape_aspect>(manager.ExportPMIObject(object.ComponentId()));
    if (!target) return nullptr;
    // A path and a target make one aspect, which the schema wants written once.
    if (const auto known = manager.FindComponentPathShapeAspect(path, target)) {
        manager.ReportPMIWarning(kPathAspectIsKnown, aspect);
        return known;
    }

    // The target was made as an aspect of the root, which carries it.
    const IInstance* instance = exporter.FindInstance(path.At(path.Size() - 1));
    if (const auto* component = instance ? exporter.FindProductData(instance->InstanceChildId().Id()) : nullptr) {
        target.of_shape(component->productDefinitionShape);
    }
    const auto entity = CreateShapeAspect<stp_component_path_shape_aspect>(object, true)
                            .component_shape_aspect(target)
                            .location(GetDesignator(path));
    manager.AddComponentPathShapeAspect(path, target, entity);
    return entity;
}

}  // namespace corvane
