/*
 * Writes the registry's groups and layers as assignments, and gives the styled items a
 * representation to stand in. Groups and layers name their members by id, and GetObjectItems turns
 * an id into items, so the objects have to be exported before either runs. PlaceStyledItems
 * appends what the registry holds at that moment, so it comes after the styling.
 */
#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exporter/constructors.h"
#include "exporter/exporter.h"
#include "exporter/registry.h"
#include "exporter/units.h"

namespace corvane {
namespace {

/// Null for a group without members.
stp_applied_group_assignment ExportGroup(const IGroup& group) {
    // The null keeps an empty group out of the map in ExportGroups, so a group that lists it gets
    // no relationship to it.
    if (group.MemberIds().IsEmpty()) return nullptr;
    const auto entity = Create<stp_group>().name(group.Name().ToUTF8());
    return Create<stp_applied_group_assignment>().assigned_group(entity);
}

void NameLayer(stp_presentation_layer_assignment layer, std::int64_t number, const UTF16String& name = {}) {
    const std::string text = std::to_string(number);
    // Layer 7 without a name gets the name "7" and the description "Layer7".
    layer.name(text).description(name.IsEmpty() ? UTF8String("Layer" + text) : name.ToUTF8());
}

}  // namespace

void STEPExporter::ExportGroups() {
    // All groups come first, since one may list another that was streamed after it.
    std::unordered_map<UTF8String, stp_applied_group_assignment> assignments;
    for (const auto& group : registry.Groups()) {
        if (const stp_applied_group_assignment assignment = ExportGroup(*group))
            assignments.emplace(group->Id(), assignment);
    }
    for (const auto& group : registry.Groups()) {
        // Null for a group without members, but then the loop below has nothing to run over.
        const stp_applied_group_assignment assignment = FindOrNull(assignments, group->Id());
        for (const UTF8String& id : group->MemberIds()) {
            // An id that is neither an exported object nor a group with members is passed over.
            if (objectItems.Contains(id)) {
                assignment.items().append(GetObjectItems(id));
            } else if (const stp_applied_group_assignment member = FindOrNull(assignments, id)) {
                assignment.items().add(Create<stp_group_relationship>()
                                           .relating_group(member.assigned_group())
                                           .related_group(assignment.assigned_group()));
            }
        }
    }
}

void STEPExporter::ExportLayers() {
    std::unordered_set<std::int32_t> numbers;
    std::vector<stp_presentation_layer_assignment> toRenumber;
    // Wider than a layer number, so that counting on from the largest 32-bit number does not
    // overflow.
    std::int64_t highest = 0;
    for (const auto& layer : registry.Layers()) {
        const IdSet memberIds = layer->MemberIds();
        if (memberIds.IsEmpty()) continue;
        const auto number = static_cast<std::int32_t>(layer->LayerNumber());
        const auto assignment = Create<stp_presentation_layer_assignment>();
        NameLayer(assignment, number, layer->Name());
        for (const UTF8String& id : memberIds) assignment.assigned_items().append(GetObjectItems(id));
        if (!layer->IsVisible()) AddInvisibleItem(assignment);
        highest = std::max<std::int64_t>(highest, number);
        // The first layer with a number keeps it. A later one waits until the highest number is
        // known, or its new one might clash with a layer still to come: with 3, 3 and 5, the
        // second 3 becomes 6.
        if (!numbers.insert(number).second) toRenumber.push_back(assignment);
    }
    for (const stp_presentation_layer_assignment assignment : toRenumber) NameLayer(assignment, ++highest);
}

void STEPExporter::ExportPresentationRepresentation(UnitTypeEnum lengthUnit) {
    presentation = MakeMechanicalDesignGeometricPresentationRepresentation("", {}, CreateModelContext(lengthUnit));
}

void STEPExporter::PlaceStyledItems() {
    // A stream that ended no root file made none, but what it styled still needs a representation to stand in.
    if (!presentation && !registry.StyledItems().empty()) ExportPresentationRepresentation(rootLengthUnit);
    if (presentation) presentation.items().append(registry.StyledItems());
}

}  // namespace corvane
