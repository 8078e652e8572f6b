/*
 * Checks how MakeServiceSettings turns the consumer's options into settings for the modeling
 * service, and which extension type ids SupportedExtensionIds lists. The tests fill in a
 * STEPConsumerOptions, pass it on and read the outcome through getters. Some results are derived
 * from an option of another name or turned on unasked, so changing one option can move a setting
 * that seems unrelated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "consumer/service_settings.h"
#include "corvane/pmi_extension_data.h"

namespace corvane {
namespace {

using testing::ElementsAre;

TEST(ServiceSettings, DefaultsAskForGeometryThatStepCanExpress) {
    const ModelingServiceSettings settings = MakeServiceSettings(STEPConsumerOptions());

    EXPECT_EQ(static_cast<int>(settings.MixedObjectDispatchOrderSettings().AllLevelDispatchOrderType()), 3);
    EXPECT_FALSE(settings.ConversionSettings().WantPolylineVelmConversion());
    EXPECT_EQ(settings.ApproximationSettings().ConvertTorusesToNurbs(),
              (TorusConversion{true, false, true, true, true}));
    EXPECT_TRUE(settings.WantFlushTransform());
    EXPECT_TRUE(settings.BRepDataRetrievalSettings().WantShellTypeInfo());
    // The flatten and unit scale settings come as pointers, so a null one must end the test before
    // it is dereferenced.
    ASSERT_NE(settings.FlattenSettings(), nullptr);
    EXPECT_TRUE(settings.FlattenSettings()->FlattenGeometryContainer());
    ASSERT_NE(settings.UnitScaleSettings(), nullptr);
    EXPECT_TRUE(settings.UnitScaleSettings()->WantUnitScale());
    EXPECT_EQ(static_cast<int>(settings.UnitScaleSettings()->UnitScaleType()), 3);
}

TEST(ServiceSettings, FollowTheOptionsAndLeaveThemUnchanged) {
    EditableUnitScaleSettings inches;
    inches.SetUnitScaleType(UnitScaleTypeEnum::kConstantUnit);
    inches.SetConstantTargetUnit(UnitTypeEnum::kInch);
    STEPConsumerOptions options;
    // The options receive the address of inches, which is declared first and so outlives them.
    options.SetUnitScaleSettings(&inches);
    options.SetTolerance(0.25);
    options.SetWantCurveVelmConversion(false);
    options.SetSplitAllPeriodicSurfaces(true);

    const ModelingServiceSettings settings = MakeServiceSettings(options);

    EXPECT_EQ(settings.ApproximationSettings().Separation(), 0.25);
    EXPECT_EQ(settings.ApproximationSettings().SplitAllPeriodicSurfaces(), (PeriodicSplit{true, false}));
    EXPECT_FALSE(settings.ConversionSettings().WantCurveVelmConversion());
    // Giving up the conversion of curves turns on that of polylines, which is off by default.
    EXPECT_TRUE(settings.ConversionSettings().WantPolylineVelmConversion());
    EXPECT_EQ(settings.UnitScaleSettings()->UnitScaleType(), UnitScaleTypeEnum::kConstantUnit);
    EXPECT_EQ(settings.UnitScaleSettings()->ConstantTargetUnit(), UnitTypeEnum::kInch);
    EXPECT_TRUE(settings.UnitScaleSettings()->WantUnitScale());
    // The result asks for scaling although inches never did. Were the flag set through the
    // options' pointer, the caller's own settings would change and this would be true.
    EXPECT_FALSE(options.UnitScaleSettings()->WantUnitScale());
}

// The two arguments act independently: the option decides whether and how containers are mapped,
// and keepNesting is inverted into the flatten flag. Option 3 with nesting kept gives type 5 and
// no flattening; option 4 maps with type 0, the number that option 1 shows without mapping.
TEST(ServiceSettings, MapAndFlattenGeometricSetsAsAsked) {
    struct Case {
        int option;
        bool keepNesting;
        bool mapped;
        int type;
    };
    // Shared by all cases, so a value left over from the previous case would show.
    STEPConsumerOptions options;
    for (const Case& c : {Case{1, false, false, 0}, {3, true, true, 5}, {2, false, true, 4}, {4, true, true, 0}}) {
        SCOPED_TRACE(c.option);
        options.SetConsumeGeometricSet(static_cast<STEPConsumerOptions::ConsumeGeometricSetEnum>(c.option),
                                       c.keepNesting);
        const ModelingServiceSettings settings = MakeServiceSettings(options);
        EXPECT_EQ(settings.WantContainersMapping(), c.mapped);
        EXPECT_EQ(static_cast<int>(settings.ContainersMappingSettings().ContainersMappingType()), c.type);
        EXPECT_EQ(settings.FlattenSettings()->FlattenGeometryContainer(), !c.keepNesting);
    }
}

TEST(SupportedExtensionIds, ListSemanticPMIOnlyOnRequestAndMaterialsLast) {
    using namespace PMI3DAExtensionData;
    // Spelled out as text, so a changed id fails the test.
    const UTF8String material = "66A95D96-E267-4B3C-940D-EFC0B536759F";
    STEPConsumerOptions options;
    EXPECT_THAT(SupportedExtensionIds(options), ElementsAre(material));

    options.SetWantSemanticPMI(true);
    // Copied, since a DLL's class doesn't export the address of a constant.
    EXPECT_THAT(SupportedExtensionIds(options),
                ElementsAre(UTF8String(SemanticExtensionData::kExtensionDataTypeId),
                            UTF8String(TargetedObjectExtensionData::kExtensionDataTypeId),
                            UTF8String(DimensioningStandardExtensionData::kExtensionDataTypeId),
                            UTF8String(PMITargetExtensionData::kExtensionDataTypeId), material));
}

}  // namespace
}  // namespace corvane
