#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"
#include "geometry/placements.h"

namespace corvane {

StyleAssignments STEPExporter::FindStyleAssignments(const IdSet& styleIds, StyleMode mode) {
    StyleAssignments assignments;
    for (const UTF8String& id : styleIds) {
        const auto assignment =
            mode == StyleMode::kCurve ? registry.CurveStyleAssignment(id) : registry.FindStyleAssignment(id);
        if (assignment) assignments.push_back(assignment);
    }
    return assignments;
}

StyleAssignments STEPExporter::StyleAssignmentsOrNull(const IdSet& styleIds, StyleMode mode) {
    StyleAssignments assignments = FindStyleAssignments(styleIds, mode);
    if (assignments.empty()) assignments.push_back(NullStyleAssignment());
    return assignments;
}

stp_presentation_style_assignment STEPExporter::NullStyleAssignment() {
    const auto assignment = Create<stp_presentation_style_assignment>();
    if (options.WantNullStyle()) assignment.styles({stp_null_style::null});
    return assignment;
}

stp_styled_item STEPExporter::CreateStyledItem(stp_representation_item item, const IdSet& styleIds, bool force,
                                               StyleMode mode, stp_styled_item overRidden) {
    if ((styleIds.IsEmpty() && !force) || styledItems.contains(item)) return nullptr;
    const stp_styled_item styled =
        overRidden ? Create<stp_over_riding_styled_item>().over_ridden_style(overRidden) : Create<stp_styled_item>();
    styled.item(As<stp_styled_item_target>(item)).styles(StyleAssignmentsOrNull(styleIds, mode));
    registry.AddStyledItem(styled);
    styledItems.emplace(item, styled);
    return styled;
}

stp_styled_item STEPExporter::FindStyledItem(stp_representation_item item) const {
    return FindOrNull(styledItems, item);
}

stp_styled_item STEPExporter::StyleRepresentationMap(stp_representation representation) {
    if (const stp_styled_item known = FindOrNull(mapStyledItems, representation)) return known;
    const stp_presentation_style_assignment style = NullStyleAssignment();
    const stp_axis2_placement_3d identity = MakeAxis2Placement3dFromMatrix({});
    const stp_mapped_item mapped = MakeMappedItem("", MakeRepresentationMap(identity, representation), identity);
    const auto styled = Create<stp_styled_item>().name("").styles({style}).item(mapped);
    registry.AddStyledItem(styled);
    mapStyledItems.emplace(representation, styled);
    return styled;
}

void STEPExporter::AddInvisibleItem(stp_invisible_item item) {
    if (!invisibility) invisibility = Create<stp_invisibility>();
    invisibility.invisible_items().add(item);
}

}  // namespace corvane
