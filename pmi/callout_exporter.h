#pragma once

#include <map>
#include <vector>

#include "consumer/snapshot.h"
#include "corvane/annotations.h"
#include "corvane/geometry.h"
#include "step/schema.h"

namespace corvane {

class STEPExporter;

/// A callout has no units of its own, but its snapshot passes those of its component on to its elements.
class CalloutSnapshot : public ParentSnapshot<IAnnotationCallout>, public IUnit {
public:
    explicit CalloutSnapshot(const IAnnotationCallout& source);

    bool IsVisible() const override { return visible; }
    /// An empty id counts as none.
    IsValueSpecifiedEnum AnnotationPlaneId(UTF8String& planeId) const override;

private:
    bool visible;
    UTF8String annotationPlaneId;
};

/// What a callout draws. A protocol that lists no filled area among the elements of a callout still shows one beside
/// it, in the callout's plane or model; one whose model may not hold a callout shows all its elements so there.
struct CalloutDrawing {
    /// Null when no occurrence may stand in one, or the callout may not stand where it would be placed.
    stp_draughting_callout callout;
    std::vector<stp_annotation_occurrence> beside;
    /// Whether elements that the callout would hold stand beside it, as it may not stand.
    bool leftOutCallout = false;
};

/// An open callout. Of the leaves that visit it, it takes work planes alone.
class STEPCalloutExporter final : public WithUnits<CalloutSnapshot>, public ObjectVisitor {
public:
    /// The owner may be null.
    STEPCalloutExporter(STEPExporter& exporter, const IAnnotationCallout& source, const IUnit* owner)
        : WithUnits(owner, source), exporter(exporter) {}

    using ObjectVisitor::Visit;
    void Visit(IWorkPlane* workPlane) override;

    /// The occurrence that all elements with these styles share. Its item is a `geometric_curve_set`.
    stp_annotation_curve_occurrence GetOrMakeCurveOccurrence(const IdSet& styleIds);
    /// The same with a `tessellated_geometric_set`.
    stp_tessellated_annotation_occurrence GetOrMakeTessellatedOccurrence(const IdSet& styleIds);

    /// Whether the work plane's normal, and its x direction if it has one, can place a plane.
    static bool HasProperFrame(const IWorkPlane& workPlane);
    /// The work plane's frame must be proper.
    static stp_annotation_plane MakeAnnotationPlane(const IWorkPlane& workPlane);

    /// Holds the occurrences of the elements that have ended. Filled areas go beside the callout unless it may hold
    /// them; without `standsAlone`, every occurrence goes beside it and no callout is made.
    CalloutDrawing MakeDrawing(bool holdsFillAreas, bool standsAlone = true);

private:
    /// Each once, in the order of the children.
    std::vector<stp_annotation_occurrence> ChildOccurrences() const;

    STEPExporter& exporter;
    std::map<IdSet, stp_annotation_curve_occurrence> curveOccurrences;
    std::map<IdSet, stp_tessellated_annotation_occurrence> tessellatedOccurrences;
};

}  // namespace corvane
