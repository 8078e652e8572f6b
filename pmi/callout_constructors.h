/*
 * Builds an annotation occurrence of the schema type given, and binds that template to the three
 * types that the callout exporters create.
 */
#pragma once

#include "step/schema.h"

namespace corvane {

template <class Occurrence>
Occurrence MakeAnnotationOccurrence(rose::Text name, rose::Members<stp_presentation_style_assignment> styles,
                                    stp_styled_item_target item) {
    return Create<Occurrence>().name(name).styles(styles).item(item);
}

// A function pointer to one instantiation, so a call needs no template argument.
inline constexpr auto MakeAnnotationCurveOccurrence =
    MakeAnnotationOccurrence<stp_annotation_curve_occurrence_and_geometric_representation_item>;
inline constexpr auto MakeAnnotationFillAreaOccurrence =
    MakeAnnotationOccurrence<stp_annotation_fill_area_occurrence_and_geometric_representation_item>;
inline constexpr auto MakeTessellatedAnnotationOccurrence =
    MakeAnnotationOccurrence<stp_tessellated_annotation_occurrence>;

}  // namespace corvane
