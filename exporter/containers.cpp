/*
 * Opens and closes the containers of the stream, and places their content in products. Leaves are
 * converted as they arrive; the end step of a part, assembly or file then looks up the items by
 * child id and adds them to the current shape or geometric set. These steps share `currentShape`
 * and other state of the open component, which must be set before anything is placed and reset
 * before the next container ends. `openContainers` owns the containers, so an end step destroys
 * the very object it was given.
 */
#include <algorithm>
#include <iterator>
#include <utility>

#include "consumer/container_snapshots.h"
#include "exporter/exporter.h"
#include "exporter/exporter_visitor.h"
#include "exporter/optional_value.h"
#include "pmi/semantic_pmi_exporter.h"

namespace corvane {

void STEPExporter::AddPendingObject(std::unique_ptr<IObject> container) {
    if (container) openContainers.push_back(std::move(container));
}

IObject* STEPExporter::CurrentContainer() const {
    return openContainers.empty() ? nullptr : openContainers.back().get();
}

IObject* STEPExporter::FindContainer(const UTF8String& id) const {
    const auto found = std::find_if(openContainers.rbegin(), openContainers.rend(),
                                    [&](const auto& container) { return container->Id() == id; });
    return found == openContainers.rend() ? nullptr : found->get();
}

void STEPExporter::RemovePendingFor(const IObject* container) {
    const auto found = std::find_if(openContainers.rbegin(), openContainers.rend(),
                                    [&](const auto& open) { return open.get() == container; });
    // The base of a reverse iterator is one place past its element. For a match at index 2,
    // `base()` is at index 3, and `std::prev` leads back to 2; erasing `base()` itself would hit
    // the container opened next, or the end.
    if (found != openContainers.rend()) openContainers.erase(std::prev(found.base()));
}

void STEPExporter::SetCurrentProductShape(const UTF8String& id) {
    currentShape = FindOwnerProductShape(id);
}

void STEPExporter::ConsumeObjectInComponent(const IComponent& component, IObject& leaf) {
    SetCurrentProductShape(component.Id());
    hierarchy.RegisterChild(leaf, component);
    STEPExporterVisitor(*this).Export(leaf);
    // Asked again at each leaf until a root component fills in a unit, which later ones then can't
    // replace. `RootLengthUnit` falls back on it.
    if (rootLengthUnit == UnitTypeEnum::kNone && component.IsRoot()) component.DisplayLengthUnit(rootLengthUnit);
}

void STEPExporter::ConsumeObjectInFile(STEPConsumerFileHelper& file, IObject& leaf) {
    // The product has to exist before the next line looks it up by the file's id.
    if (!file.data) AddFileProduct(file);
    SetCurrentProductShape(file.Id());
    STEPExporterVisitor(*this).Export(leaf);
}

void STEPExporter::AddGeometricSetItems(ItemSpan items) {
    using ShapeItem =
        rose::Select<stp_manifold_solid_brep, stp_shell_based_surface_model, stp_tessellated_item, stp_placement>;
    for (const stp_representation_item item : items) {
        if (const auto element = As<stp_geometric_set_select>(item)) {
            // The set is fetched only once there is an element for it, so a component without any
            // gets no empty set.
            GetGeometricSet().elements().add(element);
        } else if (currentShape && Is<ShapeItem>(item)) {
            currentShape->AddItem(item);
        }
    }
}

void STEPExporter::PlaceChild(const UTF8String& id) {
    const ItemSpan items = GetObjectItems(id);
    if (items.empty()) {
        // An id without items may be a set or sketch, whose members are recorded instead, so it is
        // expanded here.
        AddCompositeChildToShape(id);
    } else {
        AddGeometricSetItems(items);
    }
}

void STEPExporter::EndAssembly(const IAssembly& assembly) {
    SetCurrentProductShape(assembly.Id());
    for (std::size_t i = 0; i < assembly.CountChildren(); ++i) {
        const UTF8String id = assembly.ChildAt(i).Id();
        if (STEPConsumerInstanecHelper* instance = FindInstance(id)) ConsumeObjectInComponent(assembly, *instance);
        PlaceChild(id);
    }
    // Has to follow the loop, which is what fills the set.
    PlaceGeometricSet();
    ExportAssemblyOverrides(assembly);
    if (assembly.IsRoot()) {
        RegisterOwnedIds(assembly.ViewSet(), assembly.Id());
        ExportSemanticPMI(assembly);
        ExportViews(assembly.ViewSet());
    }
    CloseComponent(assembly);
}

void STEPExporter::EndPart(const IPart& part) {
    SetCurrentProductShape(part.Id());
    if (currentShape) currentShape->singleRepresentation = IsAP242() && !part.ViewSet().IsEmpty();
    for (std::size_t i = 0; i < part.CountChildren(); ++i) PlaceChild(part.ChildAt(i).Id());
    PlaceGeometricSet();
    ExportSemanticPMI(part);
    ExportViews(part.ViewSet());
    defaultStyleIds.Clear();
    CloseComponent(part);
}

void STEPExporter::CloseComponent(const IComponent& component) {
    ResetComponentState();
    components.erase(component.Id());
    // Must stay last: it deletes the component, after which `component` refers to nothing. The
    // entry in `components` is a raw pointer and has to go before that.
    RemovePendingFor(&component);
}

void STEPExporter::ResetComponentState() {
    currentShape = nullptr;
    // Left in place, the entity would take in the curves of the next component.
    geometricSetEntity = nullptr;
    placedSets.clear();
    semanticPMI.reset();
    hasDraughtingCallout = false;
    viewOwners.clear();
}

std::vector<UTF8String> STEPExporter::CollectFileChildren(const IFile& file) {
    std::vector<UTF8String> looseIds;
    for (std::size_t i = 0; i < file.CountChildren(); ++i) {
        UTF8String id = file.ChildAt(i).Id();
        if (FindComponent(id)) {
            RelinkProductDefinition(id);
        } else if (STEPConsumerInstanecHelper* instance = FindInstance(id)) {
            // An occurrence needs a parent, so the instance gets a product that holds nothing else.
            AddInstanceProduct(*instance);
            // That product is its parent too: what is current at a file's end is none, or no parent of this instance.
            currentShape = instance->data;
            ExportInstance(*instance);
        } else {
            // Not placed yet, because the loop may point `currentShape` at an instance's product.
            // `EndFile` places these once it has switched to the file's own product.
            looseIds.push_back(std::move(id));
        }
    }
    return looseIds;
}

void STEPExporter::EndFile(const STEPConsumerFileHelper& file) {
    const std::vector<UTF8String> looseIds = CollectFileChildren(file);
    // Null if the file got no product, and then there is no shape to take the loose solids and
    // meshes.
    currentShape = file.data;
    for (const UTF8String& id : looseIds) PlaceChild(id);
    PlaceGeometricSet();
    WriteFileHeader(file.FileProperties() ? file.FileProperties() : fallbackFileProperties);
    ResetComponentState();
    if (file.IsRoot()) {
        ExportGroups();
        if (options.WantLayer()) ExportLayers();
        ExportPresentationRepresentation(RootLengthUnit(file));
    }
    RemovePendingFor(&file);
}

UnitTypeEnum STEPExporter::RootLengthUnit(const IFile& file) const {
    if (const auto unit = Specified(file, &IUnit::ModelLengthUnit)) return *unit;
    ReportError("Missing length unit in root IFile");
    // This can still be `kNone`, if no root component named a unit either.
    return rootLengthUnit;
}

}  // namespace corvane
