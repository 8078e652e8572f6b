/*
 * Builds the STEP entities that tie a product definition to a dimensioning standard. A table row
 * chosen by the standard's code supplies the names. From it a document is made together with a
 * product that identifies it, then a context that refers to the document as mandatory, and last an
 * association of that context with the caller's definition. Each step needs the entity that the
 * step before it returns, so the calls nest from the document outwards.
 */
#include "pmi/standards.h"

#include <string_view>

#include "exporter/constructors.h"

namespace corvane {
namespace {

using StandardType = PMI3DAExtensionData::DimensioningStandardExtensionData::StandardTypeEnum;

constexpr std::string_view kTolerancing = "geometrical dimensioning and tolerancing representation";
constexpr std::string_view kPresentation = "model based 3d annotation presentation";

struct Standard {
    StandardType type;
    std::string_view application;
    std::string_view name;
    /// Empty for a standard that is cited without its edition.
    std::string_view versionedName;

    bool IsVersioned() const { return !versionedName.empty(); }
};

// StandardOf falls back to the first row for a code that it doesn't find, so ASME Y14.5-2009 has
// to stay on top. The order of the other rows doesn't matter as long as no type occurs twice.
constexpr Standard kStandards[] = {
    {StandardType::kAsmeY145Of2009, kTolerancing, "ASME Y14.5", "ASME Y14.5-2009"},
    {StandardType::kAsmeY145MOf1994, kTolerancing, "ASME Y14.5", "ASME Y14.5M-1994"},
    {StandardType::kIso1101, kTolerancing, "ISO 1101", {}},
    {StandardType::kAsmeY1441Of2003, kPresentation, "ASME Y14.41", "ASME Y14.41-2003"},
    {StandardType::kIso16792, kPresentation, "ISO 16792", {}},
};

const Standard& StandardOf(StandardType type) {
    for (const Standard& standard : kStandards) {
        if (standard.type == type) return standard;
    }
    return kStandards[0];
}

stp_product MakeDocumentProduct(const Standard& standard) {
    const auto context = Create<stp_product_context>().name("").discipline_type("mechanical");
    context.frame_of_reference(Create<stp_application_context>().application("product and manufacturing information"));
    return Create<stp_product>().id(standard.name).name("").description("").frame_of_reference({context});
}

/// A document is identified by the product, or the version of a product, that it is equivalent to.
stp_document MakeDocument(const Standard& standard) {
    const auto kind = Create<stp_document_type>().product_data_type(
        standard.IsVersioned() ? "configuration controlled document version" : "configuration controlled document");
    const auto document = Create<stp_document>().id("").name("").description("").kind(kind);
    const stp_product product = MakeDocumentProduct(standard);
    // Starts as the product itself and is replaced below when there is an edition to name. ISO
    // 1101 stays a product with that id, while ASME Y14.5-2009 becomes a formation with that id,
    // of the product "ASME Y14.5".
    stp_product_or_formation_or_definition equivalent = product;
    if (standard.IsVersioned()) {
        equivalent =
            Create<stp_product_definition_formation>().id(standard.versionedName).description("").of_product(product);
    }
    Create<stp_document_product_equivalence>()
        .name("equivalence")
        .description("")
        .relating_document(document)
        .related_product(equivalent);
    MakeProductRelatedProductCategory("document", "").products({product});
    return document;
}

/// A context in which the standard's document is mandatory.
stp_product_definition_context MakeContext(const Standard& standard) {
    const stp_document document = MakeDocument(standard);
    const auto application = Create<stp_application_context>().application(standard.application);
    const auto context =
        Create<stp_product_definition_context>().name("").frame_of_reference(application).life_cycle_stage("design");
    // The reference is applied to the context and not to a product definition, so the document
    // reaches a definition only through its association with this context.
    const auto reference =
        Create<stp_applied_document_reference>().assigned_document(document).source("").items({context});
    const auto role = Create<stp_object_role>().name("mandatory").description("");
    Create<stp_role_association>().role(role).item_with_role(reference);
    return context;
}

}  // namespace

void ExportDimensioningStandard(StandardType standard, stp_product_definition definition) {
    const stp_product_definition_context context = MakeContext(StandardOf(standard));
    // The definition's own frame of reference stays untouched. The standard's context is added
    // beside it under this role.
    const auto role = Create<stp_product_definition_context_role>().name("additional context").description("");
    Create<stp_product_definition_context_association>().definition(definition).frame_of_reference(context).role(role);
}

}  // namespace corvane
