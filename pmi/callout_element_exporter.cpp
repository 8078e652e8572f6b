/*
 * Sorts the geometry of one callout element into explicit curves, a filled area or tessellated
 * items, and draws it with annotation occurrences. Each visit notes the kind of geometry, then
 * hands it to the exporter, keeps a copy or drops it. For a curve the exporter calls back into
 * ExportCurve, which reads the present mode, and records the items returned. At the element's end
 * ExportDeferredGeometry must come first, then AddExportedItems for each child, then
 * MakeAnnotationOccurrences, as each relies on the mode or lists left by the one before.
 */
#include "pmi/callout_element_exporter.h"

#include <utility>

#include "consumer/geometry_snapshots.h"
#include "exporter/exporter.h"
#include "pmi/callout_constructors.h"
#include "pmi/callout_exporter.h"
#include "pmi/callout_geometry.h"

namespace corvane {
namespace {

/// A curve's segments by kind.
struct Segments {
    explicit Segments(const ICurve& curve) {
        for (std::size_t i = 0; i < curve.CountCurveData(); ++i) {
            const ICurveData* data = curve.CurveDataAt(i);
            if (const auto* polyline = dynamic_cast<const IPolyLineData*>(data)) {
                polylines.push_back(polyline);
            } else if (const auto* straight = dynamic_cast<const IStraightData*>(data)) {
                straights.push_back(straight);
            } else if (data) {
                // Null data is no segment at all, so it doesn't force the curve into the explicit
                // presentation.
                hasOther = true;
            }
        }
    }

    std::vector<const IPolyLineData*> polylines;
    std::vector<const IStraightData*> straights;
    bool hasOther = false;
};

}  // namespace

// The option is copied, since ExportDeferredGeometry may switch this one element to explicit.
STEPCalloutElementExporter::STEPCalloutElementExporter(STEPExporter& exporter, const IAnnotationCalloutElement& source,
                                                       UTF8String calloutName, const IUnit* owner, UTF8String calloutId)
    : WithUnits(owner, source),
      exporter(exporter),
      styleIds(source.StyleIds()),
      calloutName(std::move(calloutName)),
      calloutId(std::move(calloutId)),
      presentationOption(exporter.Options().PMIGraphicPresentation()) {}

void STEPCalloutElementExporter::Visit(IPolygonMesh* mesh) {
    // Noted even when the option drops the mesh, as ComputePresentationMode counts it.
    hasMesh = true;
    if (presentationOption != Option::kTessellated && presentationOption != Option::kMixed) return;
    presentationMode |= kTessellated;
    exporter.ExportCalloutPolygonMesh(*this, *mesh);
}

void STEPCalloutElementExporter::Visit(ICurve* curve) {
    hasCurve = true;
    const Segments segments(*curve);
    if (segments.hasOther) {
        hasOtherCurveData = true;
        if (presentationOption != Option::kExplicit && presentationOption != Option::kMixed) return;
        // Set before the export, since ExportCurve is called back from it and returns nothing
        // while no mode bit is set.
        presentationMode |= kExplicitCurves;
        exporter.ExportCalloutCurve(*this, *curve);
    } else if (!segments.polylines.empty() || !segments.straights.empty()) {
        keptCopies.push_back(std::make_unique<STEPConsumerCurveHelper>(curve));
    }
}

void STEPCalloutElementExporter::Visit(IPoint* point) {
    hasPoint = true;
    keptCopies.push_back(std::make_unique<STEPConsumerPointHelper>(point));
}

// Judges by the whole content, so the result is final only once all children have arrived. Under
// the explicit option a lone mesh still gives kExplicitCurves, which then finds no curve to draw.
unsigned STEPCalloutElementExporter::ComputePresentationMode() const {
    if (!hasCurve && !hasMesh) return kNothing;
    const bool fills = hasCurve && hasPoint;
    if (presentationOption == Option::kExplicit) return fills ? kFillArea : kExplicitCurves;
    if (presentationOption == Option::kTessellated) {
        // Curves alone, with a segment that can't be tessellated, fall back to explicit; a mesh or
        // a point beside them keeps the element tessellated.
        return hasOtherCurveData && !hasMesh && !hasPoint ? kExplicitCurves : kTessellated;
    }
    // From here on the option is mixed: polylines alone give 4, an arc with a mesh 1 | 4 = 5, and
    // a curve with a point and a mesh 2 | 4 = 6.
    const unsigned meshMode = hasMesh ? kTessellated : kNothing;
    if (fills) return kFillArea | meshMode;
    return hasOtherCurveData ? kExplicitCurves | meshMode : unsigned{kTessellated};
}

void STEPCalloutElementExporter::ExportDeferredGeometry(bool holdsTessellated) {
    // If the option is explicit already, a mesh that it leaves out isn't counted as a loss.
    if (!holdsTessellated && presentationOption != Option::kExplicit) {
        if (hasMesh) incomplete = true;
        presentationOption = Option::kExplicit;
    }
    // Assigned, not added to, so provisional bits go: a mesh written on arrival is passed over by
    // AddExportedItems if the mode is now explicit. This must precede the loop, whose curves come
    // back through ExportCurve.
    presentationMode = ComputePresentationMode();
    for (const std::unique_ptr<IGeometry>& copy : keptCopies) {
        if (const auto* point = dynamic_cast<const IPoint*>(copy.get())) exporter.ExportPoint(*point);
        if (const auto* curve = dynamic_cast<const ICurve*>(copy.get())) exporter.ExportCalloutCurve(*this, *curve);
    }
}

ItemList STEPCalloutElementExporter::ExportCurve(const ICurve& curve) {
    ItemList items;
    // Explicit goes first: in mode 5 a kept polyline becomes a curve, and only mode 4 reaches the
    // tessellated branch.
    if (Draws(kExplicitCurves | kFillArea)) {
        for (std::size_t i = 0; i < curve.CountCurveData(); ++i) {
            const ICurveData* data = curve.CurveDataAt(i);
            if (const stp_curve made = MakeAnnotationCurve(data)) {
                items.emplace_back(made);
            } else if (data) {
                incomplete = true;
            }
        }
    } else if (Draws(kTessellated)) {
        const Segments segments(curve);
        std::size_t dropped = 0;
        // All segments share one set. Two polylines, one of them with a single point, give a set
        // of one strip and a `dropped` of 1, so the curve is drawn but the element is incomplete.
        if (const auto set = MakeTessellatedCurveSet(segments.polylines, segments.straights, dropped)) {
            items.emplace_back(set);
        }
        if (dropped > 0) incomplete = true;
    }
    return items;
}

ItemList STEPCalloutElementExporter::ExportMesh(const IPolygonMesh& mesh) {
    bool leftOutNormals = false;
    const stp_complex_triangulated_surface_set set = MakeTriangulatedSurfaceSet(mesh, leftOutNormals);
    // The null test must stay first, as the next operand reads the set. Fewer fans than polygons,
    // such as 9 for 10, means that some were left out.
    if (!set || set.triangle_fans().size() < mesh.CountPolygons() || leftOutNormals) incomplete = true;
    return set ? ItemList{set} : ItemList();
}

// Filters by the settled mode, since a child's items may have been recorded earlier in another
// mode, for instance through another element with the same curve.
void STEPCalloutElementExporter::AddExportedItems(ItemSpan items) {
    for (const stp_representation_item item : items) {
        if (const auto curve = As<stp_curve>(item)) {
            if (Draws(kExplicitCurves | kFillArea)) curves.push_back(curve);
        } else if (const auto point = As<stp_cartesian_point>(item)) {
            // The area gets one target, so the first point stays.
            if (!Draws(kFillArea) || fillPoint) return;
            fillPoint = point;
        } else if (const auto tessellated = As<stp_tessellated_item>(item)) {
            if (Draws(kTessellated)) tessellatedItems.push_back(tessellated);
        }
    }
}

stp_annotation_fill_area_occurrence STEPCalloutElementExporter::MakeFillArea() const {
    const auto area = Create<stp_annotation_fill_area>().name(calloutName.ToLower()).boundaries(curves);
    const StyleAssignments styles = exporter.StyleAssignmentsOrNull(styleIds);
    return MakeAnnotationFillAreaOccurrence(calloutName, styles, area).fill_style_target(fillPoint);
}

ItemList STEPCalloutElementExporter::MakeAnnotationOccurrences() const {
    // Null if the callout is no longer open; then only a filled area, which needs no callout, can
    // be drawn.
    auto* callout = dynamic_cast<STEPCalloutExporter*>(exporter.FindContainer(calloutId));
    ItemList occurrences;
    if (callout && Draws(kExplicitCurves) && !curves.empty()) {
        const stp_annotation_curve_occurrence occurrence = callout->GetOrMakeCurveOccurrence(styleIds);
        // The set is shared by elements with the same styles, so several elements may return the
        // same occurrence; ChildOccurrences drops the repeats.
        As<stp_geometric_curve_set>(occurrence.item()).elements().append(curves);
        occurrences.emplace_back(occurrence);
    }
    // No mode test is needed, since AddExportedItems takes a point only in kFillArea mode.
    if (fillPoint && !curves.empty()) occurrences.emplace_back(MakeFillArea());
    if (callout && !tessellatedItems.empty()) {
        const stp_tessellated_annotation_occurrence occurrence = callout->GetOrMakeTessellatedOccurrence(styleIds);
        As<stp_tessellated_geometric_set>(occurrence.item()).children().append(tessellatedItems);
        occurrences.emplace_back(occurrence);
    }
    return occurrences;
}

}  // namespace corvane
