/*
 * Checks how a combination of flags becomes one tolerance instance, made of the right entities and
 * filled only in the parts it has. `RecordFor` makes the tolerance, calls every setter on it and
 * returns its written record, which the tests compare with the text that the flags should give.
 * The references in those texts are the fixture's own instances, #1 to #5, which exist before any
 * tolerance.
 */
#include "step/tolerances.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/platform/step/design_fixture.h"

namespace {

class Tolerances : public support::DesignFixture {
protected:
    /// Calls every setter, whatever parts the flags ask for.
    std::string RecordFor(unsigned flags) {
        using enum stp_geometric_tolerance_modifier;
        // Each call adds another tolerance to the same design. The record leaves out the
        // tolerance's own number, so the expected texts do not depend on how many came before.
        const stp_geometric_tolerance tolerance = stix_tol_make(&design, flags);
        stix_tol_put_datum_set(tolerance, {datums});
        // One modifier is given twice: they form a set, so the record shows it once, at its first
        // place.
        stix_tol_put_modifiers(tolerance,
                               {maximum_material_requirement, separate_requirement, maximum_material_requirement});
        stix_tol_put_unit_size(tolerance, size);
        stix_tol_put_second_unit_size(tolerance, secondSize);
        stix_tol_put_area_type(tolerance, stp_area_unit_type::square);
        stix_tol_put_maximum_upper_tolerance(tolerance, maximum);
        stix_tol_put_displacement(tolerance, displacement);
        return RecordOf(tolerance);
    }

    // Members are initialised in the order of their declaration, after the base has made the
    // design current. That gives `datums` #1, `size` #2, `secondSize` #3, `maximum` #4 and
    // `displacement` #5; a new order here would change the expected records.
    stp_datum_system datums = Create<stp_datum_system>();
    stp_length_measure_with_unit size = Create<stp_length_measure_with_unit>();
    stp_length_measure_with_unit secondSize = Create<stp_length_measure_with_unit>();
    stp_length_measure_with_unit maximum = Create<stp_length_measure_with_unit>();
    stp_length_measure_with_unit displacement = Create<stp_length_measure_with_unit>();
};

TEST_F(Tolerances, EachKindFlagMakesItsEntity) {
    // The kinds take consecutive bits in the order of the two lists. The first loop runs from 1 to
    // 64 and the second goes on at 128, so `flag` must not be reset between them.
    unsigned flag = 1;
    for (const std::string kind :
         {"CYLINDRICITY", "FLATNESS", "LINE_PROFILE", "POSITION", "ROUNDNESS", "STRAIGHTNESS", "SURFACE_PROFILE"}) {
        // Just the four attributes of the base: the setters for parts that this kind lacks leave
        // no trace.
        EXPECT_EQ(RecordFor(flag), kind + "_TOLERANCE('',$,$,$)");
        flag *= 2;
    }
    for (const std::string kind : {"ANGULARITY", "CIRCULAR_RUNOUT", "COAXIALITY", "CONCENTRICITY", "PARALLELISM",
                                   "PERPENDICULARITY", "SYMMETRY", "TOTAL_RUNOUT"}) {
        EXPECT_EQ(RecordFor(flag), kind + "_TOLERANCE('',$,$,$,(#1))");
        // These kinds have a datum reference by themselves, so asking for one adds nothing and the
        // instance stays a simple one.
        EXPECT_EQ(RecordFor(flag | kTolWithDatumReference), kind + "_TOLERANCE('',$,$,$,(#1))");
        flag *= 2;
    }
}

TEST_F(Tolerances, OptionalPartsMakeAComplexInstance) {
    EXPECT_EQ(RecordFor(kTolPosition | kTolWithDatumReference),
              "(GEOMETRIC_TOLERANCE('',$,$,$)GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((#1))POSITION_TOLERANCE())");
    EXPECT_EQ(RecordFor(kTolFlatness | kTolWithDefinedUnit),
              "(FLATNESS_TOLERANCE()GEOMETRIC_TOLERANCE('',$,$,$)GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT(#2))");
    // Some parts bring others along. The maximum tolerance implies the modifiers and the area unit
    // implies the defined unit, so both are present and filled although no flag names them.
    EXPECT_EQ(
        RecordFor(kTolSurfaceProfile | kTolWithMaximumTolerance | kTolWithDefinedAreaUnit | kTolUnequallyDisposed),
        "(GEOMETRIC_TOLERANCE('',$,$,$)GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT(.SQUARE.,#3)"
        "GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT(#2)GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE(#4)"
        "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.SEPARATE_REQUIREMENT.))"
        "SURFACE_PROFILE_TOLERANCE()UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE(#5))");
}

TEST_F(Tolerances, EachCombinationOfPartsIsOneInstanceWithEveryPartFilled) {
    struct Part {
        unsigned flag;
        /// Also those of the supertypes that the part implies, with the values that `RecordFor` gives them.
        std::vector<std::string> records;
    };
    // The datum reference has to stay first, because the loop below takes its record from
    // `parts[0]` for kinds that always have one.
    const Part parts[] = {
        {kTolWithDatumReference, {"GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE((#1))"}},
        {kTolWithModifiers,
         {"GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.SEPARATE_REQUIREMENT.))"}},
        {kTolWithMaximumTolerance,
         {"GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE(#4)",
          "GEOMETRIC_TOLERANCE_WITH_MODIFIERS((.MAXIMUM_MATERIAL_REQUIREMENT.,.SEPARATE_REQUIREMENT.))"}},
        {kTolWithDefinedUnit, {"GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT(#2)"}},
        {kTolWithDefinedAreaUnit,
         {"GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT(.SQUARE.,#3)", "GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT(#2)"}},
        {kTolUnequallyDisposed, {"UNEQUALLY_DISPOSED_GEOMETRIC_TOLERANCE(#5)"}},
    };
    const struct {
        unsigned flag;
        const char* kind;
        bool withDatums;
    } kinds[] = {{kTolFlatness, "FLATNESS", false},
                 {kTolPosition, "POSITION", false},
                 {kTolParallelism, "PARALLELISM", true},
                 {kTolTotalRunout, "TOTAL_RUNOUT", true}};
    for (const auto& [kindFlag, kind, withDatums] : kinds) {
        // Bit i of `subset` stands for `parts[i]`: 5, binary 101, takes the datum reference and
        // the maximum tolerance. Six parts make 64 subsets for each of the four kinds.
        for (unsigned subset = 0; subset < 1U << std::size(parts); ++subset) {
            unsigned flags = kindFlag;
            // The set sorts the records as the writer orders them and merges equal ones. With both
            // the modifiers and the maximum tolerance chosen, the modifiers' record is inserted
            // twice but expected once.
            std::set<std::string> records{std::string(kind) + "_TOLERANCE()", "GEOMETRIC_TOLERANCE('',$,$,$)"};
            if (withDatums) records.insert(parts[0].records[0]);
            for (std::size_t i = 0; i < std::size(parts); ++i) {
                if ((subset & 1U << i) == 0) continue;
                flags |= parts[i].flag;
                records.insert(parts[i].records.begin(), parts[i].records.end());
            }
            std::string expected;
            for (const std::string& record : records) expected += record;
            // An instance of one entity with its supertypes is a simple one.
            if (records.size() == 2 || (records.size() == 3 && withDatums)) {
                // Two records are the kind and the base; three with `withDatums` add the reference
                // that the kind has anyway. FLATNESS with a datum reference also has three, but
                // stays complex because the reference is no supertype of it.
                expected = std::string(kind) + "_TOLERANCE('',$,$,$" + (withDatums ? ",(#1))" : ")");
            } else {
                expected = "(" + expected + ")";
            }
            EXPECT_EQ(RecordFor(flags), expected) << std::hex << flags;
        }
    }
}

TEST_F(Tolerances, NothingIsMadeWithoutExactlyOneKind) {
    // Already counts the fixture's five instances. An equal size afterwards shows that a refused
    // call leaves no half-made instance behind.
    const std::size_t before = design.size();
    EXPECT_FALSE(stix_tol_make(&design, kTolWithModifiers));
    EXPECT_FALSE(stix_tol_make(&design, kTolFlatness | kTolPosition));
    EXPECT_EQ(design.size(), before);
}

}  // namespace
