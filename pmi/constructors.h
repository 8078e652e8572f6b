#pragma once

#include "exporter/constructors.h"

// The entity constructors that several PMI exporters use, under the rules of exporter/constructors.h.

namespace corvane {

template <class Relationship = stp_shape_aspect_relationship>
Relationship MakeShapeAspectRelationship(rose::Text name, rose::Text description = {}, RoseObject relating = {},
                                         RoseObject related = {}) {
    const Relationship relationship = Create<Relationship>().name(name).description(description);
    SetShapeAspectRelationshipEnds(relationship, relating, related);
    return relationship;
}

/// Makes an `item_identified_representation_usage`, or one of its subtypes.
template <class Usage = stp_item_identified_representation_usage>
Usage MakeItemIdentifiedRepresentationUsage(
    rose::Text name, rose::Text description = {}, stp_item_identified_representation_usage_definition definition = {},
    stp_representation usedRepresentation = {},
    const stp_item_identified_representation_usage_select& identifiedItem = {}) {
    return Create<Usage>()
        .name(name)
        .description(description)
        .definition(definition)
        .used_representation(usedRepresentation)
        .identified_item(identifiedItem);
}

}  // namespace corvane
