/*
 * Gathers what the elements of one callout draw and sorts it into a draughting callout and
 * occurrences that stand beside it. While the callout is open, a work plane becomes an annotation
 * plane by way of the exporter, and elements that end fetch shared occurrences by their style ids
 * and append geometry to them. MakeDrawing comes last: it reads back the items recorded for each
 * child, so an element that hasn't ended adds nothing.
 */
#include "pmi/callout_exporter.h"

#include <unordered_set>
#include <utility>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/optional_value.h"
#include "geometry/placements.h"
#include "pmi/callout_constructors.h"

namespace corvane {
namespace {

/// The schema wants a style on an annotation plane, though the plane itself is never drawn.
stp_presentation_style_assignment MakePlaneStyle(const UTF8String& name) {
    const stp_fill_area_style_colour colour = MakeFillAreaStyleColour(name, Create<stp_colour>());
    const auto style = Create<stp_fill_area_style>().name(name).fill_styles({colour});
    return Create<stp_presentation_style_assignment>().styles({style});
}

// The frame must have passed HasProperFrame. Without an x direction, only the origin and normal go
// into the placement.
stp_plane MakePlane(const IWorkPlane& workPlane) {
    const auto placement = Create<stp_axis2_placement_3d>();
    if (const auto xDirection = Specified(workPlane, &IWorkPlane::XDirection)) {
        FillAxis2Placement3d(workPlane.Origin(), workPlane.Normal(), *xDirection, placement);
    } else {
        FillAxis2PlacementLocationAndAxis(workPlane.Origin(), workPlane.Normal(), placement);
    }
    return Create<stp_plane>().name("").position(placement);
}

}  // namespace

// A plane id that the source doesn't specify is stored as an empty one, which AnnotationPlaneId
// turns back into unspecified.
CalloutSnapshot::CalloutSnapshot(const IAnnotationCallout& source)
    : ParentSnapshot(source),
      visible(source.IsVisible()),
      annotationPlaneId(Specified(source, &IAnnotationCallout::AnnotationPlaneId).value_or(UTF8String())) {}

IsValueSpecifiedEnum CalloutSnapshot::AnnotationPlaneId(UTF8String& planeId) const {
    // The caller's `planeId` is left untouched here, so it may be read only after kSpecified.
    if (annotationPlaneId.IsEmpty()) return IsValueSpecifiedEnum::kUnspecified;
    planeId = annotationPlaneId;
    return IsValueSpecifiedEnum::kSpecified;
}

void STEPCalloutExporter::Visit(IWorkPlane* workPlane) {
    // The exporter decides whether the plane is made, and records it under the work plane's id,
    // where the callout's plane id later finds it.
    exporter.ExportCalloutWorkPlane(*this, *workPlane);
}

stp_annotation_curve_occurrence STEPCalloutExporter::GetOrMakeCurveOccurrence(const IdSet& styleIds) {
    // The lookup adds a null entry for new style ids, and the reference lets the assignment below
    // fill it. Three elements, two of them with equal ids, thus end up with two occurrences.
    stp_annotation_curve_occurrence& occurrence = curveOccurrences[styleIds];
    if (!occurrence) {
        const UTF8String lowerName = Name().ToUTF8().ToLower();
        const stp_geometric_curve_set set = MakeGeometricCurveSet(lowerName);
        const StyleAssignments styles = exporter.StyleAssignmentsOrNull(styleIds, StyleMode::kCurve);
        occurrence = MakeAnnotationCurveOccurrence(lowerName, styles, set);
    }
    return occurrence;
}

stp_tessellated_annotation_occurrence STEPCalloutExporter::GetOrMakeTessellatedOccurrence(const IdSet& styleIds) {
    // A map apart from that of the curves, as an element in mode 5 needs one occurrence of each
    // kind for the same style ids.
    stp_tessellated_annotation_occurrence& occurrence = tessellatedOccurrences[styleIds];
    if (!occurrence) {
        const UTF8String lowerName = Name().ToUTF8().ToLower();
        const auto set = Create<stp_tessellated_geometric_set>().name(lowerName);
        occurrence = MakeTessellatedAnnotationOccurrence(lowerName, exporter.StyleAssignmentsOrNull(styleIds), set);
    }
    return occurrence;
}

// Makes no entity, so the exporter can ask this first and leave out a bad plane without a trace in
// the design.
bool STEPCalloutExporter::HasProperFrame(const IWorkPlane& workPlane) {
    const auto xDirection = Specified(workPlane, &IWorkPlane::XDirection);
    return xDirection ? IsProperFrame(workPlane.Normal(), *xDirection) : IsProperDirection(workPlane.Normal());
}

stp_annotation_plane STEPCalloutExporter::MakeAnnotationPlane(const IWorkPlane& workPlane) {
    const stp_presentation_style_assignment style = MakePlaneStyle(workPlane.Name().ToUTF8());
    const auto annotationPlane = Create<stp_annotation_plane>().styles({style});
    // The plane has no elements yet; they are added when the callout is placed.
    return annotationPlane.item(MakePlane(workPlane));
}

std::vector<stp_annotation_occurrence> STEPCalloutExporter::ChildOccurrences() const {
    std::vector<stp_annotation_occurrence> occurrences;
    std::unordered_set<stp_representation_item> seen;
    for (std::size_t i = 0; i < CountChildren(); ++i) {
        for (const stp_representation_item item : exporter.GetObjectItems(ChildAt(i).Id())) {
            const auto occurrence = As<stp_annotation_occurrence>(item);
            // Elements with equal styles record the same occurrence, so it turns up under several
            // children. The null test comes first, which keeps other items out of `seen`.
            if (occurrence && seen.insert(item).second) occurrences.push_back(occurrence);
        }
    }
    return occurrences;
}

CalloutDrawing STEPCalloutExporter::MakeDrawing(bool holdsFillAreas, bool standsAlone) {
    std::vector<stp_annotation_occurrence> occurrences = ChildOccurrences();
    CalloutDrawing drawing;
    // The plane of a work plane among the children is an occurrence too, but can't be part of the contents.
    std::vector<stp_draughting_callout_element> contents;
    for (const stp_annotation_occurrence occurrence : occurrences) {
        const auto fillArea = As<stp_annotation_fill_area_occurrence>(occurrence);
        // Tested before the general cast, so that a filled area goes into the contents only where
        // the protocol allows it.
        if (fillArea && !holdsFillAreas) {
            drawing.beside.push_back(fillArea);
        } else if (const auto element = As<stp_draughting_callout_element>(occurrence)) {
            contents.push_back(element);
        }
    }
    // Filled areas may already stand in `beside`: a callout of one area that it may not hold
    // returns that area, no callout, and `leftOutCallout` false.
    if (contents.empty()) return drawing;
    // The full list is registered, with filled areas and any plane among the children. It is moved
    // from, so nothing below may read it; `contents` has its own handles.
    exporter.RegisterCalloutOccurrences(Id(), std::move(occurrences));
    exporter.NoteDraughtingCallout();
    if (!standsAlone) {
        drawing.leftOutCallout = true;
        for (const stp_draughting_callout_element element : contents) {
            // The cast back can't fail, since each element was cast from an occurrence above. With
            // one filled area not held and two curve occurrences, `beside` ends up with three
            // entries, the area first.
            drawing.beside.push_back(As<stp_annotation_occurrence>(element));
        }
        return drawing;
    }
    drawing.callout = Create<stp_draughting_callout>().name(Name().ToUTF8()).contents(contents);
    return drawing;
}

}  // namespace corvane
