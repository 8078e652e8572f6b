#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "corvane/components.h"
#include "corvane/geometry.h"
#include "corvane/unique_name.h"
#include "exporter/hierarchy.h"
#include "exporter/id_table.h"
#include "exporter/item_index.h"
#include "exporter/occurrence_record.h"
#include "exporter/product_shape_data.h"
#include "exporter/view_data.h"
#include "step/schema.h"
#include "step_consumer_options.h"

namespace corvane {

class EventManager;
class HierarchyAndVisibilityInfos;
class ICamera;
class IUniverse;
class IValueLookup;
class IView;
class STEPAPExporter;
class STEPCalloutElementExporter;
class STEPCalloutExporter;
struct CalloutDrawing;
class STEPConsumerAssemblyHelper;
class STEPConsumerFileHelper;
class STEPConsumerInstanecHelper;
class STEPConsumerPartHelper;
class STEPExportRegistry;
class STEPSemanticPMIExporter;
struct ViewOverrideEntry;

/// Which assignment of a render style an item takes: the style's own, or one that is sure to style curves.
enum class StyleMode { kOwn, kCurve };

using StyleAssignments = std::vector<stp_presentation_style_assignment>;

/// The one writer of an export. It owns the output design, which is the class library's current one for as long as
/// the exporter lives, so a process has one exporter at a time. Each section below has a source file of its name.
///
/// Every map by id keeps its first registration, and every `Find` answers null for an id that it does not know.
class STEPExporter final {
public:
    // Lifecycle

    /// The options are borrowed.
    STEPExporter(UTF16String path, const STEPConsumerOptions& options);
    STEPExporter(const STEPExporter&) = delete;
    STEPExporter& operator=(const STEPExporter&) = delete;

    /// Completes and writes the file. Any failure to do so is posted as a `FileException`; nothing is thrown.
    ~STEPExporter();

    void SetEventManager(const EventManager* manager) { eventManager = manager; }
    void SetUniverse(const IUniverse* hostUniverse) { universe = hostUniverse; }

    const STEPConsumerOptions& Options() const { return options; }
    bool IsAP242() const;

    /// Null without a universe.
    const IValueLookup* ValueLookup() const;

    /// Posts a warning to the host; nothing happens without an event manager.
    void ReportError(const UTF8String& message) const;

    // Containers

    /// Opens a container, which the exporter owns until its end step.
    void AddPendingObject(std::unique_ptr<IObject> container);
    /// The container opened last, or null.
    IObject* CurrentContainer() const;
    /// The container opened last among those with this id, or null.
    IObject* FindContainer(const UTF8String& id) const;
    /// Closes a container and deletes it.
    void RemovePendingFor(const IObject* container);

    void ConsumeObjectInComponent(const IComponent& component, IObject& leaf);
    /// A file gets a product of its own at its first leaf.
    void ConsumeObjectInFile(STEPConsumerFileHelper& file, IObject& leaf);

    /// The end steps place the items of the container's children, and then delete it.
    void EndAssembly(const IAssembly& assembly);
    void EndPart(const IPart& part);
    void EndFile(const STEPConsumerFileHelper& file);

    /// The product of the component whose leaf or end step is being handled, or null.
    STEPProductShapeData* CurrentProductShape() const { return currentShape; }

    // Header

    /// Borrowed; stands in for the properties of a file that has none.
    void SetFallbackFileProperties(const FileProperties* properties) { fallbackFileProperties = properties; }

    /// Fills FILE_NAME anew and appends to FILE_DESCRIPTION. The options' texts go before those of the properties,
    /// which may be null.
    void WriteFileHeader(const FileProperties* properties);

    // Products

    void AddAssembly(STEPConsumerAssemblyHelper& assembly);
    void AddPart(STEPConsumerPartHelper& part);
    /// Keeps an instance until a container that lists it ends.
    void AddInstance(std::unique_ptr<STEPConsumerInstanecHelper> instance);
    /// The component must be an open container.
    void RegisterComponentHelper(const IComponent& component);
    /// Says which product a component or a callout belongs to.
    void RegisterProductShape(const UTF8String& id, STEPProductShapeData* data);

    /// Finds a component only while it is open.
    const IComponent* FindComponent(const UTF8String& id) const;
    STEPConsumerInstanecHelper* FindInstance(const UTF8String& id) const;
    STEPProductShapeData* FindProductData(const UTF8String& id) const;
    /// The product of the component that listed this child first.
    STEPProductShapeData* FindCalloutOwner(const UTF8String& calloutId) const;
    STEPProductShapeData* FindOwnerProductShape(const UTF8String& id) const;

    // Occurrences

    /// Places the instance's component in the current one.
    void ExportInstance(const IInstance& instance);
    stp_next_assembly_usage_occurrence FindNextAssemblyUsageOccurrence(const UTF8String& instanceId) const;
    /// The wanted id, or one made from it that no other usage of the relating product definition has: two usages
    /// with one id between the same two products, or two occurrences with one reference designator in one assembly,
    /// can't be told apart.
    UTF8String MakeUsageId(stp_product_definition relating, const UTF8String& wanted);

    // Overrides

    /// Each changes or adds the record of a path of instances that starts in the assembly, and does nothing for a path
    /// that leads nowhere. The first takes the instance's own styles and visibility, unless they change nothing.
    void AddInstanceOverride(const UTF8String& assemblyId, const UTF8String& instanceId,
                             OccurrenceRecords& records) const;
    /// False when nothing was recorded, as for empty style ids.
    bool AddPathStyleOverride(const UTF8String& assemblyId, const IdSet& path, const IdSet& styleIds,
                              OccurrenceRecords& records) const;
    void AddPathVisibilityOverride(const UTF8String& assemblyId, const IdSet& path, bool visible,
                                   OccurrenceRecords& records) const;
    /// Overrides one target of a record with `styles`, and hides it unless the record is visible. The item's context
    /// is `leading`, unless null, and then the path's relationships. Without any, as for an assembly's own body, the
    /// override holds wherever the target is, and is an `over_riding_styled_item`.
    stp_over_riding_styled_item ExportOccurrenceStyle(const OccurrenceRecord& record, stp_styled_item_target target,
                                                      stp_styled_item overRidden, const StyleAssignments& styles,
                                                      stp_style_context_select leading = {});

    // Sets

    /// Each only records its members. Their items are gathered by the end step of the component that lists it.
    void ExportGeometricSet(const IGeometricSet& set);
    void ExportSketch(const ISketch& sketch);

    // Meshes

    /// Under AP242, records a `tessellated_solid` under the mesh's id, unless that id has items already.
    void ExportPolygonMesh(const IPolygonMesh& mesh);

    // Leaves

    /// Each records its items under the leaf's id, for the end step to place, unless that id has items already.
    void ExportBrep(const IBrep& brep);
    void ExportCurve(const ICurve& curve);
    void ExportPoint(const IPoint& point);
    void ExportPointCloud(const IPointCloud& cloud);
    void ExportCoordSys(const ICoordSys& system);

    /// Names the items if a name is given, styles those that have no style yet, and hides them unless `visible`.
    void StyleItems(ItemSpan items, const IdSet& styleIds, bool visible, rose::Text name = {});
    /// The same with the name, the visibility and the styles of a body, or else of its part. Does nothing for the kinds
    /// of wire body whose curves are styled one by one.
    void StyleBodyItems(const IBrep& brep, ItemSpan items);
    /// False also for an object in a hidden set or sketch.
    bool IsObjectVisible(const IGeometry& object) const;

    // Semantic PMI

    /// Under AP242, hands an object that carries PMI data to the current component's manager, and answers true.
    bool AddSemanticPMIHolder(const IObject& object);

    /// A component with a drawn annotation declares its standards even when it has no semantic PMI.
    void NoteDraughtingCallout() { hasDraughtingCallout = true; }
    bool HasDraughtingCallout() const { return hasDraughtingCallout; }
    /// A `draughting_model` is known by its name, so each name is handed out once in the file; a name taken already
    /// gets a number.
    UTF8String MakeDraughtingModelName(const UTF8String& name) { return draughtingModelNames.MakeUniqueName(name); }

    // Callouts

    /// Opens a callout, for the component that lists it.
    void AddCallout(const IAnnotationCallout& callout);
    /// Opens an element of the container opened last; drops it if that is no callout.
    void AddCalloutElement(const IAnnotationCalloutElement& element);
    static void ConsumeObjectInCallout(STEPCalloutExporter& callout, IObject& leaf);
    static void ConsumeObjectInCalloutElement(STEPCalloutElementExporter& element, IObject& leaf);

    /// Each records its items under the leaf's id, unless that id has items already.
    void ExportCalloutCurve(STEPCalloutElementExporter& element, const ICurve& curve);
    void ExportCalloutPolygonMesh(STEPCalloutElementExporter& element, const IPolygonMesh& mesh);
    /// A work plane without a proper frame makes no plane, and the host is told.
    void ExportCalloutWorkPlane(const IAnnotationCallout& callout, const IWorkPlane& workPlane);

    /// Records the element's annotation occurrences under its id, and deletes it.
    void EndAnnotationCalloutElement(STEPCalloutElementExporter& element);
    /// Records and places the callout's `draughting_callout`, and deletes it. One that no component lists is left
    /// out, and the host is told.
    void EndAnnotationCallout(STEPCalloutExporter& callout);
    /// Tells the host of each callout that the stream never ended: nothing places it, nor its plane or elements.
    void ReportCalloutsNotEnded() const;

    // Styles

    /// Ids without a style are skipped. The styles of several ids are merged into one assignment, in which the last
    /// style of each kind wins.
    StyleAssignments FindStyleAssignments(const IdSet& styleIds, StyleMode mode = StyleMode::kOwn);
    stp_presentation_style_assignment MergeStyleAssignments(const StyleAssignments& assignments);
    /// The same, but with a null-style assignment where there would be none.
    StyleAssignments StyleAssignmentsOrNull(const IdSet& styleIds, StyleMode mode = StyleMode::kOwn);
    stp_presentation_style_assignment NullStyleAssignment();

    /// Null for an item that is styled already, and without style ids unless `force`. With `overRidden`, the result is
    /// an `over_riding_styled_item`.
    stp_styled_item CreateStyledItem(stp_representation_item item, const IdSet& styleIds, bool force = false,
                                     StyleMode mode = StyleMode::kOwn, stp_styled_item overRidden = {});
    stp_styled_item FindStyledItem(stp_representation_item item) const;
    /// The styled `mapped_item` that stands for a whole representation, made once, with the null style.
    stp_styled_item StyleRepresentationMap(stp_representation representation);
    void AddInvisibleItem(stp_invisible_item item);

    // Item index

    /// The items made for an object, or for one of its PMI targets; empty when there are none.
    ItemSpan GetObjectItems(const UTF8String& objectId) const;
    ItemSpan GetSubEntityItems(const UTF8String& objectId, const UTF8String& subEntityId) const;

    void RegisterItemRepresentation(stp_representation_item item, stp_shape_representation representation);
    void RegisterItemOwner(stp_representation_item item, STEPProductShapeData& data);
    void RegisterCalloutOccurrences(const UTF8String& calloutId, std::vector<stp_annotation_occurrence> occurrences);
    std::span<const stp_annotation_occurrence> CalloutOccurrences(const UTF8String& calloutId) const;
    void AddDeferredReference(PendingReference reference);

private:
    // Lifecycle

    void Initialize();
    void CompleteDesign();
    /// Tells the host of each object whose items the file leaves out, since no representation came to hold them.
    void ReportObjectsLeftOut() const;
    bool WriteFile();

    UTF16String path;
    const STEPConsumerOptions& options;
    const EventManager* eventManager = nullptr;
    const IUniverse* universe = nullptr;
    STEPExportRegistry& registry;
    RoseDesign design;
    std::unique_ptr<STEPAPExporter> apExporter;

    // Containers

    void SetCurrentProductShape(const UTF8String& id);
    void PlaceChild(const UTF8String& id);
    /// Curves and points go into the current "GEOSET", other geometry into the current product.
    void AddGeometricSetItems(ItemSpan items);
    /// Writes the file's instances, and answers the children that are neither instances nor open components.
    std::vector<UTF8String> CollectFileChildren(const IFile& file);
    /// Warns when the file names no unit.
    UnitTypeEnum RootLengthUnit(const IFile& file) const;
    void CloseComponent(const IComponent& component);
    void ResetComponentState();

    std::vector<std::unique_ptr<IObject>> openContainers;
    STEPProductShapeData* currentShape = nullptr;
    STEPComponentHierarchy hierarchy;
    /// The ids given to the usages of each product definition, by the product definition that they relate.
    std::unordered_map<stp_product_definition, UniqueName> usageIds;
    /// The display unit of the first root component that has one.
    UnitTypeEnum rootLengthUnit = UnitTypeEnum::kNone;

    // Header

    const FileProperties* fallbackFileProperties = nullptr;

    // Products

    stp_application_context GetApplicationContext();
    stp_product_context GetProductContext();
    stp_product_definition_context GetProductDefinitionContext();
    ProductEntities CreateProductEntities(const UTF8String& productId, const UTF8String& name,
                                          const UTF8String& description, const UTF8String& versionId,
                                          const IUnit& units);
    ProductEntities CreateProductStructure(const UTF8String& name, const FileProperties* properties,
                                           const IUnit& units);
    /// Makes a product. For an id that has one already, the answer is the earlier record.
    STEPProductShapeData* CreateProductShapeData(const IObject& object, const IUnit& units,
                                                 const FileProperties* properties, IdSet childIds);
    STEPProductShapeData* AddComponent(const IComponent& component, const IdSet& childIds);
    void AddFileProduct(STEPConsumerFileHelper& file);
    void AddInstanceProduct(STEPConsumerInstanecHelper& instance);
    void RelinkProductDefinition(const UTF8String& componentId);
    /// The current component's "GEOSET", made on first use. Its representation depends on what it holds, so it joins
    /// the component's shape once it is complete (`PlaceGeometricSet`).
    stp_geometric_set GetGeometricSet();
    void PlaceGeometricSet();

    UniqueName uniqueName{"_"};
    UniqueName draughtingModelNames{"_"};
    /// Snapshots die at their container's end, so the maps that outlast it point to these records.
    std::map<UTF8String, std::unique_ptr<STEPProductShapeData>> productData;
    IdTable<STEPProductShapeData*> productShapes;
    IdTable<STEPProductShapeData*> childOwners;
    std::unordered_map<UTF8String, const IComponent*> components;
    IdTable<std::unique_ptr<STEPConsumerInstanecHelper>> instances;
    stp_product_definition_formation firstFormation;
    stp_shape_representation rootShapeRepresentation;
    stp_geometric_set geometricSetEntity;
    /// The open part's styles, for its bodies that name none.
    IdSet defaultStyleIds;

    // Overrides

    void ExportAssemblyOverrides(const IAssembly& assembly);
    void AddStyleOverrides(const IAssembly& assembly, OccurrenceRecords& records) const;
    /// By path; the last for a path holds.
    static PathVisibilities CollectVisibilityOverrides(const IAssembly& assembly);
    HierarchyAndVisibilityInfos CollectHierarchyAndVisibilityInfos(const IdSet& path,
                                                                   const PathVisibilities& overrides) const;
    void FillHierarchyInfos(const IdSet& path, HierarchyAndVisibilityInfos& infos) const;
    /// Null for a path that leads nowhere.
    OccurrenceRecord* RecordOfPath(const UTF8String& assemblyId, const IdSet& path, OccurrenceRecords& records) const;
    /// With `WantBodyOverrideAttribute`, the path may end at a body.
    bool ResolveComponentPath(OccurrenceRecord& record, const UTF8String& componentId, const IdSet& path) const;
    void ExportPathOverride(const OccurrenceRecord& record);

    // Sets

    struct GeometricSetRecord {
        std::vector<UTF8String> members;
        bool visible = true;
        UTF16String name;
    };

    using GeometricSetRecords = std::unordered_map<UTF8String, GeometricSetRecord>;

    void RecordMembers(const IGeometry& set, std::vector<UTF8String> members, GeometricSetRecords& records);
    /// Places a set or sketch and all those within it, each once in a component. Does nothing for any other id.
    void AddCompositeChildToShape(const UTF8String& childId);
    /// Leaves out the sets within it. Null for an id that is neither, or that is placed already.
    const GeometricSetRecord* PlaceSetOrSketch(const UTF8String& id);
    /// Each answers the entity that holds the members' curves and points, or null when there are none.
    stp_geometric_set PlaceSetMembers(const GeometricSetRecord& set);
    stp_geometric_set PlaceSketchMembers(const GeometricSetRecord& sketch);

    GeometricSetRecords geometricSets;
    GeometricSetRecords sketches;
    /// The sets and sketches that the current end step has placed.
    std::unordered_set<UTF8String> placedSets;

    // Meshes

    /// Null for a mesh without polygons or with fewer than three vertices.
    stp_tessellated_solid ExportTessellatedSolid(const IPolygonMesh& mesh);

    // Leaves

    void NoteIfHidden(const IObject& object, const IVisible& visibility);
    /// False for a leaf that has been converted before.
    bool BeginLeaf(const IGeometry& leaf);
    IdSet EffectiveStyleIds(const IGeometry& object) const;
    bool IsVisibleThroughGeometricSets(const UTF8String& id) const;

    /// The set or sketch that listed a member first.
    std::unordered_map<UTF8String, UTF8String> enclosingSet;

    // Semantic PMI

    /// Made on first use.
    STEPSemanticPMIExporter& SemanticPMIExporter();
    void ExportSemanticPMI(const IComponent& component);

    std::unique_ptr<STEPSemanticPMIExporter> semanticPMI;
    bool hasDraughtingCallout = false;

    // Callouts

    void RecordItemsIfAny(const UTF8String& objectId, ItemList items);
    stp_annotation_plane FindAnnotationPlane(const IAnnotationCallout& callout) const;
    /// Whether the callout may be written as one: in its plane, or in a model that may hold it.
    bool CalloutStandsAlone(const IAnnotationCallout& callout) const;
    /// Puts the drawing into the callout's plane, and the plane into the owner's draughting model. Without a plane, the
    /// drawing goes there itself. The callout must have an owner.
    void PlaceCallout(const IAnnotationCallout& callout, const CalloutDrawing& drawing);

    // Styles

    std::unordered_map<stp_representation_item, stp_styled_item> styledItems;
    std::unordered_map<stp_representation, stp_styled_item> mapStyledItems;
    /// By the numbers of the assignments merged, in their order.
    std::map<std::vector<std::uint32_t>, stp_presentation_style_assignment> mergedAssignments;
    stp_invisibility invisibility;

    // Presentation

    /// These write what the registry gathered during the whole stream, at the end of the root file.
    void ExportGroups();
    /// A layer whose number is taken gets the next free one above all others, and loses its name.
    void ExportLayers();
    /// Made at the end of the root file. It takes the styled items only when the design is completed
    /// (`PlaceStyledItems`), since the views make some of theirs then.
    void ExportPresentationRepresentation(UnitTypeEnum lengthUnit);
    void PlaceStyledItems();
    stp_mechanical_design_geometric_presentation_representation presentation;

    // Views

    /// Makes the views' cameras, and collects what they show. A view without a camera is dropped.
    void ExportViews(const IdSet& viewIds);
    void ExportView(const IView& view);
    /// Records the camera's model under its id, once: later views share it. Needs a view height. A camera without
    /// proper axes is recorded with no items, and the host is told.
    void ExportCamera(const ICamera& camera, UnitTypeEnum targetUnit);
    /// Stops at the first id for which nothing is made; `refused` tells whether that was a camera without proper axes.
    std::vector<stp_camera_model_d3> CollectViewCameras(const IdSet& cameraIds, UnitTypeEnum targetUnit, bool& refused);
    void CollectViewContent(STEPViewData& data, const IView& view) const;
    void AddViewChild(STEPViewData& data, const UTF8String& id, const ViewOverrideEntry& entry) const;
    /// Does nothing for an entry that names a child, unless it hides an instance.
    void ExportViewOccurrenceOverride(STEPViewData& data, const ViewOverrideEntry& entry) const;

    std::vector<STEPViewData> views;

    // Item index

    /// Answers what is recorded under the id afterwards.
    ItemSpan RecordItems(const UTF8String& objectId, ItemList items);
    /// The same for a leaf that a component is to place, which the host is told of if none does.
    ItemSpan RecordLeafItems(const UTF8String& objectId, ItemList items, const char* kind);
    /// Replaces the object's earlier map.
    void SetPMITargetMap(const UTF8String& objectId, ItemsById items);
    STEPProductShapeData* RegisterProductData(std::unique_ptr<STEPProductShapeData> data);
    void RegisterOwnedIds(const IdSet& viewIds, const UTF8String& ownerId);
    stp_representation FindItemRepresentation(stp_representation_item item) const;
    stp_representation FindRepresentationOfItem(stp_representation_item item) const;
    void ResolveDeferredReferences();
    void ResolveThroughGeometricSets(const std::vector<const PendingReference*>& references);
    /// Once the usages have their representations.
    void IdentifyEachItemOnce();

    IdTable<ItemList> objectItems;
    /// The leaves among them: the place of each one's entry, and what it is to the host ("Curve").
    std::vector<std::pair<std::size_t, const char*>> recordedLeaves;
    std::unordered_map<UTF8String, ItemsById> subEntityItems;
    std::unordered_map<stp_representation_item, stp_shape_representation> itemRepresentation;
    /// Of the products that hold an item, the one whose id sorts first.
    std::unordered_map<stp_representation_item, STEPProductShapeData*> itemOwners;
    std::unordered_map<UTF8String, UTF8String> viewOwners;
    std::unordered_map<UTF8String, std::vector<stp_annotation_occurrence>> calloutOccurrences;
    std::vector<PendingReference> deferredReferences;
};

}  // namespace corvane
