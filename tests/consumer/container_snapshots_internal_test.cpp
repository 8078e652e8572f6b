/*
 * Takes snapshots of host containers, instances, file properties and layers, and reads them back
 * through the consumer's interfaces. Where a test is about lifetime, it destroys or overwrites the
 * host object between the two steps, so an answer can only come from what the snapshot holds
 * itself. Getters with an out parameter get a value that differs from the expected answer, which
 * shows both that an answer is written and that a refusal leaves the variable alone. Containers
 * share one templated check, and the tests after it cover what is particular to one kind.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "consumer/container_snapshots.h"
#include "consumer/presentation_snapshots.h"
#include "host/components.h"
#include "host/presentation.h"

namespace corvane {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Runs the same check for each pair of host container and snapshot class. Source must be
// default-constructible and have the fields set below. The empty second argument of the snapshot
// names no extension data types, so none are asked for here.
template <typename Source, typename Snapshot>
void ExpectContainerToOutliveItsSource() {
    auto source = std::make_unique<Source>();
    source->id = "id";
    source->name = u"name";
    // The children go in against alphabetical order, so a snapshot that sorted them by id would
    // fail the checks of ChildAt.
    source->List("second");
    source->List("first");
    source->displayUnit = UnitTypeEnum::kInch;
    // One unit is given and the other taken away, so that both the specified and the unspecified
    // answer are met below.
    source->modelUnit.reset();
    source->views = {"view"};
    source->auxiliaryIds = {"auxiliary"};
    source->fileProperties.emplace().author = u"Ada";
    const Snapshot snapshot(source.get(), {});
    // The source has to go before the first read; otherwise a snapshot that merely pointed to it
    // would pass as well.
    source.reset();

    EXPECT_EQ(snapshot.Id(), "id");
    EXPECT_EQ(snapshot.Name(), u"name");
    EXPECT_EQ(snapshot.ViewSet(), IdSet{"view"});
    EXPECT_EQ(snapshot.AuxiliarySet(), IdSet{"auxiliary"});

    ASSERT_EQ(snapshot.CountChildren(), 2U);
    EXPECT_EQ(snapshot.ChildAt(0).Id(), "second");
    EXPECT_EQ(snapshot.ChildAt(1).Id(), "first");
    // With two children, 2 is the first index out of range. The exact text is part of what is
    // checked, not just the type of the exception.
    EXPECT_THAT([&] { snapshot.ChildAt(2); }, ThrowsMessage<std::out_of_range>(StrEq("invalid vector subscript")));

    // Mile is neither unit of the source. It must survive the unspecified model unit and then give
    // way to the inch of the display unit, so the order of these two reads matters.
    UnitTypeEnum unit = UnitTypeEnum::kMile;
    EXPECT_FALSE(IsSpecified(snapshot.ModelLengthUnit(unit)));
    EXPECT_EQ(unit, UnitTypeEnum::kMile);
    EXPECT_TRUE(IsSpecified(snapshot.DisplayLengthUnit(unit)));
    EXPECT_EQ(unit, UnitTypeEnum::kInch);

    UTF16String author;
    // This one asserts, since the next line dereferences the pointer.
    ASSERT_NE(snapshot.FileProperties(), nullptr);
    snapshot.FileProperties()->Author(author);
    EXPECT_EQ(author, u"Ada");
}

TEST(ContainerSnapshots, OutliveTheirSources) {
    ExpectContainerToOutliveItsSource<host::File, STEPConsumerFileHelper>();
    ExpectContainerToOutliveItsSource<host::Assembly, STEPConsumerAssemblyHelper>();
    ExpectContainerToOutliveItsSource<host::Part, STEPConsumerPartHelper>();
}

// The flag is tried both ways, so a snapshot with a fixed answer fails one of the two rounds.
TEST(ContainerSnapshots, KeepTheRootFlagOfAFileAndTheStylesOfAComponent) {
    host::File file;
    for (const bool isRoot : {true, false}) {
        file.isRoot = isRoot;
        EXPECT_EQ(STEPConsumerFileHelper(&file, {}).IsRoot(), isRoot);
    }

    host::Part part;
    part.styles = {"red"};
    part.properties = {"mass"};
    const STEPConsumerPartHelper snapshot(&part, {});
    EXPECT_EQ(snapshot.Styles(), IdSet{"red"});
    EXPECT_EQ(snapshot.Properties(), IdSet{"mass"});
    // A part without file properties answers with a null pointer rather than an empty object, so a
    // caller has to check before use.
    EXPECT_EQ(snapshot.FileProperties(), nullptr);
}

// Covers the three ways in which a type can miss or match: "absent" is asked for but not attached,
// the semantic data is attached but not asked for, and the material is both. Only the last may be
// answered.
TEST(ContainerSnapshots, KeepAliveTheSupportedExtensionDataAlone) {
    using PMI3DAExtensionData::SemanticExtensionData;
    auto part = std::make_unique<host::Part>();
    part->SetMaterial(u"Steel");
    part->Attach(SemanticExtensionData());
    // A weak pointer watches the material without owning it. A shared one would keep it alive and
    // hide a snapshot that failed to do so.
    const std::weak_ptr material = part->extensionData.at(PhysicalMaterialExtensionDataTypeId);
    const STEPConsumerPartHelper snapshot(part.get(), {"absent", PhysicalMaterialExtensionDataTypeId});
    part.reset();

    ExtensionDataContent content;
    EXPECT_FALSE(IsSpecified(snapshot.ExtensionDataByTypeId("absent", content)));
    EXPECT_FALSE(IsSpecified(snapshot.ExtensionDataByTypeId(SemanticExtensionData::kExtensionDataTypeId, content)));
    ASSERT_TRUE(IsSpecified(snapshot.ExtensionDataByTypeId(PhysicalMaterialExtensionDataTypeId, content)));
    EXPECT_FALSE(material.expired());
    // The snapshot hands on the very object that the part held, not a copy of it.
    EXPECT_EQ(content.data, material.lock());
}

TEST(AssemblySnapshot, KeepsItsOverridesInOrder) {
    host::Assembly assembly;
    assembly.OverrideStyles({"a"}, {"red"});
    assembly.OverrideStyles({"b", "c"}, {"green", "blue"});
    assembly.OverrideVisibility({"d"}, false);
    const STEPConsumerAssemblyHelper snapshot(&assembly, {});
    ASSERT_EQ(snapshot.NumberOfOverridingStyle(), 2U);
    ASSERT_EQ(snapshot.NumberOfOverridingVisibility(), 1U);

    IdSet path;
    IdSet styles;
    // Index 1 is the second override, whose sets have two members each, so a mix-up of the
    // overrides or of path and styles shows.
    snapshot.OverridingStyle(1, path, styles);
    EXPECT_EQ(path, (IdSet{"b", "c"}));
    EXPECT_EQ(styles, (IdSet{"green", "blue"}));

    bool visible = true;
    // The path still holds "b" and "c" from the call before, so the getter must replace the
    // contents and not add to them.
    snapshot.OverridingVisibility(0, path, visible);
    EXPECT_EQ(path, IdSet{"d"});
    EXPECT_FALSE(visible);
}

TEST(InstanceSnapshot, KeepsThePlacementAndTakesNoneForTheIdentity) {
    host::Instance instance("pin");
    instance.visible = false;
    instance.styles = {"red"};
    instance.properties = {"position"};
    instance.transformation = Matrix3d::Translation({1, 2, 3});
    const STEPConsumerInstanecHelper moved(&instance);
    // Overwriting the instance does two jobs: it takes the source away from the first snapshot,
    // and it supplies one without a placement for the second.
    instance = host::Instance();
    const STEPConsumerInstanecHelper unmoved(&instance);

    EXPECT_EQ(moved.InstanceChildId().Id(), "pin");
    EXPECT_FALSE(moved.IsVisible());
    EXPECT_EQ(moved.Styles(), IdSet{"red"});
    EXPECT_EQ(moved.Properties(), IdSet{"position"});
    const Position probe{10, 20, 30};
    // The translation by 1, 2, 3 takes 10, 20, 30 to 11, 22, 33.
    EXPECT_EQ(moved.Transformation()->CorvaneTransf().Apply(probe), (Position{11, 22, 33}));
    // An instance without a transformation still answers with one, the identity, where the
    // snapshot of a point answers null.
    ASSERT_NE(unmoved.Transformation(), nullptr);
    EXPECT_EQ(unmoved.Transformation()->CorvaneTransf().Apply(probe), probe);
}

TEST(FilePropertiesSnapshot, KeepsEachTextApartAndTakesAnEmptyOneForUnspecified) {
    using Source = host::FileProperties;
    // Pairs each source field with the getter that must answer it. A new text property needs a row
    // here to be covered.
    const std::pair<std::optional<UTF16String> Source::*, decltype(&FileProperties::Author)> texts[] = {
        {&Source::author, &FileProperties::Author},
        {&Source::organization, &FileProperties::Organization},
        {&Source::authorization, &FileProperties::Authorization},
        {&Source::description, &FileProperties::Description},
        {&Source::originatingSystem, &FileProperties::OriginatingSystem},
        {&Source::productId, &FileProperties::ProductId},
        {&Source::versionId, &FileProperties::VersionId},
    };
    for (const auto& given : texts) {
        Source source;
        // One text is given and the other six are present but empty. Both loops walk the same
        // array by reference, so comparing addresses tells whether a row is the given one.
        for (const auto& text : texts) source.*text.first = &text == &given ? u"given" : u"";
        const auto copy = StepConsumerFilePropertyHelper::CreateCopy(&source);
        for (const auto& text : texts) {
            UTF16String out = u"untouched";
            // Each of the 49 pairs is checked: only the getter of the given field may report
            // success, and the other six must leave the variable as it was.
            EXPECT_EQ(IsSpecified((*copy.*text.second)(out)), &text == &given);
            EXPECT_EQ(out.ToUTF8().Str(), &text == &given ? "given" : "untouched");
        }
    }
}

TEST(FilePropertiesSnapshot, AnswersATimeStampOnlyWhenItIsADate) {
    // Day 0 is no day of a month, so that stamp counts as unspecified and the hour stays at 5. Day
    // 29 is valid and brings the hour 13.
    for (const int day : {0, 29}) {
        host::FileProperties source;
        source.timeStamp = Time(2024, 7, day, 13);
        Time time(2000, 1, 1, 5);
        EXPECT_EQ(IsSpecified(StepConsumerFilePropertyHelper::CreateCopy(&source)->TimeStamp(time)), day != 0);
        EXPECT_EQ(time.Value().tm_hour, day != 0 ? 13 : 5);
    }
}

TEST(LayerSnapshot, MergesMembersInFirstSeenOrderAndHasNoId) {
    host::Layer layer;
    layer.id = "layer";
    layer.number = 7;
    layer.visible = false;
    layer.members = {"b", "a"};
    layer.associatedIds = {"part"};
    STEPConsumerLayerHelper snapshot(&layer);
    // Starting from b, a, this merge adds only d, once, although it is listed twice. The next adds
    // only c, which gives b, a, d, c.
    snapshot.MergeMembers({"a", "d", "d"});
    snapshot.MergeMembers({"c", "d", "b"});

    EXPECT_EQ(snapshot.MemberIds(), (IdSet{"b", "a", "d", "c"}));
    EXPECT_EQ(snapshot.AssociatedIds(), IdSet{"part"});
    EXPECT_EQ(snapshot.LayerNumber(), 7U);
    EXPECT_FALSE(snapshot.IsVisible());
    // The source does have an id, so the empty answer is a rule of the snapshot and not a lack of
    // input.
    EXPECT_TRUE(snapshot.Id().IsEmpty());
}

}  // namespace
}  // namespace corvane
