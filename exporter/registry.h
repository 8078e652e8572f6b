#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "consumer/presentation_snapshots.h"
#include "corvane/presentation.h"
#include "step/schema.h"

namespace corvane {

/// What the host streams before it can be written. There is one registry in a process; the exporter clears it when it
/// is destroyed. Of several styles, cameras or views with one id the first holds, and an unknown id finds null.
class STEPExportRegistry {
public:
    static STEPExportRegistry& Instance();

    /// Makes the style's assignment at once, unless the style says nothing that STEP can express. Answers a warning
    /// for each value that was out of its range and was mended or left out.
    std::vector<UTF8String> AddRenderStyle(const IRenderStyle& style);
    stp_presentation_style_assignment FindStyleAssignment(const UTF8String& styleId) const;
    /// An assignment that is sure to hold a curve style: the style's own, or else a thin line in the style's colour.
    stp_presentation_style_assignment CurveStyleAssignment(const UTF8String& styleId);

    void AddStyledItem(stp_styled_item item) { allStyledItems.push_back(item); }
    const std::vector<stp_styled_item>& StyledItems() const { return allStyledItems; }

    void AddGroup(const IGroup& group);
    const std::vector<std::unique_ptr<IGroup>>& Groups() const { return groupHelpers; }

    /// Layers that agree in number, visibility and associated ids become one, under the first one's name.
    void AddLayer(const ILayer& layer);
    const std::vector<std::unique_ptr<STEPConsumerLayerHelper>>& Layers() const { return layerHelpers; }

    void AddHiddenId(const UTF8String& id) { hiddenIds.insert(id); }
    bool IsHidden(const UTF8String& id) const { return hiddenIds.contains(id); }

    /// Cameras and views are borrowed until the registry is cleared.
    void AddCamera(const ICamera& camera) { cameras.try_emplace(camera.Id(), &camera); }
    void AddView(const IView& view) { views.try_emplace(view.Id(), &view); }
    const ICamera* FindCamera(const UTF8String& id) const;
    const IView* FindView(const UTF8String& id) const;

    void Clear() noexcept { *this = {}; }

private:
    struct RenderStyleRecord {
        stp_presentation_style_assignment assignment;
        std::optional<Color> colour;
        bool hasCurveStyle;
    };

    using LayerKey = std::tuple<std::uint32_t, bool, std::set<UTF8String>>;

    stp_curve_style CurveStyle(rose::Text name, const std::optional<Color>& colour, std::optional<LineFontEnum> font,
                               std::optional<double> width);
    stp_point_style PointStyle(rose::Text name, const std::optional<Color>& colour, std::optional<MarkerEnum> marker,
                               std::optional<double> size);

    std::unordered_map<UTF8String, RenderStyleRecord> renderStyles;
    std::unordered_map<UTF8String, stp_presentation_style_assignment> curveStyleAssignments;
    std::map<std::string_view, stp_draughting_pre_defined_curve_font> curveFonts;
    std::map<std::string_view, stp_pre_defined_point_marker_symbol> pointMarkers;
    std::vector<stp_styled_item> allStyledItems;
    std::vector<std::unique_ptr<IGroup>> groupHelpers;
    std::vector<std::unique_ptr<STEPConsumerLayerHelper>> layerHelpers;
    std::map<LayerKey, STEPConsumerLayerHelper*> layersByKey;
    std::unordered_set<UTF8String> hiddenIds;
    std::unordered_map<UTF8String, const ICamera*> cameras;
    std::unordered_map<UTF8String, const IView*> views;
};

}  // namespace corvane
