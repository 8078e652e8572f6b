/*
 * Checks that the settings keep their own copy of what they are given, and that null removes it.
 */
#include "corvane/settings.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(Settings, HoldACopyUntilNullClearsIt) {
    EditableUnitScaleSettings given;
    given.SetConstantTargetUnit(UnitTypeEnum::kInch);
    EditableModelingServiceSettings settings;
    settings.SetUnitScaleSettings(&given);
    given.SetConstantTargetUnit(UnitTypeEnum::kMetre);
    // Passes the settings a pointer to their own copy, which has to survive although it is the
    // very object being replaced.
    settings.SetUnitScaleSettings(settings.UnitScaleSettings());

    ASSERT_NE(settings.UnitScaleSettings(), nullptr);
    EXPECT_EQ(settings.UnitScaleSettings()->ConstantTargetUnit(), UnitTypeEnum::kInch);
    settings.SetUnitScaleSettings(nullptr);
    EXPECT_EQ(settings.UnitScaleSettings(), nullptr);
}

}  // namespace
}  // namespace corvane
