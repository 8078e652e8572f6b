/*
 * Holds a parsed STEP file against the rules that AP203, AP214 and AP242 set for presentations of
 * styled items, and against the rule on the dimension of axis placements. PresentationRuleFindings
 * reads the schema from the header, checks each presentation with an object of its own and then
 * looks at the placements of the whole file. All of them append to one list, so a breach doesn't
 * end the check. KnownDeparture works on the text of a finding and answers the reason on record
 * for it, if there is one.
 */
#include "tests/support/presentation_rules.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

/// The subtypes of `styled_item` and `shape_representation` that the writer uses.
constexpr std::string_view kStyledItems[] = {"STYLED_ITEM", "OVER_RIDING_STYLED_ITEM",
                                             "CONTEXT_DEPENDENT_OVER_RIDING_STYLED_ITEM"};
constexpr std::string_view kShapeRepresentations[] = {
    "SHAPE_REPRESENTATION",
    "ADVANCED_BREP_SHAPE_REPRESENTATION",
    "FACETED_BREP_SHAPE_REPRESENTATION",
    "MANIFOLD_SURFACE_SHAPE_REPRESENTATION",
    "GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION",
    "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION",
    "TESSELLATED_SHAPE_REPRESENTATION",
};
constexpr std::string_view kColours[] = {"COLOUR_RGB", "DRAUGHTING_PRE_DEFINED_COLOUR"};
constexpr std::string_view kCurveFonts[] = {"CURVE_STYLE_FONT", "DRAUGHTING_PRE_DEFINED_CURVE_FONT"};
// What rule 3 admits in a style assignment. NULL_STYLE is not among them, so each one is reported,
// and KnownDeparture has the reason.
constexpr std::string_view kStyleKinds[] = {"POINT_STYLE", "CURVE_STYLE", "SURFACE_STYLE_USAGE"};
constexpr std::string_view kSideStyleElements[] = {
    "SURFACE_STYLE_PARAMETER_LINE",     "SURFACE_STYLE_CONTROL_GRID", "SURFACE_STYLE_SILHOUETTE",
    "SURFACE_STYLE_SEGMENTATION_CURVE", "SURFACE_STYLE_FILL_AREA",    "SURFACE_STYLE_BOUNDARY",
};
/// The elements of a side style that are drawn with a curve style, each its rule's, in the order of the rules.
constexpr std::string_view kCurveElements[] = {
    "SURFACE_STYLE_PARAMETER_LINE",     "SURFACE_STYLE_CONTROL_GRID", "SURFACE_STYLE_SILHOUETTE",
    "SURFACE_STYLE_SEGMENTATION_CURVE", "SURFACE_STYLE_BOUNDARY",
};

/// TYPEOF(value) * types holds one type. An unset value has no type.
template <std::size_t N>
bool IsOneOf(const Value& value, const std::string_view (&types)[N]) {
    if (value.IsUnset()) return false;
    // A complex instance can answer to several types. Two matches fail just as none does, since
    // the rule wants the intersection to have exactly one member.
    return std::ranges::count_if(types, [&](std::string_view type) { return value.Is(type); }) == 1;
}

bool IsStyledItem(const Value& value) {
    return IsOneOf(value, kStyledItems);
}

// The result becomes part of the causes, which KnownDeparture looks up by their exact wording: a
// null style gives "NULL_STYLE in a style assignment".
std::string TypeOf(const Value& value) {
    return value.IsUnset() ? "an unset value" : value.Type();
}

/// The presentation's rules, numbered as AP203 and AP242 number them; AP214 numbers each one higher, for its first
/// rule holds the kinds of items that the other schemas hold by the type of the attribute.
class Presentation {
public:
    Presentation(const Instance& representation, bool ap214, std::vector<RuleFinding>& findings)
        : representation(representation), ap214(ap214), findings(findings) {
        // Attribute 1 of a representation is its set of items, after the name. The styled ones are
        // also kept apart, because rules 2 to 13 start from those alone.
        for (const Value& item : representation[1]) {
            items.push_back(item);
            if (IsStyledItem(item)) styledItems.push_back(item);
        }
    }

    void Check() {
        // Passed on as rule 0, which Add reports as wr1. The other schemas have no such rule.
        if (ap214) ItemsArePlacementsCamerasMapsOrStyledItems();
        MappedItemsMapShapesOrPresentations();
        StyledMapsAreOfShapes();
        StylesAreOfPointsCurvesOrSurfaces();
        ContextsAreItemsOrRepresentations();
        PointStylesHaveASizeAndAColour();
        CurveStylesHaveAColourAWidthAndAFont();
        SurfaceStylesAreSideStyles();
        SideStylesHoldCurveAndFillElements();
        // Covers rules 9 to 13, one for each entry of kCurveElements.
        for (int element = 0; element < 5; ++element) ElementCurveStylesHaveAColourAWidthAndAFont(9 + element);
    }

private:
    void Add(int rule, const Value& instance, std::string cause) {
        // Callers pass the number that AP203 and AP242 use. Rule 6 is reported as wr6 for those
        // and as wr7 for AP214.
        const int number = ap214 ? rule + 1 : rule;
        findings.push_back({"mechanical_design_geometric_presentation_representation.wr" + std::to_string(number),
                            instance.Number(), std::move(cause)});
    }

    /// Each style of each assignment of the styled items.
    void ForEachStyle(const std::function<void(const Value& styled, const Value& style)>& visit) const {
        for (const Value& styled : styledItems) {
            for (const Value& assignment : styled[1]) {
                // Attribute 0 of an assignment is its set of styles. A style that two styled items
                // share is visited once for each, and so can be reported for both.
                for (const Value& style : assignment[0]) visit(styled, style);
            }
        }
    }

    /// AP214 only.
    void ItemsArePlacementsCamerasMapsOrStyledItems() {
        constexpr std::string_view kItems[] = {"MAPPED_ITEM", "AXIS2_PLACEMENT_3D", "CAMERA_MODEL_D3"};
        for (const Value& item : items) {
            if (!IsStyledItem(item) && !IsOneOf(item, kItems)) Add(0, item, TypeOf(item) + " among the items");
        }
    }

    void MappedItemsMapShapesOrPresentations() {
        for (const Value& item : items) {
            if (!item.Is("MAPPED_ITEM")) continue;
            // Attribute 1 of a mapped item is its source, a representation map, and attribute 1 of
            // that map is the representation that it maps.
            const Value mapped = item[1][1];
            if (!IsOneOf(mapped, kShapeRepresentations) &&
                !mapped.Is("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION")) {
                Add(1, item, "a mapped item of " + TypeOf(mapped));
            }
        }
    }

    void StyledMapsAreOfShapes() {
        for (const Value& styled : styledItems) {
            const Value target = styled[2];
            // Stricter than rule 1: a map of another presentation may be among the items, but it
            // may not be styled. Attribute 2 of a styled item is what it styles.
            if (target.Is("MAPPED_ITEM") && !IsOneOf(target[1][1], kShapeRepresentations))
                Add(2, styled, "a styled mapped item of " + TypeOf(target[1][1]));
        }
    }

    void StylesAreOfPointsCurvesOrSurfaces() {
        ForEachStyle([&](const Value& styled, const Value& style) {
            if (!IsOneOf(style, kStyleKinds)) Add(3, styled, TypeOf(style) + " in a style assignment");
        });
    }

    void ContextsAreItemsOrRepresentations() {
        for (const Value& styled : styledItems) {
            for (const Value& assignment : styled[1]) {
                // A plain style assignment has no context attribute, so only this subtype can be
                // read at index 1.
                if (!assignment.Is("PRESENTATION_STYLE_BY_CONTEXT")) continue;
                // Of the other kinds of context that the select admits, the writer uses relationships alone.
                const Value context = assignment[1];
                // Goes by the end of the type name, so that the kinds of relationship need no list
                // here. An unset context is reported as well.
                if (context.IsUnset() || context.Type().ends_with("RELATIONSHIP"))
                    Add(4, styled, "a style by the context of " + TypeOf(context));
            }
        }
    }

    void PointStylesHaveASizeAndAColour() {
        ForEachStyle([&](const Value& styled, const Value& style) {
            // An unset style is passed over here because rule 3 has already reported it.
            if (style.IsUnset() || !style.Is("POINT_STYLE")) return;
            // Attributes 2 and 3 are the size and the colour of the marker. The size is a select,
            // so a length shows its type in the file, and any other kind of size is reported too.
            // Both tests run, so one style can give two findings.
            if (style[2].IsUnset() || !style[2].Is("POSITIVE_LENGTH_MEASURE"))
                Add(5, styled, "a point style without a positive size");
            if (!IsOneOf(style[3], kColours)) Add(5, styled, "a point style without a colour");
        });
    }

    // Serves rule 6 and rules 9 to 13. The attributes of a curve style are name, font, width and
    // colour, at 0 to 3. The tests don't depend on each other, so a style with none of the three
    // gives three findings. The wording matters: "a curve style without a font" is a key of
    // KnownDeparture, whereas the texts for the elements of a side style are not.
    void CheckCurveStyle(int rule, const Value& styled, const Value& style, std::string_view of) {
        const std::string what(of);
        if (!IsOneOf(style[3], kColours)) Add(rule, styled, what + " without a colour");
        if (style[2].IsUnset() || !style[2].Is("POSITIVE_LENGTH_MEASURE"))
            Add(rule, styled, what + " without a positive width");
        if (!IsOneOf(style[1], kCurveFonts)) Add(rule, styled, what + " without a font");
    }

    void CurveStylesHaveAColourAWidthAndAFont() {
        ForEachStyle([&](const Value& styled, const Value& style) {
            if (!style.IsUnset() && style.Is("CURVE_STYLE")) CheckCurveStyle(6, styled, style, "a curve style");
        });
    }

    /// The side style of each surface style usage, where it is one.
    void ForEachSideStyle(const std::function<void(const Value& styled, const Value& side)>& visit) const {
        ForEachStyle([&](const Value& styled, const Value& style) {
            // A usage that holds anything else is skipped here and reported by rule 7, so the
            // rules from 8 on can take a side style for granted.
            if (!style.IsUnset() && style.Is("SURFACE_STYLE_USAGE") && style[1].Is("SURFACE_SIDE_STYLE"))
                visit(styled, style[1]);
        });
    }

    void SurfaceStylesAreSideStyles() {
        ForEachStyle([&](const Value& styled, const Value& style) {
            if (!style.IsUnset() && style.Is("SURFACE_STYLE_USAGE") && !style[1].Is("SURFACE_SIDE_STYLE"))
                Add(7, styled, TypeOf(style[1]) + " in a surface style usage");
        });
    }

    void SideStylesHoldCurveAndFillElements() {
        ForEachSideStyle([&](const Value& styled, const Value& side) {
            for (const Value& element : side[1]) {
                // A rendering with properties is not in the list, so a transparent surface is
                // reported here, with its reason in KnownDeparture.
                if (!IsOneOf(element, kSideStyleElements)) Add(8, styled, TypeOf(element) + " in a side style");
            }
        });
    }

    /// WR9 to WR13, one for each element that is drawn with a curve style.
    void ElementCurveStylesHaveAColourAWidthAndAFont(int rule) {
        // The rule must lie between 9 and 13, or the index leaves the array: 9 gives the parameter
        // line and 13 the boundary. The fill area has no rule here, for it is not drawn with a
        // curve style.
        const std::string_view kind = kCurveElements[rule - 9];
        ForEachSideStyle([&](const Value& styled, const Value& side) {
            for (const Value& element : side[1]) {
                if (element.IsUnset() || !element.Is(kind)) continue;
                // Attribute 0 of these elements is the style they are drawn with. If it is no
                // curve style, that is one finding, and its colour, width and font are not asked
                // for.
                if (element[0].IsUnset() || !element[0].Is("CURVE_STYLE")) {
                    Add(rule, styled, std::string(kind) + " without a curve style");
                } else {
                    CheckCurveStyle(rule, styled, element[0], "the curve style of " + std::string(kind));
                }
            }
        });
    }

    Instance representation;
    bool ap214;
    // Belongs to the caller and has to outlive this object. The presentations of a file all add to
    // the same list.
    std::vector<RuleFinding>& findings;
    std::vector<Value> items;
    std::vector<Value> styledItems;
};

/// A representation: an instance whose third attribute is a representation context.
bool IsRepresentation(const Value& instance) {
    // A plus in the type marks a complex instance, whose attributes lie in separate records, so it
    // has no third attribute to look at.
    if (instance.Type().find('+') != std::string::npos) return false;
    try {
        // Goes by the shape of the instance and not by its type name, so that the many subtypes of
        // representation need no list.
        return instance.Size() >= 3 && !instance[2].IsUnset() &&
               (instance[2].Is("REPRESENTATION_CONTEXT") || instance[2].Is("GEOMETRIC_REPRESENTATION_CONTEXT"));
    } catch (const std::runtime_error&) {
        // An instance whose attributes can't be read in this way counts as no representation, and
        // the walk through its users goes on.
        return false;
    }
}

/// The coordinate space dimension of a geometric context, plain or complex; 0 for any other context.
std::int64_t DimensionOf(const Value& context) {
    if (!context.Is("GEOMETRIC_REPRESENTATION_CONTEXT")) return 0;
    // In a complex context the record holds only what the type itself adds, so the dimension comes
    // first. A plain one has the inherited identifier and type before it, which puts it at index
    // 2.
    if (context.Type().find('+') != std::string::npos)
        return context.Record("GEOMETRIC_REPRESENTATION_CONTEXT")[0].Integer();
    return context[2].Integer();
}

/// using_representations: those that hold the item, or an item that refers to it, however deep. A map is no item.
std::vector<Instance> UsingRepresentations(const StepFile& file, const Instance& item) {
    std::vector<Instance> found;
    std::vector<Instance> pending{item};
    // Starts with the item itself, so that a cycle of references ends and a representation reached
    // by two ways is found once.
    std::set<std::uint64_t> seen{item.Number()};
    while (!pending.empty()) {
        const Instance current = pending.back();
        pending.pop_back();
        for (const Instance& user : file.Users(current)) {
            if (!seen.insert(user.Number()).second) continue;
            // The walk ends at a representation, because whatever refers to that doesn't hold the
            // item. A map is neither kept nor followed; any other user is taken for an item that
            // may itself lie in a representation.
            if (IsRepresentation(user)) {
                found.push_back(user);
            } else if (!user.Is("REPRESENTATION_MAP")) {
                pending.push_back(user);
            }
        }
    }
    return found;
}

/// axis1_placement WR1: dimension_of takes a placement's dimension from the context of each representation that uses
/// it, and the rule wants 3.
void PlacementsAreIn3D(const StepFile& file, std::vector<RuleFinding>& findings) {
    for (const Instance& placement : file.All("AXIS1_PLACEMENT")) {
        const std::vector<Instance> representations = UsingRepresentations(file, placement);
        // Needs a finding of its own, since the loop below has nothing to go through for such a
        // placement and would stay silent.
        if (representations.empty())
            findings.push_back(
                {"axis1_placement.wr1", placement.Number(), "an axis placement that no representation uses"});
        for (const Instance& representation : representations) {
            // A context that isn't geometric counts as 0 dimensions and so is reported too. A
            // placement gets one finding for each representation with the wrong dimension.
            if (const std::int64_t dimension = DimensionOf(representation[2]); dimension != 3) {
                findings.push_back({"axis1_placement.wr1", placement.Number(),
                                    "an axis placement in a context of " + std::to_string(dimension) + " dimensions"});
            }
        }
    }
}

}  // namespace

std::vector<RuleFinding> PresentationRuleFindings(const StepFile& file) {
    const std::vector<std::string> schemas = file.Header("FILE_SCHEMA")[0].Texts();
    // Compares only the beginning, because the schema name in the header may be followed by an
    // object identifier in braces.
    const bool ap214 =
        std::ranges::any_of(schemas, [](const std::string& schema) { return schema.starts_with("AUTOMOTIVE_DESIGN"); });
    std::vector<RuleFinding> findings;
    for (const Instance& representation : file.All("MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION"))
        Presentation(representation, ap214, findings).Check();
    PlacementsAreIn3D(file, findings);
    return findings;
}

// Answers an empty string for a cause that isn't listed. The lookup takes the whole text, so a
// change to the wording of a cause in the checks above must be made in the keys here as well, or
// the departure is no longer known.
std::string KnownDeparture(const std::string& cause) {
    // What the host did not give is left out rather than made up; each value that is left out means the viewer's
    // default, as readers take it.
    constexpr const char* kNotGiven = "the host gave none, and the viewer's default stands for it";
    static const std::map<std::string, std::string, std::less<>> kKnown = {
        {"NULL_STYLE in a style assignment",
         "an object without a style gets the null style: a hidden object's invisibility, an override's overridden "
         "style and a view's override need a styled item in the presentation, where readers find them, and no style "
         "that the rule admits says that there is none"},
        {"SURFACE_STYLE_RENDERING_WITH_PROPERTIES in a side style",
         "a surface's transparency, which only a rendering with properties can hold, and which readers read from it"},
        {"a curve style without a colour", kNotGiven},
        {"a curve style without a positive width", kNotGiven},
        {"a curve style without a font", kNotGiven},
        {"a point style without a positive size", kNotGiven},
        {"a point style without a colour", kNotGiven},
    };
    const auto known = kKnown.find(cause);
    return known == kKnown.end() ? std::string() : known->second;
}

}  // namespace support
