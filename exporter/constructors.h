/*
 * Gives the exporter one-call makers for STEP entities, so that a call site reads as a list of
 * attribute values. Most are inline chains, in which `Create` makes the entity and each setter
 * hands it on to the next. Those that check their input, or make several entities, are defined in
 * the source file. Except for `MakeDimensionalExponents`, they take no design, so the output
 * design has to be the current one before they are called.
 */
#pragma once

#include "step/schema.h"

// Each constructor makes one entity in the current design and sets the attributes that it is given, in the schema's
// order. An argument that is left out, or null, leaves its attribute unset.

namespace corvane {

// Each of these sets both ends of a relationship, or neither when one is null or of the wrong type.

void SetRepresentationRelationshipEnds(stp_representation_relationship relationship, RoseObject rep1, RoseObject rep2);
// The ends are plain objects, so the compiler can't tell relating from related: swapping them
// compiles and reverses the relationship.
void SetGeometricToleranceRelationshipEnds(stp_geometric_tolerance_relationship relationship, RoseObject relating,
                                           RoseObject related);
void SetShapeAspectRelationshipEnds(stp_shape_aspect_relationship relationship, RoseObject relating,
                                    RoseObject related);

// `Relationship` can't be deduced from the arguments, so a caller has to name it, as the three
// wrappers below do. It must convert to `stp_representation_relationship` for the ends to be set.
template <class Relationship>
Relationship MakeRepresentationRelationship(rose::Text name, rose::Text description = {}, RoseObject rep1 = {},
                                            RoseObject rep2 = {}) {
    const Relationship relationship = Create<Relationship>().name(name).description(description);
    // The entity exists by now, whatever the ends are. With a valid `rep1` and a null `rep2`, the
    // caller still gets a named relationship, but `rep_1` is unset as well.
    SetRepresentationRelationshipEnds(relationship, rep1, rep2);
    return relationship;
}

inline stp_constructive_geometry_representation_relationship MakeConstructiveGeometryRepresentationRelationship(
    rose::Text name, rose::Text description = {}, RoseObject rep1 = {}, RoseObject rep2 = {}) {
    return MakeRepresentationRelationship<stp_constructive_geometry_representation_relationship>(name, description,
                                                                                                 rep1, rep2);
}

// The ends are checked only for being representations, not shape representations, so choosing ones
// that suit this relationship is up to the caller.
inline stp_shape_representation_relationship MakeShapeRepresentationRelationship(rose::Text name,
                                                                                 rose::Text description = {},
                                                                                 RoseObject rep1 = {},
                                                                                 RoseObject rep2 = {}) {
    return MakeRepresentationRelationship<stp_shape_representation_relationship>(name, description, rep1, rep2);
}

inline stp_mechanical_design_and_draughting_relationship MakeMechanicalDesignAndDraughtingRelationship(
    rose::Text name, rose::Text description = {}, RoseObject rep1 = {}, RoseObject rep2 = {}) {
    return MakeRepresentationRelationship<stp_mechanical_design_and_draughting_relationship>(name, description, rep1,
                                                                                             rep2);
}

/// Made in the given design, whichever is current.
stp_dimensional_exponents MakeDimensionalExponents(RoseDesign* design, double length, double mass, double time,
                                                   double electricCurrent, double temperature, double amountOfSubstance,
                                                   double luminousIntensity);

/// A property of `described`, tied to a new `general_property` of the same name.
stp_property_definition MakeAssociatedPropertyDefinition(rose::Text name, stp_characterized_definition described);

/// Makes nothing unless both the model and the camera are given. Only a default view has a shape.
void MakeModelGeometricView(rose::Text name, bool isDefault, stp_draughting_model model, stp_camera_model camera,
                            stp_product_definition_shape shape = {});

// The components run from 0 to 1 and are neither scaled nor clamped here. An 8-bit channel has to
// be divided by 255 first: 128 becomes about 0.502.
inline stp_colour_rgb MakeColourRgb(rose::Text name, double red, double green, double blue) {
    return Create<stp_colour_rgb>().name(name).red(red).green(green).blue(blue);
}

/// The caller appends the points, normals and fans, which are too many to be copied in from lists of its own.
inline stp_complex_triangulated_face MakeComplexTriangulatedFace(rose::Text name,
                                                                 stp_coordinates_list coordinates = {}) {
    // The face refers to the coordinates list and doesn't contain it, so several faces of one mesh
    // can share a single list.
    return Create<stp_complex_triangulated_face>().name(name).coordinates(coordinates);
}

// The element has no default, unlike the content of many makers here, so the caller has to decide
// what the compound holds.
inline stp_compound_representation_item MakeCompoundRepresentationItem(
    rose::Text name, const stp_compound_item_definition& itemElement) {
    return Create<stp_compound_representation_item>().name(name).item_element(itemElement);
}

// Replaces `overRiddenStyle` only within `styleContext`; elsewhere the item keeps the style it
// had. A context made of the usage of a subassembly and the usage of a part inside it, for
// example, restyles that one occurrence of the part and leaves its others alone.
inline stp_context_dependent_over_riding_styled_item MakeContextDependentOverRidingStyledItem(
    rose::Text name, rose::Members<stp_presentation_style_assignment> styles = {}, stp_styled_item_target item = {},
    stp_styled_item overRiddenStyle = {}, rose::Members<stp_style_context_select> styleContext = {}) {
    return Create<stp_context_dependent_over_riding_styled_item>()
        .name(name)
        .styles(styles)
        .item(item)
        .over_ridden_style(overRiddenStyle)
        .style_context(styleContext);
}

// The count is written as given and not compared with the list, so the caller must keep the two
// equal. It counts points, not numbers: the four corners of a quad are four triples, and `npoints`
// is 4, not 12.
inline stp_coordinates_list MakeCoordinatesList(rose::Text name, int npoints,
                                                rose::Members<rose::Triple> positionCoords) {
    return Create<stp_coordinates_list>().name(name).npoints(npoints).position_coords(positionCoords);
}

// The colour comes last, so a style that sets nothing else still has to pass an empty font and an
// empty width.
inline stp_curve_style MakeCurveStyle(rose::Text name, stp_curve_font_or_scaled_curve_font_select curveFont = {},
                                      const stp_size_select& curveWidth = {}, stp_colour curveColour = {}) {
    return Create<stp_curve_style>().name(name).curve_font(curveFont).curve_width(curveWidth).curve_colour(curveColour);
}

inline stp_date_time_role MakeDateTimeRole(rose::Text name) {
    return Create<stp_date_time_role>().name(name);
}

// The text itself goes into `description`, while `name` says what the text is. With the default,
// the item carries no text.
inline stp_descriptive_representation_item MakeDescriptiveRepresentationItem(rose::Text name,
                                                                             rose::Text description = {}) {
    return Create<stp_descriptive_representation_item>().name(name).description(description);
}

// The name is taken as it stands. Get it from `STEPExporter::MakeDraughtingModelName` first, since
// two models of one name can't be told apart.
inline stp_draughting_model MakeDraughtingModel(rose::Text name, rose::Members<stp_representation_item> items = {},
                                                stp_representation_context contextOfItems = {}) {
    return Create<stp_draughting_model>().name(name).items(items).context_of_items(contextOfItems);
}

inline stp_fill_area_style_colour MakeFillAreaStyleColour(rose::Text name, stp_colour fillColour = {}) {
    return Create<stp_fill_area_style_colour>().name(name).fill_colour(fillColour);
}

// The id comes first here, while most makers start with the name. All three arguments are text, so
// a call in the wrong order still compiles.
inline stp_general_property MakeGeneralProperty(rose::Text id, rose::Text name, rose::Text description) {
    return Create<stp_general_property>().id(id).name(name).description(description);
}

// The base is the general property and the derived end is the specific one. That end is a select,
// which is how `MakeAssociatedPropertyDefinition` can pass a property definition for it.
inline stp_general_property_association MakeGeneralPropertyAssociation(
    rose::Text name, rose::Text description = {}, stp_general_property baseDefinition = {},
    stp_derived_property_select derivedDefinition = {}) {
    return Create<stp_general_property_association>()
        .name(name)
        .description(description)
        .base_definition(baseDefinition)
        .derived_definition(derivedDefinition);
}

// The select type admits surfaces too, but the schema allows only points and curves in a curve
// set. Nothing is checked here, so the caller has to keep surfaces out.
inline stp_geometric_curve_set MakeGeometricCurveSet(rose::Text name,
                                                     rose::Members<stp_geometric_set_select> elements = {}) {
    return Create<stp_geometric_curve_set>().name(name).elements(elements);
}

// Splits a tolerance class into its parts: for H7, the form variance is "H" and the grade is "7",
// both passed as text.
inline stp_limits_and_fits MakeLimitsAndFits(rose::Text formVariance, rose::Text zoneVariance, rose::Text grade,
                                             rose::Text source) {
    return Create<stp_limits_and_fits>()
        .form_variance(formVariance)
        .zone_variance(zoneVariance)
        .grade(grade)
        .source(source);
}

// Places a copy of the mapped representation by bringing the map's origin onto `mappingTarget`.
// With the origin at (0, 0, 0), and a target at (10, 0, 0) with the same axes, the copy is shifted
// by 10 along x.
inline stp_mapped_item MakeMappedItem(rose::Text name, stp_representation_map mappingSource = {},
                                      stp_representation_item mappingTarget = {}) {
    return Create<stp_mapped_item>().name(name).mapping_source(mappingSource).mapping_target(mappingTarget);
}

inline stp_mechanical_design_geometric_presentation_representation
MakeMechanicalDesignGeometricPresentationRepresentation(rose::Text name,
                                                        rose::Members<stp_representation_item> items = {},
                                                        stp_representation_context contextOfItems = {}) {
    return Create<stp_mechanical_design_geometric_presentation_representation>()
        .name(name)
        .items(items)
        .context_of_items(contextOfItems);
}

inline stp_precision_qualifier MakePrecisionQualifier(int precisionValue) {
    return Create<stp_precision_qualifier>().precision_value(precisionValue);
}

// The category's products are not set here. The schema wants at least one, so the caller has to
// add them to the result.
inline stp_product_related_product_category MakeProductRelatedProductCategory(rose::Text name,
                                                                              rose::Text description = {}) {
    return Create<stp_product_related_product_category>().name(name).description(description);
}

// Makes the definition alone. `MakeAssociatedPropertyDefinition` builds on it where a general
// property is wanted too.
inline stp_property_definition MakePropertyDefinition(rose::Text name, rose::Text description = {},
                                                      stp_characterized_definition definition = {}) {
    return Create<stp_property_definition>().name(name).description(description).definition(definition);
}

// Both ends have the same type, so only the argument order tells the relating definition from the
// related one.
inline stp_property_definition_relationship MakePropertyDefinitionRelationship(
    rose::Text name, rose::Text description = {}, stp_property_definition relatingPropertyDefinition = {},
    stp_property_definition relatedPropertyDefinition = {}) {
    return Create<stp_property_definition_relationship>()
        .name(name)
        .description(description)
        .relating_property_definition(relatingPropertyDefinition)
        .related_property_definition(relatedPropertyDefinition);
}

inline stp_property_definition_representation MakePropertyDefinitionRepresentation(
    stp_represented_definition definition, stp_representation usedRepresentation) {
    return Create<stp_property_definition_representation>()
        .definition(definition)
        .used_representation(usedRepresentation);
}

// Without a template argument this makes a plain `representation`. A subtype has to be named,
// since it can't be deduced from the arguments.
template <class Representation = stp_representation>
Representation MakeRepresentation(rose::Text name, rose::Members<stp_representation_item> items = {},
                                  stp_representation_context contextOfItems = {}) {
    return Create<Representation>().name(name).items(items).context_of_items(contextOfItems);
}

// The origin is the frame, within the mapped representation, that each mapped item brings onto its
// target. One map can serve many mapped items, so repeated placements need no map of their own.
inline stp_representation_map MakeRepresentationMap(stp_representation_item mappingOrigin,
                                                    stp_representation mappedRepresentation) {
    return Create<stp_representation_map>().mapping_origin(mappingOrigin).mapped_representation(mappedRepresentation);
}

// `geometricLink` ties the mesh to the exact solid that it approximates. Leave it out for a mesh
// that has no such solid.
inline stp_tessellated_solid MakeTessellatedSolid(rose::Text name,
                                                  rose::Members<stp_tessellated_structured_item> items = {},
                                                  stp_manifold_solid_brep geometricLink = {}) {
    return Create<stp_tessellated_solid>().name(name).items(items).geometric_link(geometricLink);
}

}  // namespace corvane
