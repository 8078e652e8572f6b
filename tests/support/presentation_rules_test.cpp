/*
 * Runs the presentation rules over small STEP files held in strings and compares the findings with
 * those expected. Each row of a table gives a schema, style instances and the presentation's
 * items; these are spliced into a fixed frame of instances, parsed and checked, and every finding
 * is reduced to "wrN: cause". A separate test covers the axis placement rule by changing only the
 * dimension of a context. The parser refuses duplicate numbers and dangling references, so a row's
 * instances have to fit the frame's numbering.
 */
#include "tests/support/presentation_rules.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace support {
namespace {

/// A presentation of one styled item #10, whose assignment holds the style #20 that `styles` writes, in a file of
/// the schema; `more` adds instances.
struct RuleCase {
    // Ends up in the test's name, so it must be unique in the table and hold only letters, digits
    // and underscores.
    const char* name;
    const char* schema;
    const char* styles;
    // In the order in which the checker reports them, since the comparison is ordered.
    std::vector<std::string> findings;
    // Pasted as it stands between the parentheses of #99's list, so "#10,#30" makes two items.
    const char* item = "#10";
};

// The frame takes #1 to #11 and #99, and #11 refers to #20, so `styles` has to define #20 and keep
// off the frame's numbers. #6 maps a SHAPE_REPRESENTATION and #8 a plain REPRESENTATION, which
// lets a row choose a mapped item that is admitted or one that isn't.
std::string FileOf(const RuleCase& test) {
    return std::string(
               "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
               "FILE_SCHEMA(('") +
           test.schema +
           "'));\nENDSEC;\nDATA;\n"
           "#1=GEOMETRIC_REPRESENTATION_CONTEXT('','',3);\n#2=CARTESIAN_POINT('',(0.,0.,0.));\n"
           "#3=COLOUR_RGB('',1.,0.,0.);\n#4=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');\n"
           "#5=SHAPE_REPRESENTATION('',(#2),#1);\n#6=REPRESENTATION_MAP(#2,#5);\n"
           "#7=REPRESENTATION('',(#2),#1);\n#8=REPRESENTATION_MAP(#2,#7);\n"
           "#10=STYLED_ITEM('',(#11),#2);\n#11=PRESENTATION_STYLE_ASSIGNMENT((#20));\n" +
           test.styles + "\n#99=MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION('',(" + test.item +
           "),#1);\nENDSEC;\nEND-ISO-10303-21;\n";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `RuleCase`; without it a failure would print the struct's raw bytes.
void PrintTo(const RuleCase& test, std::ostream* out) {
    *out << test.styles;
}

constexpr const char* kAP242 = "AP242_MANAGED_MODEL_BASED_3D_ENGINEERING_MIM_LF { 1 0 10303 442 1 1 4 }";
constexpr const char* kAP214 = "AUTOMOTIVE_DESIGN { 1 0 10303 214 3 1 1 }";
// The chain behind #21 for rows that refer to it without defining it, such as AFilledSurface.
constexpr const char* kFill =
    "#21=SURFACE_SIDE_STYLE('',(#22));#22=SURFACE_STYLE_FILL_AREA(#23);"
    "#23=FILL_AREA_STYLE('',(#24));#24=FILL_AREA_STYLE_COLOUR('',#3);";
constexpr const char* kMdgpr = "mechanical_design_geometric_presentation_representation.";

// One cause can have a different number in each schema: a curve style without a positive width is
// wr6 under `kAP242` but wr7 under `kAP214`, and NULL_STYLE is wr3 or wr4. A measure of the wrong
// type counts as no positive width, even at 0.5.
const RuleCase kCases[] = {
    {"ACompleteCurveStyle", kAP242, "#20=CURVE_STYLE('',#4,POSITIVE_LENGTH_MEASURE(0.5),#3);", {}},
    {"ACurveStyleWithoutAWidth",
     kAP242,
     "#20=CURVE_STYLE('',#4,$,#3);",
     {"wr6: a curve style without a positive width"}},
    {"ACurveStyleWithAMeasureOfAnotherType",
     kAP214,
     "#20=CURVE_STYLE('',#4,LENGTH_MEASURE(0.5),#3);",
     {"wr7: a curve style without a positive width"}},
    {"ACurveStyleWithoutAFontOrAColour",
     kAP242,
     "#20=CURVE_STYLE('',$,POSITIVE_LENGTH_MEASURE(1.),$);",
     {"wr6: a curve style without a colour", "wr6: a curve style without a font"}},
    {"APointStyleWithoutASizeOrAColour",
     kAP242,
     "#20=POINT_STYLE('',$,$,$);",
     {"wr5: a point style without a positive size", "wr5: a point style without a colour"}},
    {"TheNullStyle", kAP242, "#20=NULL_STYLE(.NULL.);", {"wr3: NULL_STYLE in a style assignment"}},
    {"TheNullStyleUnderAP214", kAP214, "#20=NULL_STYLE(.NULL.);", {"wr4: NULL_STYLE in a style assignment"}},
    {"AFilledSurface", kAP242, "#20=SURFACE_STYLE_USAGE(.BOTH.,#21);", {}},
    {"ATransparentSurface",
     kAP242,
     "#20=SURFACE_STYLE_USAGE(.BOTH.,#21);#21=SURFACE_SIDE_STYLE('',(#22));"
     "#22=SURFACE_STYLE_RENDERING_WITH_PROPERTIES(.NORMAL_SHADING.,#3,(#25));#25=SURFACE_STYLE_TRANSPARENT(0.5);",
     {"wr8: SURFACE_STYLE_RENDERING_WITH_PROPERTIES in a side style"}},
    {"ABoundaryWithoutAWidth",
     kAP242,
     "#20=SURFACE_STYLE_USAGE(.BOTH.,#21);#21=SURFACE_SIDE_STYLE('',(#22));#22=SURFACE_STYLE_BOUNDARY(#26);"
     "#26=CURVE_STYLE('',#4,$,#3);",
     {"wr13: the curve style of SURFACE_STYLE_BOUNDARY without a positive width"}},
    {"AMappedItemOfAShape",
     kAP242,
     "#20=POINT_STYLE('',$,POSITIVE_LENGTH_MEASURE(1.),#3);#30=MAPPED_ITEM('',#6,#2);",
     {},
     "#10,#30"},
    {"AMappedItemOfAPlainRepresentation",
     kAP242,
     "#20=CURVE_STYLE('',#4,POSITIVE_LENGTH_MEASURE(1.),#3);#30=MAPPED_ITEM('',#8,#2);#31=STYLED_ITEM('',(#11),#30);",
     {"wr1: a mapped item of REPRESENTATION", "wr2: a styled mapped item of REPRESENTATION"},
     "#10,#30,#31"},
    {"AnItemOfAnotherKindUnderAP214",
     kAP214,
     "#20=CURVE_STYLE('',#4,POSITIVE_LENGTH_MEASURE(1.),#3);",
     {"wr1: CARTESIAN_POINT among the items"},
     "#10,#2"},
};

// Hides the function of the same name inside this namespace, which is why the tests call it as
// `support::PresentationRuleFindings`.
class PresentationRuleFindings : public testing::TestWithParam<RuleCase> {};

TEST_P(PresentationRuleFindings, NameTheRuleAndTheCause) {
    const RuleCase& test = GetParam();
    RuleCase withFill = test;
    // Searching for "#21=" finds a definition and not a mere reference like "#21)". Appending the
    // fill to a row that defines #21 itself would define it twice, and parsing would throw.
    const std::string styles =
        std::string(test.styles) + (std::string(test.styles).find("#21=") == std::string::npos ? kFill : "");
    // Only a pointer is stored, so `styles` has to live until `FileOf` has run.
    withFill.styles = styles.c_str();
    std::vector<std::string> found;
    for (const RuleFinding& finding : support::PresentationRuleFindings(StepFile::Parse(FileOf(withFill)))) {
        // With position 0, `rfind` tries the start alone, so this tests for a prefix.
        EXPECT_EQ(finding.rule.rfind(kMdgpr, 0), 0U) << finding;
        // Drops the long prefix, leaving for example "wr3: NULL_STYLE in a style assignment". The
        // instance isn't compared.
        found.push_back(finding.rule.substr(std::string(kMdgpr).size()) + ": " + finding.cause);
    }
    EXPECT_THAT(found, testing::ElementsAreArray(test.findings));
}

INSTANTIATE_TEST_SUITE_P(Files, PresentationRuleFindings, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// dimension_of takes an axis placement's dimension from the context of a representation that uses it, however deep.
TEST(PresentationRuleFindings, AnAxisPlacementTakesTheDimensionOfItsContext) {
    // The placement #4 is two references below the representation: #8 holds #7, which holds #4.
    // Points and directions keep three coordinates in both runs, so only the context's dimension
    // can change the result.
    const auto findings = [](const char* dimension) {
        return support::PresentationRuleFindings(StepFile::Parse(
            std::string("ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
                        "FILE_SCHEMA(('") +
            kAP242 + "'));\nENDSEC;\nDATA;\n#1=GEOMETRIC_REPRESENTATION_CONTEXT('',''," + std::string(dimension) +
            ");\n"
            "#2=CARTESIAN_POINT('',(0.,0.,0.));\n#3=DIRECTION('',(0.,0.,1.));\n#4=AXIS1_PLACEMENT('',#2,#3);\n"
            "#5=LINE('',#2,#6);\n#6=VECTOR('',#3,1.);\n#7=SURFACE_OF_REVOLUTION('',#5,#4);\n"
            "#8=SHAPE_REPRESENTATION('',(#7),#1);\nENDSEC;\nEND-ISO-10303-21;\n"));
    };
    EXPECT_THAT(findings("3"), testing::IsEmpty());
    const auto flat = findings("2");
    // Asserted, because the lines below read `flat[0]`.
    ASSERT_EQ(flat.size(), 1U);
    EXPECT_EQ(flat[0].rule, "axis1_placement.wr1");
    // The finding names the placement, not the context #1 that holds the dimension.
    EXPECT_EQ(flat[0].instance, 4U);
    EXPECT_EQ(flat[0].cause, "an axis placement in a context of 2 dimensions");
}

}  // namespace
}  // namespace support
