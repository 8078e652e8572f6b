/*
 * Follows datum references of geometric tolerances into the file: the references become the
 * compartments of a datum system, in their order, and modifiers become attributes of those
 * compartments or of the elements of a common datum. A test adds tolerances to the plate, exports
 * once and goes from a tolerance's id to its system. The checks rely on attribute positions, where
 * compartments and elements agree: 4 is the datum, 5 the list of modifiers.
 */
#include <gmock/gmock.h>

#include <string>
#include <utility>

#include "tests/pmi/tolerance_fixture.h"

namespace support {
namespace {

using namespace host::pmi;
using Simple = DatumRefModifierSimple::DatumRefModifierTypeEnum;
using WithValue = DatumRefModifierWithValue::DatumRefModifierTypeEnum;

class DatumSystems : public TolerancedPlate {
protected:
    // The fold over the comma operator adds the references from left to right, and that order
    // becomes the order of the compartments.
    template <class... References>
    void AddPosition(const char* id, References... references) {
        auto& position = Add(PositionTolerance(id, "hole", Mm(0.2)));
        (position.AddReference(references), ...);
    }

    static Value Compartments(const StepFile& file, const char* id) { return DatumSystem(Tolerance(file, id))[4]; }

    /// The datums of compartments, or of the elements of a common datum.
    static std::string Letters(const Value& references) {
        // Reads a single datum at attribute 4 and that datum's letter at its own attribute 4. A
        // compartment with a common datum holds a list there, so pass the elements of that list
        // instead.
        std::string letters;
        for (const Value reference : references) letters += reference[4][4].Text();
        return letters;
    }
};

TEST_F(DatumSystems, EqualFramesShareOneAndOnlyThoseMadeAreNumbered) {
    // Added first so that it would take number 1 if a frame without a resolvable datum were
    // counted; the system of "first" is expected to have that number.
    Add(PositionTolerance("unresolved", "hole", Mm(0.2), {"none"}));
    Add(PositionTolerance("first", "hole", Mm(0.2), {"A", "B"}));
    // Another kind of tolerance on another feature: only the sequence of datums decides whether a
    // system is shared.
    Add(PerpendicularityTolerance("same", "top", Mm(0.1), {"A", "B"}));
    Add(PositionTolerance("swapped", "hole", Mm(0.2), {"B", "A"}));
    // A system has at most three compartments, so the fourth reference, "A", is cut off and "DCB"
    // remains.
    Add(PositionTolerance("four", "hole", Mm(0.2), {"D", "C", "B", "A"}));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    EXPECT_EQ(Tolerance(file, "unresolved").Type(), "POSITION_TOLERANCE");
    const Instance system = DatumSystem(Tolerance(file, "first"));
    EXPECT_EQ(system.Expand(0),
              "DATUM_SYSTEM('DatumSystem.1','',PRODUCT_DEFINITION_SHAPE,.F.,"
              "(DATUM_REFERENCE_COMPARTMENT,DATUM_REFERENCE_COMPARTMENT))");
    EXPECT_EQ(system[4][0].Expand(0), "DATUM_REFERENCE_COMPARTMENT('',$,PRODUCT_DEFINITION_SHAPE,.F.,DATUM,$)");
    EXPECT_EQ(file.OneUser(system, "ID_ATTRIBUTE")[0].Text(), "DatumSystem.1");
    EXPECT_EQ(DatumSystem(Tolerance(file, "same")), system);
    // Number 2, because "same" reused the first system and consumed no number. The letters are
    // equal but their order differs, which makes another system.
    EXPECT_EQ(DatumSystem(Tolerance(file, "swapped"))[0].Text(), "DatumSystem.2");
    EXPECT_EQ(Letters(system[4]), "AB");
    EXPECT_EQ(Letters(Compartments(file, "swapped")), "BA");
    EXPECT_EQ(Letters(Compartments(file, "four")), "DCB");
}

TEST_F(DatumSystems, ACommonDatumIsOneCompartmentOfElements) {
    // "none" names no datum. It drops out of the first common datum, which keeps "A" and "B"; the
    // second consists of nothing else and vanishes, so "C" moves up to the second compartment.
    const DatumReferenceSingle modified("B", DatumRefModifierSimple(Simple::kMaximumMaterialRequirement));
    AddPosition("t", DatumReferenceMultiple({DatumReferenceSingle("A"), DatumReferenceSingle("none"), modified}),
                DatumReferenceMultiple({DatumReferenceSingle("none")}), DatumReferenceSingle("C"));
    const Value compartments = Compartments(Export(model, Ap242WithPMI()).file, "t");

    // An assertion, since the lines below index both compartments.
    ASSERT_EQ(compartments.Size(), 2);
    EXPECT_EQ(compartments[0].Expand(0),
              "DATUM_REFERENCE_COMPARTMENT('',$,PRODUCT_DEFINITION_SHAPE,.F.,"
              "COMMON_DATUM_LIST((DATUM_REFERENCE_ELEMENT,DATUM_REFERENCE_ELEMENT)),$)");
    const Value elements = compartments[0][4][0];
    EXPECT_EQ(Letters(elements), "AB");
    // The modifier belongs to the element "B" and must spread neither to "A" nor to the
    // compartment, whose own list is unset.
    EXPECT_TRUE(elements[0][5].IsUnset());
    EXPECT_EQ(elements[1][5][0].Word(), "MAXIMUM_MATERIAL_REQUIREMENT");
    EXPECT_EQ(compartments[1][4][4].Text(), "C");
}

TEST_F(DatumSystems, EachSimpleModifierIsTheWordOfItsName) {
    using enum DatumRefModifierSimple::DatumRefModifierTypeEnum;
    const std::pair<Simple, const char*> cases[] = {
        {kAnyCrossSection, "ANY_CROSS_SECTION"},
        {kAnyLongitudinalSection, "ANY_LONGITUDINAL_SECTION"},
        {kBasic, "BASIC"},
        {kContactingFeature, "CONTACTING_FEATURE"},
        {kDegreeOfFreedomConstraintU, "DEGREE_OF_FREEDOM_CONSTRAINT_U"},
        {kDegreeOfFreedomConstraintV, "DEGREE_OF_FREEDOM_CONSTRAINT_V"},
        {kDegreeOfFreedomConstraintW, "DEGREE_OF_FREEDOM_CONSTRAINT_W"},
        {kDegreeOfFreedomConstraintX, "DEGREE_OF_FREEDOM_CONSTRAINT_X"},
        {kDegreeOfFreedomConstraintY, "DEGREE_OF_FREEDOM_CONSTRAINT_Y"},
        {kDegreeOfFreedomConstraintZ, "DEGREE_OF_FREEDOM_CONSTRAINT_Z"},
        {kDistanceVariable, "DISTANCE_VARIABLE"},
        {kFreeState, "FREE_STATE"},
        {kLeastMaterialRequirement, "LEAST_MATERIAL_REQUIREMENT"},
        {kLine, "LINE"},
        {kMajorDiameter, "MAJOR_DIAMETER"},
        {kMaximumMaterialRequirement, "MAXIMUM_MATERIAL_REQUIREMENT"},
        {kMinorDiameter, "MINOR_DIAMETER"},
        {kOrientation, "ORIENTATION"},
        {kPitchDiameter, "PITCH_DIAMETER"},
        {kPlane, "PLANE"},
        {kPoint, "POINT"},
        {kTranslation, "TRANSLATION"},
    };
    // The expected word doubles as the id of the tolerance, so the loop after the export finds its
    // case by it.
    for (const auto& [type, word] : cases) AddPosition(word, DatumReferenceSingle("A", DatumRefModifierSimple(type)));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    for (const auto& [type, word] : cases) {
        EXPECT_EQ(Compartments(file, word)[0][5].Expand(),
                  std::string("(SIMPLE_DATUM_REFERENCE_MODIFIER(.") + word + ".))");
    }
}

TEST_F(DatumSystems, EachModifierWithAValueIsTheWordOfItsName) {
    using enum DatumRefModifierWithValue::DatumRefModifierTypeEnum;
    const std::pair<WithValue, const char*> cases[] = {
        {kCircularOrCylindrical, "CIRCULAR_OR_CYLINDRICAL"},
        {kDistance, "DISTANCE"},
        {kProjected, "PROJECTED"},
        {kSpherical, "SPHERICAL"},
    };
    for (const auto& [type, word] : cases) {
        // The modifiers share one value of 7 mm, so the cases differ in the word alone.
        AddPosition(word, DatumReferenceSingle("A", DatumRefModifierWithValue(type, Mm(7))));
    }
    const StepFile file = Export(model, Ap242WithPMI()).file;

    for (const auto& [type, word] : cases) {
        const Value modifier = Compartments(file, word)[0][5][0];
        EXPECT_EQ(modifier[0].Word(), word);
        EXPECT_EQ(modifier[1].Expand(0), "LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(7.),LENGTH_UNIT+NAMED_UNIT+SI_UNIT)");
    }
}

TEST_F(DatumSystems, AModifierThatIsUnknownOrNoLengthIsLeftOut) {
    // The values 22 and 4 equal the sizes of the two tables above and stand for none of the
    // modifiers listed there. On "A" the valid modifier after the unknown one must survive; on "B"
    // both fail, the second because 7 degrees is no length.
    AddPosition("t",
                DatumReferenceSingle("A", DatumRefModifierSimple(Simple{22}), DatumRefModifierSimple(Simple::kBasic)),
                DatumReferenceSingle("B", DatumRefModifierWithValue(WithValue{4}, Mm(7)),
                                     DatumRefModifierWithValue(WithValue::kDistance, Degrees(7))));
    const StepFile file = Export(model, Ap242WithPMI()).file;

    EXPECT_EQ(Compartments(file, "t")[0][5].Expand(), "(SIMPLE_DATUM_REFERENCE_MODIFIER(.BASIC.))");
    // Without a valid modifier the attribute is unset, and the reference to "B" remains.
    EXPECT_TRUE(Compartments(file, "t")[1][5].IsUnset());
    EXPECT_EQ(file.Count("DATUM_REFERENCE_MODIFIER_WITH_VALUE"), 0);
}

}  // namespace
}  // namespace support
