/*
 * Turns collected views into draughting models, one for each view. The entry function walks the
 * views in order and settles which of them is its component's default. A ViewWriter then makes the
 * model on construction, fills it override by override and camera by camera, and last relates it
 * to the owner's own draughting model. Styles come from the exporter, and an over-riding style
 * points at the styled item of the shape's representation map.
 */
#include <unordered_set>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/view_data.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

/// Writes one view's `draughting_model`.
class ViewWriter {
public:
    // Constructing a writer already creates the draughting model, so it must be done only for a
    // view that is to be written. The view's owner must not be null.
    ViewWriter(const STEPViewData& view, STEPExporter& exporter)
        : view(view),
          owner(*view.owner),
          exporter(exporter),
          model(MakeDraughtingModel(exporter.MakeDraughtingModelName(view.viewName), {}, owner.context)) {}

    void ExportViewPresentation(bool isDefault) const {
        for (const STEPViewOverride& content : view.overrides.All()) ExportViewOverride(content);
        // A shape has one default view, so of a view with several cameras only the first is the default one.
        bool makesDefault = isDefault;
        for (const stp_camera_model_d3 camera : view.cameraModels) {
            model.items().add(camera);
            MakeModelGeometricView(view.viewName, makesDefault, model, camera, owner.productDefinitionShape);
            makesDefault = false;
            if (view.isActive && !isDefault) {
                exporter.ReportError("multiple active views are found in the component " + owner.id.Str() +
                                     ". The view: " + view.viewName.Str() + " is reset as inactive");
            }
        }
        MakeMechanicalDesignAndDraughtingRelationship(view.viewName, "", model, owner.DraughtingModel());
    }

private:
    void ExportViewOverride(const STEPViewOverride& content) const {
        switch (content.kind) {
            // Annotations are collected without styles or a transform, so they go into the model
            // as they are.
            case ViewOverrideKind::kAnnotations: model.items().append(content.items); break;
            case ViewOverrideKind::kGeometry: ExportSubShapes(content); break;
            case ViewOverrideKind::kComponents:
                for (const stp_representation shape : content.representations) {
                    AddStyledMappedItem(exporter, shape, model);
                }
                break;
            case ViewOverrideKind::kOccurrence: ExportViewPathOverride(content); break;
        }
    }

    void ExportSubShapes(const STEPViewOverride& content) const {
        // The items do not enter the model directly. The owner supplies representations for them,
        // and each of these comes in through a mapped item, to which a style can then be tied.
        for (const stp_representation shape : owner.SubShapeRepresentations(content.items, view.viewName)) {
            const stp_axis2_placement_3d placement = MakeAxis2Placement3dFromMatrix(content.transform);
            const stp_mapped_item mapped = MakeMappedItem("", MakeRepresentationMap(placement, shape), placement);
            model.items().add(mapped);
            if (!content.styleIds.IsEmpty()) StyleViewMappedItem(content.styleIds, shape, mapped);
        }
    }

    /// The styles hold where the view places the shape.
    void StyleViewMappedItem(const IdSet& styleIds, stp_representation shape, stp_mapped_item placed) const {
        // Styles that name nothing override nothing, so nothing is made for them.
        const StyleAssignments styles = exporter.FindStyleAssignments(styleIds);
        if (styles.empty()) return;
        const stp_styled_item overRidden = exporter.StyleRepresentationMap(shape);
        // The mapped item is the style's context, which limits the styles to this use of the shape
        // and leaves its other uses as they are.
        model.items().add(MakeContextDependentOverRidingStyledItem("", styles, shape, overRidden, {placed}));
    }

    void ExportViewPathOverride(const STEPViewOverride& content) const {
        // One styled item serves all the records, since their occurrences lie under the same
        // owner.
        const stp_styled_item overRidden = exporter.StyleRepresentationMap(owner.mainRepresentation);
        for (const auto& [path, record] : content.occurrenceRecords) {
            for (const stp_styled_item_target target : record.targets) {
                ExportViewOccurrenceStyle(record, target, overRidden);
            }
        }
    }

    void ExportViewOccurrenceStyle(const OccurrenceRecord& record, stp_styled_item_target target,
                                   stp_styled_item overRidden) const {
        // A record without styles still gets an assignment, the null one, so that the over-riding
        // item is written with a style to hold.
        const StyleAssignments styles = record.styleIds.IsEmpty() ? StyleAssignments{exporter.NullStyleAssignment()}
                                                                  : exporter.FindStyleAssignments(record.styleIds);
        model.items().add(
            exporter.ExportOccurrenceStyle(record, target, overRidden, styles, As<stp_mapped_item>(overRidden.item())));
    }

    const STEPViewData& view;
    STEPProductShapeData& owner;
    STEPExporter& exporter;
    // Must stay declared after the owner: members are initialized in the order of their
    // declaration, and the model is made in the owner's context.
    stp_draughting_model model;
};

}  // namespace

void ExportViewPresentations(std::span<const STEPViewData> views, STEPExporter& exporter) {
    std::unordered_set<const STEPProductShapeData*> activeComponents;
    for (const STEPViewData& view : views) {
        // The insertion is reached only for an active view, so an inactive one cannot take the
        // place. For three views of one component that are inactive, active and active, the flags
        // are false, true and false, and the third view is reported.
        const bool isDefault = view.isActive && activeComponents.insert(view.owner).second;
        ViewWriter(view, exporter).ExportViewPresentation(isDefault);
    }
}

}  // namespace corvane
