/*
 * Collects what each saved view shows and makes its cameras, leaving the result in STEPViewData
 * until the presentations are written. ExportView finds the owner and then the cameras, and only a
 * view that has both goes on to its content. The content takes two passes: one over the view's
 * overrides, for single occurrences, and one over the owner's children, which groups components,
 * geometry and annotations into shared overrides. Camera lengths and override transforms are
 * brought to the owner's unit as they are read. Cameras are kept in objectItems, where a refused
 * one leaves an empty record.
 */
#include <algorithm>
#include <optional>
#include <unordered_map>
#include <utility>

#include "exporter/exporter.h"
#include "exporter/optional_value.h"
#include "exporter/registry.h"
#include "geometry/placements.h"

namespace corvane {

/// How a view shows what lies at the end of a path. By default, as it is.
struct ViewOverrideEntry {
    // A single id names a child of the view's component. An entry with a longer path matters only
    // to ExportViewOccurrenceOverride.
    IdSet path;
    /// In the unit of the view's component.
    Matrix3d transform;
    IdSet styleIds;
    bool visible = true;
};

namespace {

// A view that states no length unit passes kNone to the conversion, whereas ReadCamera falls back
// to the target unit.
ViewOverrideEntry ReadOverride(const IView& view, std::size_t index, UnitTypeEnum targetUnit) {
    const UnitTypeEnum viewUnit = Specified(view, &IView::LengthUnit).value_or(UnitTypeEnum::kNone);
    return {view.OverridePath(index),
            TransformUtil::UnitScaleTranslate(view.OverrideTransformation(index), viewUnit, targetUnit),
            view.OverrideStyles(index), view.OverrideVisibility(index)};
}

// An item of neither group gets no kind, and AddViewChild then leaves it out without a report.
std::optional<ViewOverrideKind> ClassifyViewItem(stp_representation_item item) {
    using Annotation = rose::Select<stp_draughting_callout, stp_annotation_plane>;
    using Geometry = rose::Select<stp_manifold_solid_brep, stp_shell_based_surface_model, stp_geometric_set,
                                  stp_tessellated_item, stp_placement>;
    if (Is<Annotation>(item)) return ViewOverrideKind::kAnnotations;
    if (Is<Geometry>(item)) return ViewOverrideKind::kGeometry;
    return std::nullopt;
}

stp_view_volume MakeViewVolume(ProjectionKindEnum projection, double width, double height, double distance) {
    // The corner lies half the window's size from the axis, which centres the window: one of 40 by
    // 20 starts at (-20, -10) and reaches to (20, 10).
    const stp_axis2_placement_3d corner =
        MakeAxis2Placement3d({-width / 2, -height / 2, distance}, {0, 0, 1}, {1, 0, 0}).name("view window");
    const auto window =
        Create<stp_planar_box>().name("view window").size_in_x(width).size_in_y(height).placement(corner);
    const stp_cartesian_point eye = MakeCartesianPoint({}, "");
    // Since all clipping is off, the zero distances of the front and back planes cut nothing away.
    return Create<stp_view_volume>()
        .projection_type(projection == ProjectionKindEnum::kParallel ? stp_central_or_parallel::parallel
                                                                     : stp_central_or_parallel::central)
        .projection_point(eye)
        .view_plane_distance(distance)
        .front_plane_distance(0.0)
        .front_plane_clipping(false)
        .back_plane_distance(0.0)
        .back_plane_clipping(false)
        .view_volume_sides_clipping(false)
        .view_window(window);
}

/// A camera's numbers in the unit of the component whose view shows it.
struct CameraGeometry {
    Position position;
    // The viewing direction, which becomes the z axis of the camera's placement.
    Vector axis;
    // The x axis of the placement, at right angles to both the up vector and the viewing
    // direction.
    Vector ref;
    double width = 0;
    double height = 0;
    double distance = 0;
};

/// Nothing for a camera without a view height.
std::optional<CameraGeometry> ReadCamera(const ICamera& camera, UnitTypeEnum targetUnit) {
    const std::optional<double> viewHeight = Specified(camera, &ICamera::ViewHeight);
    if (!viewHeight) return std::nullopt;
    const UnitTypeEnum unit = Specified(camera, &ICamera::LengthUnit).value_or(targetUnit);
    // Goes from the camera's unit to the target's by way of centimetres: from metres to
    // millimetres it is 100 / 0.1 = 1000, so a view height of 2 becomes 2000.
    const double scale = UnitUtil::ScaleFactorToCM(unit) / UnitUtil::ScaleFactorToCM(targetUnit);
    const double height = *viewHeight * scale;
    const Vector axis = camera.Direction();
    // Up crossed with the direction gives a right-handed frame: (0, 1, 0) and (0, 0, 1) give (1,
    // 0, 0). Parallel vectors have a zero cross product, so ExportCamera tests the frame before it
    // makes any entity. The width is the aspect ratio times the height, which is already scaled
    // and must not be scaled twice; a missing ratio counts as 1 and gives a square window.
    return CameraGeometry{camera.Position() * scale,
                          axis,
                          camera.UpVector().Cross(axis).Normalized(),
                          Specified(camera, &ICamera::AspectRatio).value_or(1) * height,
                          height,
                          Specified(camera, &ICamera::ViewPlaneDistance).value_or(0) * scale};
}

// Expects axes that have passed IsProperFrame and lengths already in the component's unit.
stp_camera_model_d3 MakeCameraModel(const ICamera& camera, const CameraGeometry& geometry) {
    const stp_axis2_placement_3d reference =
        MakeAxis2Placement3d(geometry.position, geometry.axis, geometry.ref).name("view reference");
    const stp_view_volume volume =
        MakeViewVolume(camera.ProjectionKind(), geometry.width, geometry.height, geometry.distance);
    return Create<stp_camera_model_d3>()
        .name(camera.Name().ToUTF8())
        .view_reference_system(reference)
        .perspective_of_volume(volume);
}

}  // namespace

void STEPExporter::ExportViews(const IdSet& viewIds) {
    for (const UTF8String& id : viewIds) {
        // Ids that the registry does not know are passed over.
        if (const IView* view = registry.FindView(id)) ExportView(*view);
    }
}

void STEPExporter::ExportView(const IView& view) {
    const auto ownerId = viewOwners.find(view.Id());
    STEPViewData data;
    // The owner stays null if no component is on record for the view or if that component has no
    // product data. The view is then left out without a report.
    if (ownerId != viewOwners.end()) data.owner = FindProductData(ownerId->second);
    if (!data.owner) return;
    bool refusedCamera = false;
    data.cameraModels = CollectViewCameras(view.CameraIds(), data.owner->lengthUnit, refusedCamera);
    if (data.cameraModels.empty()) {
        // A view without a camera, or whose camera has no view height, is dropped silently.
        if (refusedCamera)
            ReportError("Saved view (" + view.Id().Str() + ") has no proper camera and was not exported");
        return;
    }
    // The view's model is related to the component's, which is made now, while its styled map can still be
    // presented with the others.
    data.owner->DraughtingModel();
    // Must be set before the content is collected, because AddViewChild names the view in its
    // error message.
    data.viewId = view.Id();
    data.viewName = view.Name().ToUTF8();
    data.isActive = view.IsActive();
    CollectViewContent(data, view);
    views.push_back(std::move(data));
}

// Leaves one of three states under the camera's id: a record with the model, an empty record if
// the axes are improper, or no record if there is no view height. CollectViewCameras relies on the
// difference between the last two.
void STEPExporter::ExportCamera(const ICamera& camera, UnitTypeEnum targetUnit) {
    const UTF8String id = camera.Id();
    if (objectItems.Contains(id)) return;
    const std::optional<CameraGeometry> geometry = ReadCamera(camera, targetUnit);
    if (!geometry) return;
    if (IsProperFrame(geometry->axis, geometry->ref)) {
        RecordItems(id, {MakeCameraModel(camera, *geometry)});
        return;
    }
    ReportError("Camera (" + id.Str() + ") has no proper axes and was not exported");
    RecordItems(id, {});  // So that the next view that names it is not told again.
}

std::vector<stp_camera_model_d3> STEPExporter::CollectViewCameras(const IdSet& cameraIds, UnitTypeEnum targetUnit,
                                                                  bool& refused) {
    std::vector<stp_camera_model_d3> models;
    for (const UTF8String& id : cameraIds) {
        // For a camera that already has a record this changes nothing, and the items below come
        // from that record.
        if (const ICamera* camera = registry.FindCamera(id)) ExportCamera(*camera, targetUnit);
        const ItemSpan items = GetObjectItems(id);
        if (items.empty()) {
            // An empty record means that the camera's axes were refused, for this view or an
            // earlier one. No record means an unknown camera or one without a view height, which
            // ExportView does not report.
            refused = objectItems.Contains(id);
            break;
        }
        // A view looks through each of its cameras once.
        const auto model = As<stp_camera_model_d3>(items.front());
        if (model && std::find(models.begin(), models.end(), model) == models.end()) models.push_back(model);
    }
    return models;
}

void STEPExporter::CollectViewContent(STEPViewData& data, const IView& view) const {
    std::unordered_map<UTF8String, ViewOverrideEntry> childEntries;
    for (std::size_t i = 0; i < view.NumberOfOverrides(); ++i) {
        const ViewOverrideEntry entry = ReadOverride(view, i, data.owner->lengthUnit);
        ExportViewOccurrenceOverride(data, entry);
        // If several overrides name the same child, the first one is kept.
        if (entry.path.Size() == 1) childEntries.try_emplace(entry.path.At(0), entry);
    }
    // The owner's children set the order, and an entry for an id that is not among them adds
    // nothing in this pass.
    for (const UTF8String& id : data.owner->childIds) {
        // An override outranks the registry's hidden flag: a child hidden there is still passed on
        // if the view has an entry for it, and is left out only without one.
        if (const auto found = childEntries.find(id); found != childEntries.end()) {
            AddViewChild(data, id, found->second);
        } else if (!registry.IsHidden(id)) {
            AddViewChild(data, id, {});
        }
    }
}

// Adds a child to the shared override that fits it: an instance by the main representation of its
// component, anything else item by item according to its kind.
void STEPExporter::AddViewChild(STEPViewData& data, const UTF8String& id, const ViewOverrideEntry& entry) const {
    using enum ViewOverrideKind;
    if (const STEPInstanceEntry* instance = hierarchy.FindInstanceEntry(id)) {
        // Other occurrences may share the representation, so a hidden one is hidden by an override of its own. An
        // instance that was not exported has no occurrence to show.
        const STEPProductShapeData* child = instance->relationship ? FindProductData(instance->childId) : nullptr;
        if (child) {
            // The reference that Shared returns is used at once, because adding another override
            // may move the stored ones.
            data.overrides.Shared(kComponents, entry.styleIds, entry.transform)
                .representations.push_back(child->mainRepresentation);
        }
        return;
    }
    if (!entry.visible) return;
    // The geometry is mapped with the transform's z and x axes, so they must be able to orient it.
    const Matrix& axes = entry.transform.CorvaneTransf().Affine();
    const bool placeable = IsProperFrame(axes.Row(2), axes.Row(0));
    bool leftOut = false;
    for (const stp_representation_item item : GetObjectItems(id)) {
        const std::optional<ViewOverrideKind> kind = ClassifyViewItem(item);
        if (kind == kAnnotations) {
            // With empty styles and the default transform as the key, the annotations of all the
            // children gather in one override.
            data.overrides.Shared(kAnnotations, {}, {}).items.push_back(item);
        } else if (kind == kGeometry && !placeable) {
            // Only noted here and reported after the loop, so that a child with several such items
            // gives one message. Its annotations are still added.
            leftOut = true;
        } else if (kind == kGeometry) {
            data.overrides.Shared(kGeometry, entry.styleIds, entry.transform).items.push_back(item);
        }
    }
    if (leftOut) {
        ReportError("Override of (" + id.Str() + ") in saved view (" + data.viewId.Str() +
                    ") has no proper axes and was not exported");
    }
}

void STEPExporter::ExportViewOccurrenceOverride(STEPViewData& data, const ViewOverrideEntry& entry) const {
    const bool namesChild = entry.path.Size() == 1;
    // A path to a child is left to AddViewChild, unless the child is a hidden instance, which that
    // method adds like a visible one. A path of two ids goes on from here whether it is visible or
    // not.
    if (namesChild && (entry.visible || !hierarchy.FindInstanceEntry(entry.path.At(0)))) return;

    STEPViewOverride occurrence{ViewOverrideKind::kOccurrence, entry.styleIds, entry.transform};
    const UTF8String& ownerId = data.owner->id;
    // Records are gathered only if the owner is an assembly. Otherwise they stay empty, and the
    // override is still added but yields no styled occurrence when it is written.
    if (const STEPComponentEntry* owner = hierarchy.FindComponentEntry(ownerId); owner && owner->isAssembly) {
        if (namesChild) AddInstanceOverride(ownerId, entry.path.At(0), occurrence.occurrenceRecords);
        AddPathStyleOverride(ownerId, entry.path, entry.styleIds, occurrence.occurrenceRecords);
        AddPathVisibilityOverride(ownerId, entry.path, entry.visible, occurrence.occurrenceRecords);
    }
    data.overrides.AddUnshared(std::move(occurrence));
}

}  // namespace corvane
