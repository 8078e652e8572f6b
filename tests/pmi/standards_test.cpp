/*
 * Checks that the dimensioning standards set on a part are exported as mandatory documents tied to
 * its product definition. DeclaredStandards turns each tie into a line of text, and the tests
 * compare those lines in order.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/pmi/tolerance_fixture.h"

namespace support {
namespace {

using Standard = host::pmi::DimensioningStandardExtensionData::StandardTypeEnum;
using Standards = TolerancedPlate;

/// Follows each additional context of the part to its document, and answers "application: document type: ids".
std::vector<std::string> DeclaredStandards(const StepFile& file) {
    std::vector<std::string> standards;
    for (const Instance& association : file.All("PRODUCT_DEFINITION_CONTEXT_ASSOCIATION")) {
        // The steps lead from the product definition to its formation, then the product and its
        // name.
        EXPECT_EQ(association[0][2][2][1].Text(), "Plate");
        EXPECT_EQ(association[2][0].Text(), "additional context");
        const Instance reference = file.OneUser(association[1], "APPLIED_DOCUMENT_REFERENCE");
        EXPECT_EQ(file.OneUser(reference, "ROLE_ASSOCIATION")[0][0].Text(), "mandatory");
        const Instance equivalent = file.OneUser(reference[0], "DOCUMENT_PRODUCT_EQUIVALENCE")[3];
        // A standard without an edition is equated with a product, one with an edition with a
        // version whose attribute 2 is the product. Only the latter adds its own id below, as in
        // "ASME Y14.5, ASME Y14.5-2009".
        const Instance product = equivalent.Is("PRODUCT") ? equivalent : equivalent[2];
        EXPECT_EQ(file.OneUser(product, "PRODUCT_RELATED_PRODUCT_CATEGORY")[0].Text(), "document");
        standards.push_back(association[1][1][0].Text() + ": " + reference[0][3][0].Text() + ": " + product[0].Text());
        if (equivalent != product) standards.back() += ", " + equivalent[0].Text();
    }
    return standards;
}

// The common start of the expected lines. Each test adds "document" or "document version" and the
// ids.
const std::string kTolerancing = "geometrical dimensioning and tolerancing representation: configuration controlled ";
const std::string kPresentation = "model based 3d annotation presentation: configuration controlled ";

TEST_F(Standards, EachIsAMandatoryDocumentOfThePart) {
    using enum host::pmi::DimensioningStandardExtensionData::StandardTypeEnum;
    // Two editions of Y14.5 are given on purpose: they share a product id but must remain two
    // entries.
    host::SetStandards(part, {kAsmeY145Of2009, kAsmeY145MOf1994, kIso1101, kAsmeY1441Of2003, kIso16792});
    EXPECT_THAT(DeclaredStandards(Export(model, Ap242WithPMI()).file),
                testing::ElementsAre(kTolerancing + "document version: ASME Y14.5, ASME Y14.5-2009",
                                     kTolerancing + "document version: ASME Y14.5, ASME Y14.5M-1994",
                                     kTolerancing + "document: ISO 1101",
                                     kPresentation + "document version: ASME Y14.41, ASME Y14.41-2003",
                                     kPresentation + "document: ISO 16792"));
}

TEST_F(Standards, AnUnknownCodeStandsForAsmeY145) {
    // The line expected is the same as for kAsmeY145Of2009 above, so an unknown code falls back to
    // that edition.
    host::SetStandards(part, {Standard{5}});
    EXPECT_THAT(DeclaredStandards(Export(model, Ap242WithPMI()).file),
                testing::ElementsAre(kTolerancing + "document version: ASME Y14.5, ASME Y14.5-2009"));
}

}  // namespace
}  // namespace support
