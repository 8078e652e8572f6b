/*
 * Checks the PMI data classes, the containers that carry them as extension data, and the cache
 * that collects them from objects. Holder stands for an object with extension data, and TakeIn
 * feeds one to the cache and destroys it, so the cache tests also cover lifetime. The remaining
 * tests cover the ordering of datum reference frames and the centre plane between two parallel
 * planes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "corvane/object.h"
#include "corvane/pmi_cache.h"
#include "corvane/pmi_center_of_symmetry.h"
#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"

namespace corvane::PMI3DAExtensionData {
namespace {

using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Measure Millimetres(double value) {
    return {value, UnitTypeEnum::kMillimetre};
}

// A minimal object that offers one piece of extension data. The cache tests hand it over directly,
// so its AcceptVisitor can stay empty.
class Holder : public IObject {
public:
    Holder(UTF8String id, ExtensionDataContent content) : id(std::move(id)) {
        provider.AddExtensionData(std::move(content));
    }

    UTF8String Id() const override { return id; }
    void AcceptVisitor(ObjectVisitor*) override {}
    IsValueSpecifiedEnum ExtensionDataByTypeId(const UTF8String& typeId, ExtensionDataContent& content) const override {
        return provider.ExtensionData(typeId, content);
    }

private:
    UTF8String id;
    ExtensionDataProvider provider;
};

/// The holder is gone when this returns.
template <class... Objects>
void TakeIn(SemanticExtensionDataCache& cache, const UTF8String& holderId, Objects... objects) {
    SemanticExtensionData data;
    (data.Add(std::move(objects)), ...);
    // The data moves into the content and the holder owns that content only until the function
    // ends, so the cache has to keep alive what it will need later.
    const Holder holder(holderId, MakeContent(std::move(data)));
    cache.InitWithOccurrencePathFrom(&holder);
}

// Each kind has its own list of ids, in the order of the Add calls. The datum and its feature both
// count as shape aspects, with the tolerance added between them.
TEST(PMIExtensionData, SortsIdsByKindInTheOrderAdded) {
    SemanticExtensionData data;
    data.Add(DatumFeature("feature", {{{"body"}, "bottom"}}));
    data.Add(PositionTolerance("position", "hole", Millimetres(0.2), {"A"}));
    data.Add(Datum("A", "A", "feature"));
    data.Add(AngularLocation("angle", "left", "right", Measure(30, UnitTypeEnum::kDegree)));
    data.Add(DimensionalSize("size", "hole", {Millimetres(8), {{Millimetres(-0.1), Millimetres(0.1)}}}));
    data.Add(GeneralNote("notes", {"note"}));
    data.Add(std::make_shared<SimpleNote>("note", "hole", u"Deburr"));
    // An object of no particular kind is stored but appears in no id list, while the null after it
    // is dropped. Nine calls to Add therefore leave eight objects.
    data.Add(std::make_shared<PMIBase>("of no kind"));
    data.Add(nullptr);

    EXPECT_THAT(data.ShapeAspectIds(), ElementsAre("feature", "A"));
    EXPECT_THAT(data.DimensionalLocationIds(), ElementsAre("angle"));
    EXPECT_THAT(data.DimensionalSizeIds(), ElementsAre("size"));
    EXPECT_THAT(data.GeometricToleranceIds(), ElementsAre("position"));
    EXPECT_THAT(data.SimpleNoteIds(), ElementsAre("note"));
    EXPECT_THAT(data.GeneralNoteIds(), ElementsAre("notes"));
    EXPECT_EQ(data.Objects().size(), 8U);
}

TEST(PMIExtensionData, TakesOnlyContentOfItsOwnType) {
    ExtensionDataProvider provider;
    provider.AddExtensionData(MakeContent(PMITargetExtensionData({"replaced"})));
    // The provider holds one content for each type id, so this one takes the place of the first,
    // as the checks on "face" and "replaced" show.
    provider.AddExtensionData(MakeContent(PMITargetExtensionData({"face"})));
    ExtensionDataContent content;
    EXPECT_FALSE(IsSpecified(provider.ExtensionData(SemanticExtensionData::kExtensionDataTypeId, content)));
    ASSERT_TRUE(IsSpecified(provider.ExtensionData(PMITargetExtensionData::kExtensionDataTypeId, content)));

    PMITargetExtensionData targets;
    EXPECT_TRUE(targets.Init(content));
    // Init refuses content of another type as well as empty content. A refused call leaves the
    // targets as they were, so "face" is still found afterwards.
    EXPECT_FALSE(targets.Init(MakeContent(SemanticExtensionData())));
    EXPECT_FALSE(targets.Init({}));
    EXPECT_TRUE(targets.ContainSubEntity("face"));
    EXPECT_FALSE(targets.ContainSubEntity("replaced"));
}

TEST(PMIClasses, OneObjectCanBeOfTwoClasses) {
    SemanticExtensionData data;
    // Add returns a reference to the stored object. The casts below go from it to each of the two
    // classes, so the object must have been stored with its full type and not cut down to a base.
    const PMIBase& group = data.Add(GroupDatumFeature("holes", {"left", "right"}));
    EXPECT_EQ(group.Id(), "holes");
    EXPECT_THAT(dynamic_cast<const DatumFeature&>(group).ComponentIds(), ElementsAre("left", "right"));
    EXPECT_NE(dynamic_cast<const CompositeGroupShapeAspect*>(&group), nullptr);

    const PositionTolerance plain("position", "hole", Millimetres(0.2));
    // Combines the tolerance with a projected zone in one object. It keeps the kind of the plain
    // tolerance, and the comparison with a symmetry tolerance shows that kinds do differ.
    const GeometricTolerance& projected = data.Add(Projected(plain, ProjectedToleranceZone("top")));
    EXPECT_EQ(dynamic_cast<const ProjectedToleranceZone&>(projected).ProjectionOriginId(), "top");
    EXPECT_TRUE(projected.Kind() == plain.Kind());
    EXPECT_FALSE(projected.Kind() == SymmetryTolerance("symmetry", "slot").Kind());
}

TEST(PMICache, RecognisesEachKindOfPMIDataAndNoOther) {
    for (const ExtensionDataContent& content :
         {MakeContent(SemanticExtensionData()), MakeContent(TargetedObjectExtensionData()),
          MakeContent(DimensioningStandardExtensionData()), MakeContent(PMITargetExtensionData())}) {
        const Holder holder("body", content);
        EXPECT_TRUE(SemanticExtensionDataCache::HasExtensionData(&holder)) << content.typeId.Str();
    }
    // Neither a foreign type id nor a null object counts as PMI data, and the null is answered
    // with false rather than followed.
    const Holder other("body", {"another type", nullptr});
    EXPECT_FALSE(SemanticExtensionDataCache::HasExtensionData(&other));
    EXPECT_FALSE(SemanticExtensionDataCache::HasExtensionData(nullptr));
}

// Objects become visible through Update, and the first to arrive wins. "z" comes before "a"
// although it sorts after it, so the order of arrival decides and not the order of ids.
TEST(PMICache, OutlivesItsHoldersAndKeepsTheFirstOfEachId) {
    SemanticExtensionDataCache cache;
    TakeIn(cache, "z", ShapeAspect("face"));
    TakeIn(cache, "a", SymmetricShapeAspect("face"), FlatnessTolerance("flatness", "face"));
    // A holder id that was already taken in is ignored along with all its objects, even those with
    // new ids.
    TakeIn(cache, "z", ShapeAspect("of a repeated holder"));
    cache.Update();
    // Data can still be taken in after an Update; the next Update adds it and keeps the earlier
    // entries.
    TakeIn(cache, "later", ShapeAspect("edge"));
    cache.Update();

    const PMIBase* face = cache.PMIObject("face");
    ASSERT_NE(face, nullptr);
    // The exact type is compared, since the second "face" is a SymmetricShapeAspect and must not
    // have replaced the first.
    EXPECT_TRUE(typeid(*face) == typeid(ShapeAspect));
    EXPECT_EQ(cache.OwnerId("face"), "z");
    EXPECT_EQ(cache.OwnerId("flatness"), "a");
    EXPECT_EQ(cache.OwnerId("edge"), "later");
    EXPECT_THAT(cache.TranslatedSemanticExtensionData("z")->ShapeAspectIds(), ElementsAre("face"));
    EXPECT_EQ(cache.PMIObject("of a repeated holder"), nullptr);
    // An unknown id gives an empty owner and a null pointer, not an error.
    EXPECT_EQ(cache.OwnerId("unknown"), "");
    EXPECT_EQ(cache.TranslatedSemanticExtensionData("unknown"), nullptr);
}

template <class... References>
PositionTolerance Frame(References... references) {
    PositionTolerance tolerance("position", "hole");
    (tolerance.AddReference(std::move(references)), ...);
    return tolerance;
}

// Lists frames from lowest to highest. The first reference decides before the number of references
// does, so A, B comes before A with a modifier. Simple modifiers precede those with a value; among
// the latter the type counts first, then the unit, then the value, so 1 inch follows 2
// millimetres. NaN sorts after the numbers of its unit, which gives it a fixed place. Single
// references precede multiple ones.
std::vector<PositionTolerance> AscendingFrames() {
    using Single = DatumReferenceSingle;
    using Simple = DatumRefModifierSimple::DatumRefModifierTypeEnum;
    using Valued = DatumRefModifierWithValue::DatumRefModifierTypeEnum;
    return {
        Frame(),
        Frame(Single("A")),
        Frame(Single("A"), Single("B")),
        Frame(Single("A", DatumRefModifierSimple(Simple::kLeastMaterialRequirement))),
        Frame(Single("A", DatumRefModifierSimple(Simple::kMaximumMaterialRequirement))),
        Frame(Single("A", DatumRefModifierWithValue(Valued::kDistance, Millimetres(1)))),
        Frame(Single("A", DatumRefModifierWithValue(Valued::kDistance, Millimetres(2)))),
        Frame(Single("A", DatumRefModifierWithValue(Valued::kDistance, Millimetres(kNaN)))),
        Frame(Single("A", DatumRefModifierWithValue(Valued::kDistance, {1, UnitTypeEnum::kInch}))),
        Frame(Single("A", DatumRefModifierWithValue(Valued::kProjected, Millimetres(1)))),
        Frame(Single("B"), Single("A")),
        Frame(DatumReferenceMultiple({Single("A"), Single("B")})),
        Frame(DatumReferenceMultiple({Single("A"), Single("C")})),
        Frame(DatumReferenceBase()),
    };
}

TEST(DatumReferenceFrames, AreStrictlyOrderedByValue) {
    const std::vector<PositionTolerance> frames = AscendingFrames();
    // Equal values in separate objects, so a comparison by address would fail on the diagonal,
    // where 0 is expected even for NaN.
    const std::vector<PositionTolerance> twins = AscendingFrames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
        for (std::size_t j = 0; j < twins.size(); ++j) {
            // The expected result is exactly -1, 0 or 1: for i = 2 and j = 5 it is 0 - 1 = -1. All
            // 14 by 14 pairs are compared, which covers both directions of each.
            EXPECT_EQ(frames[i].CompareDatumReferenceSystem(twins[j]), (i > j) - (i < j)) << i << " against " << j;
        }
    }
}

TEST(CenterOfSymmetry, LiesHalfwayBetweenParallelPlanesOnly) {
    using CenterOfSymmetryGeom::CenterPlaneOfParallelPlanes;
    Position origin;
    Vector normal;
    // Opposite normals still count as parallel. The origin is the midpoint of (0, 0, 2) and (4, 6,
    // 10), which is (2, 3, 6), and the normal is that of the first plane, brought from length 3 to
    // length 1.
    ASSERT_TRUE(IsSpecified(CenterPlaneOfParallelPlanes({0, 0, 2}, {0, 0, -3}, {4, 6, 10}, {0, 0, 1}, origin, normal)));
    EXPECT_EQ(origin, (Position{2, 3, 6}));
    EXPECT_EQ(normal, (Vector{0, 0, -1}));

    // In turn a perpendicular plane, one tilted by about 1e-4 radians, a normal of no length and
    // one with a NaN. Each must be refused.
    for (const Vector& other : {Vector{1, 0, 0}, Vector{1e-4, 0, 1}, Vector{0, 0, 0}, Vector{0, 0, kNaN}}) {
        EXPECT_FALSE(IsSpecified(CenterPlaneOfParallelPlanes({}, {0, 0, 1}, {0, 0, 10}, other, origin, normal)));
    }
}

}  // namespace
}  // namespace corvane::PMI3DAExtensionData
