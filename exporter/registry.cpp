/*
 * Gathers styles, groups, layers and other presentation data ahead of writing. A style is turned
 * into STEP entities as soon as it is added: StyleValues first adjusts its numbers, then
 * AddRenderStyle decides which of curve, point and surface style it needs and records the
 * assignment under the style's id. FindStyleAssignment and CurveStyleAssignment answer from those
 * records, so a style must be added before anything that refers to it is styled. Fonts and markers
 * are shared between styles, and layers with equal keys are merged.
 */
#include "exporter/registry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "exporter/constructors.h"
#include "exporter/item_index.h"
#include "exporter/optional_value.h"

namespace corvane {
namespace {

std::string_view FontName(LineFontEnum font) {
    switch (font) {
        case LineFontEnum::kDashed: return "dashed";
        case LineFontEnum::kDotted: return "dotted";
        case LineFontEnum::kChain: return "chain";
        case LineFontEnum::kChainDoubleDash: return "chain double dash";
        default: return "continuous";
    }
}

std::string_view MarkerName(MarkerEnum marker) {
    switch (marker) {
        case MarkerEnum::kAsterisk: return "asterisk";
        case MarkerEnum::kCircle: return "circle";
        case MarkerEnum::kPlus: return "plus";
        case MarkerEnum::kSquare: return "square";
        case MarkerEnum::kTriangle: return "triangle";
        case MarkerEnum::kX: return "x";
        default: return "dot";
    }
}

// Makes one entity for each name and hands it out again later. The map keeps only views of the
// names, so their text must outlive it; the literals from FontName and MarkerName do.
template <class Item>
Item GetPreDefined(std::map<std::string_view, Item>& made, std::string_view name) {
    Item& item = made[name];
    if (!item) item = Create<Item>().name(name);
    return item;
}

stp_colour MakeColour(rose::Text name, const std::optional<Color>& colour) {
    if (!colour) return nullptr;
    return MakeColourRgb(name, colour->FractionRed(), colour->FractionGreen(), colour->FractionBlue());
}

/// Unset for a size that is no positive length: the viewer then takes its default, as for a line width of 0.
stp_size_select SizeOf(std::optional<double> size) {
    return size && *size > 0 ? stp_size_select(stp_positive_length_measure(*size)) : stp_size_select();
}

stp_surface_style_usage CreateSurfaceStyleUsage(rose::Text name, const Color& color, std::optional<double> opacity) {
    const stp_colour colour = MakeColour(name, color);
    const auto fill = Create<stp_fill_area_style>().name(name).fill_styles({MakeFillAreaStyleColour(name, colour)});
    const auto side =
        Create<stp_surface_side_style>().name("").styles({Create<stp_surface_style_fill_area>().fill_area(fill)});
    // Transparency is the reverse of opacity, so an opacity of 0.25 is written as 0.75. Without an
    // opacity the side holds the fill alone.
    if (opacity) {
        const auto transparent = Create<stp_surface_style_transparent>().transparency(1.0 - *opacity);
        side.styles().add(
            Create<stp_surface_style_rendering_with_properties>().surface_colour(colour).properties({transparent}));
    }
    return Create<stp_surface_style_usage>().side(stp_surface_side::both).style(side);
}

/// Colours and opacities are fractions. A number that is not finite passes, since the writer makes it 0.
bool IsOutsideFractions(double value) {
    // The bounds themselves are inside. NaN fails both comparisons and so counts as inside too.
    return value < 0 || value > 1;
}

double ToFraction(double value) {
    return std::clamp(value, 0.0, 1.0);
}

/// The values of a style that a file can hold: a fraction beyond 0 or 1 is brought to it, and a size that can't be a
/// length is left out, each with a warning.
struct StyleValues {
    std::optional<Color> colour;
    std::optional<double> opacity;
    std::optional<double> width;
    std::optional<double> size;
    std::vector<UTF8String> warnings;

    explicit StyleValues(const IRenderStyle& style)
        : colour(Specified(style, &IRenderStyle::StyleColor)),
          opacity(Specified(style, &IRenderStyle::Opacity)),
          width(Specified(style, &IRenderStyle::LineWidth)),
          size(Specified(style, &IRenderStyle::MarkerSize)) {
        const std::string prefix = "Style (" + style.Id().Str() + ") has ";
        const auto warn = [&](std::string_view what) { warnings.push_back(prefix + std::string(what)); };
        // One channel out of range is enough to rebuild the colour, with a single warning for all
        // three: (1.2, 0.5, -0.1) becomes (1, 0.5, 0).
        if (colour && std::ranges::any_of(Fractions(*colour), IsOutsideFractions)) {
            colour = Color(ToFraction(colour->FractionRed()), ToFraction(colour->FractionGreen()),
                           ToFraction(colour->FractionBlue()));
            warn("a colour outside 0 to 1; it was clamped");
        }
        if (opacity && IsOutsideFractions(*opacity)) {
            opacity = ToFraction(*opacity);
            warn("an opacity outside 0 to 1; it was clamped");
        }
        // A width of 0 stands for the viewer's default line, as does one that is left out.
        if (width == 0.0) {
            width.reset();
        } else if (width && *width < 0) {
            width.reset();
            warn("a negative line width; it was left out");
        } else if (width && !std::isfinite(*width)) {
            // Reached by NaN and plus infinity; minus infinity was already taken as negative.
            width.reset();
            warn("a line width that is not finite; it was left out");
        }
        // The writer would make an infinite size 0, which is no positive length either.
        if (size && !(std::isfinite(*size) && *size > 0)) {
            // Unlike a width, a size of 0 does draw a warning.
            size.reset();
            warn("a marker size that is not a positive number; it was left out");
        }
    }

    static std::array<double, 3> Fractions(const Color& colour) {
        return {colour.FractionRed(), colour.FractionGreen(), colour.FractionBlue()};
    }
};

}  // namespace

STEPExportRegistry& STEPExportRegistry::Instance() {
    static STEPExportRegistry registry;
    return registry;
}

std::vector<UTF8String> STEPExportRegistry::AddRenderStyle(const IRenderStyle& style) {
    UTF8String id = style.Id();
    // The first recorded style holds the id; a repeat returns before its values are checked and so
    // brings no warnings.
    if (renderStyles.contains(id)) return {};
    StyleValues values(style);
    const auto& colour = values.colour;
    const auto font = Specified(style, &IRenderStyle::LineFontCode);
    const auto marker = Specified(style, &IRenderStyle::MarkerCode);
    // A size that was left out still asks for a curve or point style, unless that would say nothing at all.
    const bool forCurves = font || (Specified(style, &IRenderStyle::LineWidth) && (values.width || colour));
    // With a colour, a size of -1 still gives a point style in that colour and without a size;
    // with neither colour nor marker it gives none.
    const bool forPoints = marker || (Specified(style, &IRenderStyle::MarkerSize) && (values.size || colour));
    const bool targetsSurfaces = Specified(style, &IRenderStyle::TargetCode) == StyleTargetEnum::kSurface;
    // Nothing is recorded, so the id stays unknown to the lookups and a later style may still take
    // it. A style with nothing but an opacity ends here too.
    if (!colour && !forCurves && !forPoints) return std::move(values.warnings);

    const UTF8String name = style.Name().ToUTF8();
    const auto assignment = Create<stp_presentation_style_assignment>();
    if (forCurves) assignment.styles().add(CurveStyle(name, colour, font, values.width));
    if (forPoints) assignment.styles().add(PointStyle(name, colour, marker, values.size));
    // A colour goes to surfaces when the style targets them or when nothing else would carry it.
    // Red with a dashed font and no surface target colours the curve only, and an opacity is then
    // unused.
    if (colour && (targetsSurfaces || (!forCurves && !forPoints))) {
        assignment.styles().add(CreateSurfaceStyleUsage(name, *colour, values.opacity));
    }
    // The colour and forCurves are kept for CurveStyleAssignment, which may have to make a line
    // later.
    renderStyles.try_emplace(std::move(id), RenderStyleRecord{assignment, colour, forCurves});
    return std::move(values.warnings);
}

stp_curve_style STEPExportRegistry::CurveStyle(rose::Text name, const std::optional<Color>& colour,
                                               std::optional<LineFontEnum> font, std::optional<double> width) {
    const stp_colour rgb = MakeColour(name, colour);
    return MakeCurveStyle(name, font ? GetPreDefined(curveFonts, FontName(*font)) : nullptr, SizeOf(width), rgb);
}

stp_point_style STEPExportRegistry::PointStyle(rose::Text name, const std::optional<Color>& colour,
                                               std::optional<MarkerEnum> marker, std::optional<double> size) {
    const stp_colour rgb = MakeColour(name, colour);
    const auto symbol = marker ? GetPreDefined(pointMarkers, MarkerName(*marker)) : nullptr;
    return Create<stp_point_style>().name(name).marker(symbol).marker_size(SizeOf(size)).marker_colour(rgb);
}

stp_presentation_style_assignment STEPExportRegistry::FindStyleAssignment(const UTF8String& styleId) const {
    const auto record = renderStyles.find(styleId);
    return record == renderStyles.end() ? nullptr : record->second.assignment;
}

stp_presentation_style_assignment STEPExportRegistry::CurveStyleAssignment(const UTF8String& styleId) {
    const auto record = renderStyles.find(styleId);
    // Tested before curveStyleAssignments is indexed, so an unknown id leaves no empty entry
    // there.
    if (record == renderStyles.end()) return nullptr;
    if (record->second.hasCurveStyle) return record->second.assignment;
    // Made on the first request and kept, so later requests for this style share it. The style's
    // own assignment is left unchanged, since FindStyleAssignment still hands it out.
    stp_presentation_style_assignment& assignment = curveStyleAssignments[styleId];
    if (!assignment) {
        const stp_curve_style defaultLine =
            CurveStyle("", record->second.colour, LineFontEnum::kContinuous, std::nullopt);
        assignment = Create<stp_presentation_style_assignment>().styles({defaultLine});
    }
    return assignment;
}

void STEPExportRegistry::AddGroup(const IGroup& group) {
    groupHelpers.push_back(std::make_unique<STEPConsumerGroupHelper>(&group));
}

void STEPExportRegistry::AddLayer(const ILayer& layer) {
    const IdSet associated = layer.AssociatedIds();
    // The ids go into a set, so their order and repeats don't matter: two visible layers 5 with
    // {a, b} and {b, a} share a key. A new key starts with a null pointer, which tells the first
    // layer from later ones.
    STEPConsumerLayerHelper*& helper =
        layersByKey[{layer.LayerNumber(), layer.IsVisible(), {associated.begin(), associated.end()}}];
    if (helper) {
        helper->MergeMembers(layer.MemberIds());
    } else {
        // layerHelpers owns the helper and the map only points to it. The pointer stays good when
        // the vector grows, as the helper itself doesn't move.
        helper = layerHelpers.emplace_back(std::make_unique<STEPConsumerLayerHelper>(&layer)).get();
    }
}

const ICamera* STEPExportRegistry::FindCamera(const UTF8String& id) const {
    return FindOrNull(cameras, id);
}

const IView* STEPExportRegistry::FindView(const UTF8String& id) const {
    return FindOrNull(views, id);
}

}  // namespace corvane
