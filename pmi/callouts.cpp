#include <memory>
#include <utility>
#include <vector>

#include "exporter/ap_exporter.h"
#include "exporter/exporter.h"
#include "exporter/optional_value.h"
#include "pmi/callout_element_exporter.h"
#include "pmi/callout_exporter.h"

namespace corvane {

void STEPExporter::AddCallout(const IAnnotationCallout& callout) {
    STEPProductShapeData* owner = FindCalloutOwner(callout.Id());
    auto snapshot = std::make_unique<STEPCalloutExporter>(*this, callout, owner ? FindComponent(owner->id) : nullptr);
    RegisterProductShape(callout.Id(), owner);
    NoteIfHidden(callout, callout);
    AddSemanticPMIHolder(callout);
    AddPendingObject(std::move(snapshot));
}

void STEPExporter::AddCalloutElement(const IAnnotationCalloutElement& element) {
    const auto* callout = dynamic_cast<const STEPCalloutExporter*>(CurrentContainer());
    if (!callout) return;
    AddPendingObject(
        std::make_unique<STEPCalloutElementExporter>(*this, element, callout->Name().ToUTF8(), callout, callout->Id()));
}

void STEPExporter::ConsumeObjectInCallout(STEPCalloutExporter& callout, IObject& leaf) {
    leaf.AcceptVisitor(&callout);
}

void STEPExporter::ConsumeObjectInCalloutElement(STEPCalloutElementExporter& element, IObject& leaf) {
    leaf.AcceptVisitor(&element);
}

void STEPExporter::RecordItemsIfAny(const UTF8String& objectId, ItemList items) {
    if (!items.empty()) RecordItems(objectId, std::move(items));
}

// A callout that no component lists is placed nowhere, so nothing of it is made: its plane and occurrences are
// styled items, which the sweep of unused items keeps, and a layer or group that lists its objects would hold them.
void STEPExporter::ExportCalloutCurve(STEPCalloutElementExporter& element, const ICurve& curve) {
    if (!FindCalloutOwner(element.CalloutId()) || objectItems.Contains(curve.Id())) return;
    RecordItemsIfAny(curve.Id(), element.ExportCurve(curve));
}

void STEPExporter::ExportCalloutPolygonMesh(STEPCalloutElementExporter& element, const IPolygonMesh& mesh) {
    if (!FindCalloutOwner(element.CalloutId()) || objectItems.Contains(mesh.Id())) return;
    RecordItemsIfAny(mesh.Id(), element.ExportMesh(mesh));
}

void STEPExporter::ExportCalloutWorkPlane(const IAnnotationCallout& callout, const IWorkPlane& workPlane) {
    // A callout of a component that shares the plane makes it when it comes.
    if (!FindCalloutOwner(callout.Id()) || objectItems.Contains(workPlane.Id())) return;
    // The callout is then drawn straight into its model, as one without a plane.
    if (!STEPCalloutExporter::HasProperFrame(workPlane)) {
        ReportError("Annotation callout (" + callout.Id().Str() + ") has a work plane (" + workPlane.Id().Str() +
                    ") without a proper frame; the plane was left out");
        return;
    }
    RecordItems(workPlane.Id(), {STEPCalloutExporter::MakeAnnotationPlane(workPlane)});
}

void STEPExporter::EndAnnotationCalloutElement(STEPCalloutElementExporter& element) {
    if (FindCalloutOwner(element.CalloutId()) && !objectItems.Contains(element.Id())) {
        // Where a callout can't stand, its elements stand in the model, which holds only what the schema knows as
        // styled items: a tessellated occurrence, which AP214 lacks, is not one, so the element is drawn by curves.
        const auto* callout = dynamic_cast<const STEPCalloutExporter*>(FindContainer(element.CalloutId()));
        element.ExportDeferredGeometry(!callout || CalloutStandsAlone(*callout));
        for (std::size_t i = 0; i < element.CountChildren(); ++i) {
            element.AddExportedItems(GetObjectItems(element.ChildAt(i).Id()));
        }
        RecordItemsIfAny(element.Id(), element.MakeAnnotationOccurrences());
    }
    // Reported to the host, not only asserted: an element drawn in part would otherwise pass for whole.
    if (element.IsIncomplete()) {
        ReportError("Annotation callout element (" + element.Id().Str() + ") could not be exported completely");
    }
    RemovePendingFor(&element);
}

stp_annotation_plane STEPExporter::FindAnnotationPlane(const IAnnotationCallout& callout) const {
    const auto planeId = Specified(callout, &IAnnotationCallout::AnnotationPlaneId);
    const ItemSpan items = planeId ? GetObjectItems(*planeId) : ItemSpan();
    return items.empty() ? nullptr : As<stp_annotation_plane>(items.front());
}

bool STEPExporter::CalloutStandsAlone(const IAnnotationCallout& callout) const {
    return FindAnnotationPlane(callout) || apExporter->ModelHoldsCallouts();
}

void STEPExporter::PlaceCallout(const IAnnotationCallout& callout, const CalloutDrawing& drawing) {
    STEPProductShapeData* owner = FindCalloutOwner(callout.Id());
    std::vector<stp_representation_item> items;
    if (drawing.callout) items.emplace_back(drawing.callout);
    items.insert(items.end(), drawing.beside.begin(), drawing.beside.end());
    if (const stp_annotation_plane plane = FindAnnotationPlane(callout)) {
        for (const stp_representation_item item : items) plane.elements().add(As<stp_annotation_plane_element>(item));
        items = {plane};
    }
    for (const stp_representation_item item : items) owner->DraughtingModel().items().add(item);
}

void STEPExporter::EndAnnotationCallout(STEPCalloutExporter& callout) {
    if (!FindCalloutOwner(callout.Id())) {
        ReportError("Annotation callout (" + callout.Id().Str() + ") belongs to no component; it was left out");
    } else if (!objectItems.Contains(callout.Id())) {
        const CalloutDrawing drawing =
            callout.MakeDrawing(apExporter->CalloutHoldsFillAreas(), CalloutStandsAlone(callout));
        if (drawing.leftOutCallout) {
            ReportError("Annotation callout (" + callout.Id().Str() +
                        ") has no plane, and a model may not hold it under this protocol; its elements were placed "
                        "without it");
        }
        // The callout comes first, as the presentation links look for it there; a filled area beside it is the
        // callout's too, so that its layer, group and overrides reach the area.
        ItemList items;
        if (drawing.callout) items.emplace_back(drawing.callout);
        items.insert(items.end(), drawing.beside.begin(), drawing.beside.end());
        RecordItemsIfAny(callout.Id(), std::move(items));
        PlaceCallout(callout, drawing);
    }
    RemovePendingFor(&callout);
}

void STEPExporter::ReportCalloutsNotEnded() const {
    for (const auto& container : openContainers) {
        if (const auto* callout = dynamic_cast<const STEPCalloutExporter*>(container.get()))
            ReportError("Annotation callout (" + callout->Id().Str() + ") was not ended; it was left out");
    }
}

}  // namespace corvane
