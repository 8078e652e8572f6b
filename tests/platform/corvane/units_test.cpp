/*
 * Checks the numeric codes of the units, their sizes in centimetres, and the translation between
 * ids and codes in both directions.
 */
#include "corvane/units.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

// Takes the bare number, so the tests pin the codes themselves and can also try numbers that stand
// for no length.
double Centimetres(int code) {
    return UnitUtil::ScaleFactorToCM(static_cast<UnitTypeEnum>(code));
}

TEST(Units, LengthCodesHaveTheirSizes) {
    // From yotta- to yoctometre. As literals, since some C libraries' pow is off by more than an ulp.
    int code = 1;
    // The code counts up with the list, so the order of the sizes is part of the test: code 11 is
    // the metre at 100 and code 14 the millimetre at 0.1.
    for (const double centimetres : {1e26, 1e23, 1e20, 1e17, 1e14, 1e11,  1e8,   1e5,   1e4,   1e3,  1e2,
                                     1e1,  1e0,  1e-1, 1e-4, 1e-7, 1e-10, 1e-13, 1e-16, 1e-19, 1e-22}) {
        EXPECT_DOUBLE_EQ(Centimetres(code), centimetres) << code;
        ++code;
    }
    EXPECT_DOUBLE_EQ(Centimetres(28), 2.54);
    EXPECT_DOUBLE_EQ(Centimetres(29), 2.54 / 1000);
    EXPECT_DOUBLE_EQ(Centimetres(31), 2.54 * 12);
    EXPECT_DOUBLE_EQ(Centimetres(32), 2.54 * 36);
    EXPECT_DOUBLE_EQ(Centimetres(33), 2.54 * 12 * 5280);
    // What isn't a length gets the factor 1, the same as the centimetre, so the factor alone can't
    // tell them apart.
    for (const int noLength : {-1, 0, 22, 30, 38, 44}) EXPECT_EQ(Centimetres(noLength), 1) << noLength;
}

TEST(Units, AnIdNamesALengthAMassOrNeither) {
    const struct {
        const char* id;
        int code;
        bool isLength;
        bool isMass;
    } cases[] = {{"yottametre", 1, true, false}, {"mile", 33, true, false},      {"radian", 34, false, false},
                 {"degree", 35, false, false},   {"milligram", 36, false, true}, {"ton", 43, false, true},
                 {"furlong", 0, false, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        const UnitTypeEnum unit = UnitUtil::QuarveUnitTypeIdToUnitType(row.id);
        EXPECT_EQ(static_cast<int>(unit), row.code);
        EXPECT_EQ(UnitUtil::IsLengthUnit(unit), row.isLength);
        EXPECT_EQ(UnitUtil::IsMassUnit(unit), row.isMass);
        // An unknown id becomes code 0, and code 0 turns back into an empty id, so "furlong"
        // doesn't survive the round trip.
        EXPECT_EQ(UnitUtil::UnitTypeToQuarveUnitTypeId(unit).Str(), row.code != 0 ? row.id : "");
    }
}

}  // namespace
}  // namespace corvane
