#pragma once

#include <memory>
#include <vector>

#include "consumer/snapshot.h"
#include "corvane/annotations.h"
#include "corvane/geometry.h"
#include "corvane/mesh.h"
#include "exporter/item_index.h"
#include "step_consumer_options.h"

namespace corvane {

class STEPExporter;

/// An open callout element. How it is drawn depends on all that it holds, so a point, or a curve that could be written
/// either way, is kept as a copy until its end. Other curves and meshes are written or dropped as they arrive.
class STEPCalloutElementExporter final : public WithUnits<ParentSnapshot<IAnnotationCalloutElement>>,
                                         public ObjectVisitor {
public:
    /// The owner may be null.
    STEPCalloutElementExporter(STEPExporter& exporter, const IAnnotationCalloutElement& source, UTF8String calloutName,
                               const IUnit* owner, UTF8String calloutId);

    IdSet StyleIds() const override { return styleIds; }

    using ObjectVisitor::Visit;
    void Visit(IPolygonMesh* mesh) override;
    void Visit(ICurve* curve) override;
    void Visit(IPoint* point) override;

    /// Settles how the element is drawn, and writes the copies that it kept. Where its callout can't hold a
    /// tessellated item, it is drawn as the explicit option draws it, and a mesh leaves it incomplete.
    void ExportDeferredGeometry(bool holdsTessellated);
    /// The curve's items in the element's present mode; empty when it has none. A segment that can't be drawn leaves
    /// the element incomplete.
    ItemList ExportCurve(const ICurve& curve);
    /// A mesh that can't be drawn, or only without some of its polygons or its normals, leaves the element incomplete.
    ItemList ExportMesh(const IPolygonMesh& mesh);

    /// Takes those items of one child that the mode can draw.
    void AddExportedItems(ItemSpan items);
    /// Draws the items taken. All but a fill area go into occurrences of the callout, which must still be open.
    ItemList MakeAnnotationOccurrences() const;

    const UTF8String& CalloutId() const { return calloutId; }

    /// Whether a curve or mesh that the mode draws lost a piece, or all of it.
    bool IsIncomplete() const { return incomplete; }

private:
    using Option = STEPConsumerOptions::PMIGraphicPresentationEnum;

    /// The bits of `presentationMode`.
    enum Mode : unsigned { kNothing = 0, kExplicitCurves = 1, kFillArea = 2, kTessellated = 4 };

    unsigned ComputePresentationMode() const;
    bool Draws(unsigned anyOfModes) const { return (presentationMode & anyOfModes) != 0; }
    stp_annotation_fill_area_occurrence MakeFillArea() const;

    STEPExporter& exporter;
    IdSet styleIds;
    UTF8String calloutName;
    UTF8String calloutId;
    Option presentationOption;
    /// Provisional until `ExportDeferredGeometry`.
    unsigned presentationMode = kNothing;

    bool hasCurve = false;
    bool hasPoint = false;
    bool hasMesh = false;
    /// A curve had a segment that is neither a polyline nor a straight, and so can't be tessellated.
    bool hasOtherCurveData = false;
    bool incomplete = false;
    std::vector<std::unique_ptr<IGeometry>> keptCopies;

    std::vector<stp_curve> curves;
    std::vector<stp_tessellated_item> tessellatedItems;
    stp_cartesian_point fillPoint;
};

}  // namespace corvane
