#include <algorithm>
#include <cstdint>
#include <vector>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

/// An unset direction of a placement is the standard one.
bool IsStandardAxis(stp_direction direction, const rose::Triple& standard) {
    return !direction || direction.direction_ratios() == standard;
}

/// Whether the placement is the origin with the standard axes, as every product's shape representation holds one.
bool IsStandardPlacement(stp_axis2_placement_3d placement) {
    const stp_cartesian_point location = placement.location();
    return location && location.coordinates() == rose::Triple{0, 0, 0} && IsStandardAxis(placement.axis(), {0, 0, 1}) &&
           IsStandardAxis(placement.ref_direction(), {1, 0, 0});
}

/// The origin of a map of the representation, which must be one of its items: its standard placement, which it is
/// given if it has none.
stp_representation_item MapOrigin(stp_representation representation) {
    for (const stp_representation_item item : representation.items()) {
        if (const auto placement = As<stp_axis2_placement_3d>(item); placement && IsStandardPlacement(placement))
            return placement;
    }
    const stp_axis2_placement_3d origin = MakeAxis2Placement3dFromMatrix({});
    representation.items().add(origin);
    return origin;
}

}  // namespace

StyleAssignments STEPExporter::FindStyleAssignments(const IdSet& styleIds, StyleMode mode) {
    StyleAssignments assignments;
    for (const UTF8String& id : styleIds) {
        const auto assignment =
            mode == StyleMode::kCurve ? registry.CurveStyleAssignment(id) : registry.FindStyleAssignment(id);
        if (assignment && std::ranges::find(assignments, assignment) == assignments.end())
            assignments.push_back(assignment);
    }
    if (assignments.size() > 1) return {MergeStyleAssignments(assignments)};
    return assignments;
}

// A styled item takes one assignment, unless each of its assignments has a context of its own. An assignment holds
// one style of each kind, but for surfaces, one of each side; those that the registry makes cover both sides. Of two
// styles of one kind the last wins, as readers took it of the assignments side by side.
stp_presentation_style_assignment STEPExporter::MergeStyleAssignments(const StyleAssignments& assignments) {
    std::vector<std::uint32_t> key;
    for (const stp_presentation_style_assignment assignment : assignments) key.push_back(assignment.entity_id());
    stp_presentation_style_assignment& merged = mergedAssignments[key];
    if (merged) return merged;
    // Of a value such as the null style, the kind is null.
    const auto kindOf = [](stp_presentation_style_select style) -> const rose::Layout* {
        const RoseObject object = style.object();
        return object ? object.instance()->layout : nullptr;
    };
    std::vector<stp_presentation_style_select> styles;
    for (const stp_presentation_style_assignment assignment : assignments) {
        for (const stp_presentation_style_select style : assignment.styles()) {
            std::erase_if(styles, [&](stp_presentation_style_select kept) { return kindOf(kept) == kindOf(style); });
            styles.push_back(style);
        }
    }
    merged = Create<stp_presentation_style_assignment>();
    for (const stp_presentation_style_select style : styles) merged.styles().add(style);
    return merged;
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
    const stp_mapped_item mapped =
        MakeMappedItem("", MakeRepresentationMap(MapOrigin(representation), representation), identity);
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
