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

using TargetType = pmi::DatumTarget::DatumTargetTypeEnum;

constexpr std::string_view kOffsetIsNoMeasure =
    "Length or angle unit is expected for ParallelOffset::Offset in shape aspect (%PMIID%)!";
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

}  // namespace

bool STEPShapeAspectExporter::CanDerive(const pmi::DerivedShapeAspect& derived) {
    const auto* parallel = dynamic_cast<const pmi::ParallelOffset*>(&derived);
    return !parallel || MeasureUnitCategory(parallel->Offset().Unit()) != UnitCategory::kOther;
}

RoseObject STEPShapeAspectExporter::Export() {
    if (const auto* derived = AspectAs<pmi::DerivedShapeAspect>()) return Finish(MakeDerivedShapeAspect(*derived));
    if (const auto* feature = AspectAs<pmi::DatumFeature>()) {
        // A feature made of other aspects has neither geometry nor an id of its own.
        if (!feature->ComponentIds().IsEmpty()) return MakeCompositeShapeAspect(*feature);
        return Finish(CreateShapeAspect<stp_datum_feature>(aspect, true));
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
    const auto* target = AspectAs<pmi::DatumTarget>();
    const bool placedByParameters = target && target->DatumTargetType() != TargetType::kArea;
    if (!placedByParameters && !HasResolvedGeometry()) return nullptr;
    if (target) {
        const char* type = DatumTargetTypeName(target->DatumTargetType());
        return CreateShapeAspect<stp_placed_datum_target_feature>(aspect, true, {}, type).target_id(target->TargetID());
    }
    if (AspectAs<pmi::SymmetricShapeAspect>()) {
        // A symmetry is told by what is derived from it, such as its centre.
        if (manager.IsDerivationBase(aspect.Id())) return CreateShapeAspect<stp_symmetric_shape_aspect>(aspect, true);
        manager.ReportPMIWarning(kSymmetryWithoutDerivation, aspect);
    }
    return CreateShapeAspect(aspect, true);
}

stp_shape_aspect STEPShapeAspectExporter::CreateComposite(std::size_t components) const {
    // First, since a group can be a datum feature too, and a datum can rest on nothing else.
    if (AspectAs<pmi::DatumFeature>()) return CreateShapeAspect<stp_datum_feature>(aspect, true);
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
    if (const auto feature = As<stp_datum_feature>(manager.ExportPMIObject(datum.TargetDatumFeatureId()))) {
        establishFrom(feature, datum.Description().ToUTF8());
        manager.AddDatumFeature(entity, feature);
    }
    for (const UTF8String& id : datum.DatumTargetIds()) {
        if (const auto target = As<stp_datum_target>(manager.ExportPMIObject(id)))
            establishFrom(target, "datum target");
    }
    return entity;
}

stp_multi_or_next_assembly_usage_occurrence STEPShapeAspectExporter::GetDesignator(const IdSet& path) const {
    // One occurrence designates itself: a designator of it alone would repeat its id and its ends, which are unique.
    if (path.Size() == 1) return manager.Owner().FindNextAssemblyUsageOccurrence(path.At(0));
    if (const auto known = manager.FindOccurrencePathDesignator(path)) return known;
    // Paths through two placements of one assembly have the same ends, so the path's instances tell them apart.
    std::string pathId;
    for (const UTF8String& id : path) pathId.append(pathId.empty() ? "" : "/").append(id.Str());
    const auto designator = Create<stp_multi_level_reference_designator>().id(pathId);
    for (const UTF8String& id : path) designator.location().add(manager.Owner().FindNextAssemblyUsageOccurrence(id));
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
