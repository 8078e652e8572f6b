/*
 * Fills in relationship ends, and builds dimensional exponents, linked property definitions and
 * model views. The three setters of ends share one pattern: cast both objects first, then write
 * both attributes in one statement, so that a failed cast can't leave half a link behind. The
 * makers rely on the inline ones in the header for their simple parts.
 */
#include "exporter/constructors.h"

namespace corvane {

void SetRepresentationRelationshipEnds(stp_representation_relationship relationship, RoseObject rep1, RoseObject rep2) {
    const auto first = As<stp_representation>(rep1);
    const auto second = As<stp_representation>(rep2);
    if (first && second) relationship.rep_1(first).rep_2(second);
}

void SetGeometricToleranceRelationshipEnds(stp_geometric_tolerance_relationship relationship, RoseObject relating,
                                           RoseObject related) {
    const auto first = As<stp_geometric_tolerance>(relating);
    const auto second = As<stp_geometric_tolerance>(related);
    if (first && second) relationship.relating_geometric_tolerance(first).related_geometric_tolerance(second);
}

void SetShapeAspectRelationshipEnds(stp_shape_aspect_relationship relationship, RoseObject relating,
                                    RoseObject related) {
    const auto first = As<stp_shape_aspect>(relating);
    const auto second = As<stp_shape_aspect>(related);
    if (first && second) relationship.relating_shape_aspect(first).related_shape_aspect(second);
}

// The seven exponents are all doubles, so a call with two of them swapped still compiles. A force,
// for example, is length 1, mass 1, time -2 and 0 for the other four; a plain length is 1 followed
// by six zeros.
stp_dimensional_exponents MakeDimensionalExponents(RoseDesign* design, double length, double mass, double time,
                                                   double electricCurrent, double temperature, double amountOfSubstance,
                                                   double luminousIntensity) {
    return Create<stp_dimensional_exponents>(design)
        .length_exponent(length)
        .mass_exponent(mass)
        .time_exponent(time)
        .electric_current_exponent(electricCurrent)
        .thermodynamic_temperature_exponent(temperature)
        .amount_of_substance_exponent(amountOfSubstance)
        .luminous_intensity_exponent(luminousIntensity);
}

stp_property_definition MakeAssociatedPropertyDefinition(rose::Text name, stp_characterized_definition described) {
    const stp_general_property general = MakeGeneralProperty("", name, "");
    const stp_property_definition definition = MakePropertyDefinition(name, "", described);
    // The association is the only link between the two: neither entity refers to the other, and
    // the caller gets just the definition back. Without this call the general property would stand
    // alone in the design.
    MakeGeneralPropertyAssociation("", "", general, definition);
    return definition;
}

void MakeModelGeometricView(rose::Text name, bool isDefault, stp_draughting_model model, stp_camera_model camera,
                            stp_product_definition_shape shape) {
    if (!model || !camera) return;
    if (!isDefault) {
        Create<stp_model_geometric_view>().name(name).rep(model).item(camera);
        return;
    }
    // A default view is an aspect of its shape too, and both its names are the view's.
    const auto view = Create<stp_default_model_geometric_view>().of_shape(shape).rep(model).item(camera);
    // Converting the view to one supertype at a time picks which of its two name attributes is
    // written. Both conversions refer to the same entity.
    stp_characterized_object(view).name(name);
    stp_shape_aspect(view).name(name);
}

}  // namespace corvane
