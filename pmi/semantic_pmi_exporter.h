#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "corvane/components.h"
#include "corvane/pmi_cache.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_geometric_tolerance.h"
#include "corvane/pmi_shape_aspects.h"
#include "exporter/id_table.h"
#include "exporter/item_index.h"
#include "step/schema.h"

namespace corvane {

namespace pmi = PMI3DAExtensionData;

class STEPExporter;

/// The kinds of entity that get a numbered name for want of a PMI object of their own.
enum class GeneratedName { kDatumSystem, kShapeAspectRelationship, kShapeAspect };

/// A datum reference frame is a primary, a secondary and a tertiary datum; further references are ignored.
inline constexpr std::size_t kMaxDatumReferences = 3;

/// The semantic PMI of one component, under AP242. It gathers the objects that carry PMI (the holders) while the
/// component streams, and exports their PMI at its end. The exporters of single PMI objects find each other's results
/// through it. Each section below has a source file of its name.
///
/// Every registry keeps its first entry unless it says otherwise, and every `Find` answers null for an unknown key.
class STEPSemanticPMIExporter {
public:
    explicit STEPSemanticPMIExporter(STEPExporter& owner) : owner(owner) {}

    // Semantic PMI exporter

    /// The object may be released afterwards.
    void AddSemanticPMIHolder(const IObject& object);

    /// Exports the PMI of all holders, and the component's standards. The component must be the owner's current one,
    /// and have a product.
    void ExportSemanticPMI(const IComponent& component);

    /// The entity that stands for a PMI object, made on the first request. Null for an object that is unknown, can't
    /// be exported, or is needed for its own export.
    RoseObject ExportPMIObject(const UTF8String& pmiId);
    RoseObject FindExportedPMI(const UTF8String& pmiId) const { return FindOrNull(exportedPMI, pmiId); }

    STEPExporter& Owner() const { return owner; }
    const pmi::SemanticExtensionDataCache& Cache() const { return cache; }
    stp_product_definition_shape CurrentProductDefinitionShape() const;
    stp_representation_context CurrentRepresentationContext() const;

    /// Posts the message with each "%PMIID%" replaced by the object's id.
    void ReportPMIWarning(std::string_view message, const pmi::PMIBase& object) const;

    /// The items of the path's first object; or else of its last one, or of the sub-entity that it names.
    ItemSpan FindItemsForPath(const pmi::PathWithSubEntId& path, bool first) const;

    /// The id of the aspect whose usage identifies the same items as this one would: a datum feature of them, or
    /// else the first plain shape aspect.
    const UTF8String* FindShapeAspectByGeometry(const pmi::ShapeAspect& aspect) const;
    /// The aspect that a datum target's feature, made for want of an aspect of its geometry, stands for
    /// all targets of that geometry; null on first use.
    stp_shape_aspect& TargetFeatureOfGeometry(const pmi::ShapeAspect& target) {
        return targetFeatures[GeometryKeyOf(target)];
    }
    bool IsComponentPathTarget(const UTF8String& pmiId) const { return componentPathTargets.contains(pmiId); }
    /// Whether an aspect of the component that can be exported derives from the aspect.
    bool IsDerivationBase(const UTF8String& pmiId) const { return derivationBases.contains(pmiId); }

    /// One for each distinct text.
    stp_value_format_type_qualifier GetValueFormatTypeQualifier(const UTF8String& format);

    void AddDatumFeature(stp_datum datum, stp_datum_feature feature) { datumFeatures.emplace(datum, feature); }
    stp_datum_feature FindDatumFeature(stp_datum datum) const { return FindOrNull(datumFeatures, datum); }

    void AddDimensionRepresentation(const UTF8String& pmiId, stp_shape_dimension_representation representation) {
        locationRepresentations.emplace(pmiId, representation);
    }
    stp_shape_dimension_representation FindDimensionRepresentation(const UTF8String& pmiId) const {
        return FindOrNull(locationRepresentations, pmiId);
    }

    /// Keeps the first aspect of a path and a target.
    void AddComponentPathShapeAspect(const IdSet& path, stp_shape_aspect target,
                                     stp_component_path_shape_aspect aspect) {
        componentPathAspects[path].emplace(target, aspect);
    }
    stp_component_path_shape_aspect FindComponentPathShapeAspect(const IdSet& path, stp_shape_aspect target) const {
        const auto found = componentPathAspects.find(path);
        return found == componentPathAspects.end() ? nullptr : FindOrNull(found->second, target);
    }

    void AddOccurrencePathDesignator(const IdSet& path, stp_multi_or_next_assembly_usage_occurrence designator) {
        occurrenceDesignators.emplace(path, designator);
    }
    stp_multi_or_next_assembly_usage_occurrence FindOccurrencePathDesignator(const IdSet& path) const {
        return FindOrNull(occurrenceDesignators, path);
    }

    // Presentation links

    /// Does nothing for an entity that has one already, or can have none.
    void AddIdAttribute(RoseObject entity, const UTF8String& text);

    /// "DatumSystem.1", "DatumSystem.2" ...; each kind counts by itself.
    UTF8String NextEntityName(GeneratedName kind);

    /// Made on first use.
    stp_constructive_geometry_representation GetCentreOfSymmetryRepresentation();

    // Datum systems

    /// Tolerances with equal datum reference frames share one. Null when no reference leads to a datum.
    stp_datum_system ExportDatumSystem(const pmi::GeometricToleranceWithDatumReference& tolerance);

    /// Whether some datum is established from this datum feature or target. A feature or target establishes one datum
    /// at most: the first that names it.
    bool EstablishesDatum(const UTF8String& aspectId) const { return establishingDatums.contains(aspectId); }
    /// The datum of a member of a common datum, which must have been exported; null when it was not.
    stp_datum ExportedDatum(const pmi::DatumReferenceSingle& reference) const;

    /// Whether the datum is established from that datum feature or target.
    bool Establishes(const UTF8String& aspectId, const UTF8String& datumId) const {
        const auto found = establishingDatums.find(aspectId);
        return found != establishingDatums.end() && found->second == datumId;
    }
    /// The datum that stands for a referenced one: the datum that it repeats, or else itself.
    const UTF8String& ReferencedDatum(const UTF8String& datumId) const;

private:
    /// The number of a shape aspect's items, and the distinct ones.
    using GeometryKey = std::pair<std::size_t, std::set<pmi::PathWithSubEntId>>;

    struct DatumSystemLess {
        bool operator()(const pmi::GeometricToleranceWithDatumReference* a,
                        const pmi::GeometricToleranceWithDatumReference* b) const {
            return a->CompareDatumReferenceSystem(*b) < 0;
        }
    };

    // Semantic PMI exporter

    static GeometryKey GeometryKeyOf(const pmi::ShapeAspect& aspect);
    template <class Object>
    const Object* FindObject(const UTF8String& pmiId) const {
        return dynamic_cast<const Object*>(cache.PMIObject(pmiId));
    }

    void PrepareHolderPMI(const pmi::SemanticExtensionData& data);
    void ExportHolderPMI(const pmi::SemanticExtensionData& data);
    void MarkComponentPathTargets(const pmi::SemanticExtensionData& data);
    /// False for a location that is to be exported as any other.
    bool ExportDimensionalLocationPattern(const UTF8String& pmiId);
    void ExportPatternMembers(const pmi::DimensionalLocation& location, const IdSet& relatingIds,
                              const IdSet& relatedIds);
    RoseObject Dispatch(const pmi::PMIBase& object);

    STEPExporter& owner;
    pmi::SemanticExtensionDataCache cache;
    std::set<UTF8String> holderIds;
    IdTable<RoseObject> exportedPMI;
    std::unordered_set<UTF8String> failedIds;
    /// How many exports of an id have begun and not returned.
    IdTable<int> inProgressIds;
    std::unordered_map<UTF8String, UTF8String> noteItemToGeneralNote;
    /// The aspect that a plain shape aspect of the same geometry is written as: a datum feature of that geometry, or
    /// else the first plain one, so that one usage identifies each item in its representation.
    std::map<GeometryKey, UTF8String> linkedAspectByGeometry;
    std::map<GeometryKey, stp_shape_aspect> targetFeatures;
    std::unordered_set<UTF8String> componentPathTargets;
    std::unordered_set<UTF8String> derivationBases;
    std::unordered_map<UTF8String, stp_value_format_type_qualifier> formatQualifiers;
    std::unordered_map<stp_datum, stp_datum_feature> datumFeatures;
    std::unordered_map<UTF8String, stp_shape_dimension_representation> locationRepresentations;
    std::map<IdSet, stp_multi_or_next_assembly_usage_occurrence> occurrenceDesignators;
    std::map<IdSet, std::unordered_map<stp_shape_aspect, stp_component_path_shape_aspect>> componentPathAspects;

    // Presentation links

    void NamePresentationGeometry(const UTF8String& holderId, const pmi::SemanticExtensionData& data);
    void LinkToPresentation(const UTF8String& holderId, const pmi::PMIBase& object, RoseObject entity);
    stp_datum_feature FeatureOfDatum(const pmi::PMIBase& object) const;

    std::unordered_set<RoseObject> idAttributed;
    std::array<std::uint32_t, 3> nameCounters{};
    stp_constructive_geometry_representation centreOfSymmetryRep;

    // Datum systems

    /// Settles, before any datum is exported, which datum each datum feature and target establishes, and which
    /// datums repeat the identification of an earlier one of the component; posts a warning for each that is left out.
    void PrepareDatums();

    /// The key is a datum feature or target, the value the datum that it establishes.
    std::unordered_map<UTF8String, UTF8String> establishingDatums;
    /// Datums that repeat an earlier one, with all its features and targets, and that earlier one.
    std::unordered_map<UTF8String, UTF8String> repeatedDatums;
    /// The keys are the cache's objects.
    std::map<const pmi::GeometricToleranceWithDatumReference*, stp_datum_system, DatumSystemLess> datumSystems;
};

}  // namespace corvane
