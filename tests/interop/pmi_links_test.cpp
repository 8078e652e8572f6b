#include <gmock/gmock.h>

#include <XCAFDimTolObjects_DatumTargetType.hxx>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_tolerances.h"
#include "host/curves.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_pmi_reader.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"
#include "tests/support/step_file.h"

namespace interop {
namespace {

namespace pmi = corvane::PMI3DAExtensionData;
using corvane::Position;
using support::Instance;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using TargetType = pmi::DatumTarget::DatumTargetTypeEnum;

constexpr auto kMillimetre = corvane::UnitTypeEnum::kMillimetre;
/// The bottom face of 80 by 50 has a hole of radius 4 at x = 15, which moves its centre of area.
constexpr double kHoleArea = std::numbers::pi * 16;
constexpr Position kBottomFace{(80 * 50 * 40 - kHoleArea * 15) / (80 * 50 - kHoleArea), 25, 0};
constexpr Position kRightFace{80, 25, 5};

auto IsTheFaceAround(Position center) {
    return ElementsAre(testing::ResultOf(
        Measure, AllOf(Field("faces", &Measures::faces, 1), Field("center", &Measures::centerOfMass, IsAt(center)))));
}

/// A plate whose bottom face is both a plain shape aspect, which a flatness tolerance applies to, and datum feature A;
/// datum B rests on an area target on the right face, datum C on a point target that its parameters place.
host::Part& AddDatumPlate(host::Model& model) {
    host::Part& plate = model.AddPart(u"Plate");
    host::Body& body = plate.Add(host::Plate({0, 0, 0}, {80, 50, 10}, {{15, 25, 8}}));
    host::AddPMI(body, pmi::ShapeAspect("bottom face", {host::Target(body, "bottom")}));
    host::AddPMI(body, pmi::ShapeAspect("hole", {host::Target(body, "hole0")}));
    host::AddPMI(body, pmi::DatumFeature("feature", {host::Target(body, "bottom")}));
    host::AddPMI(body, pmi::DatumTarget("area", "1", TargetType::kArea, {host::Target(body, "right")}));
    host::AddPMI(body, pmi::DatumTarget("point", "2", TargetType::kPoint));
    host::AddPMI(body, pmi::Datum("A", "A", "feature"));
    host::AddPMI(body, pmi::Datum("B", "B", "", {"area"}));
    host::AddPMI(body, pmi::Datum("C", "C", "", {"point"}));
    host::AddPMI(body, pmi::FlatnessTolerance("flat", "bottom face", pmi::Measure(0.05, kMillimetre)));
    host::AddPMI(body, pmi::PositionTolerance("position", "hole", pmi::Measure(0.2, kMillimetre), {"A", "B", "C"}));
    return plate;
}

template <class PMI, class Type>
const PMI& OfType(const std::vector<PMI>& all, Type type) {
    for (const PMI& one : all) {
        if (one.object->GetType() == type) return one;
    }
    throw std::runtime_error("No PMI of type " + std::to_string(type));
}

// The bottom face is identified once, as the datum feature, which the flatness tolerance applies to as well.
TEST(InteropPMILinks, EachAspectKeepsItsGeometryWhereOneUsageIdentifiesAFace) {
    host::Model model;
    AddDatumPlate(model);
    const support::Exported out = support::Export(model, support::Ap242WithPMI());
    EXPECT_EQ(out.file.Count("GEOMETRIC_ITEM_SPECIFIC_USAGE"), 3U);
    const std::vector<Tolerance> tolerances = ReadSemanticPMI(out.path).tolerances;
    ASSERT_EQ(tolerances.size(), 2U);

    EXPECT_THAT(OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Flatness).shapes, IsTheFaceAround(kBottomFace));
    const Tolerance& position = OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Position);
    ASSERT_EQ(position.datums.size(), 3U);
    const auto& a = position.datums[0];
    EXPECT_STREQ(a.object->GetName()->ToCString(), "A");
    EXPECT_FALSE(a.object->IsDatumTarget());
    EXPECT_THAT(a.shapes, IsTheFaceAround(kBottomFace));

    // Open CASCADE takes only a placed feature for a target, so it reads datum B, on a target of the form that the
    // schema has for an area, in its place in the frame but without its target.
    const auto& b = position.datums[1];
    EXPECT_STREQ(b.object->GetName()->ToCString(), "B");
    EXPECT_FALSE(b.object->IsDatumTarget());

    const auto& c = position.datums[2];
    EXPECT_STREQ(c.object->GetName()->ToCString(), "C");
    EXPECT_TRUE(c.object->IsDatumTarget());
    EXPECT_EQ(c.object->GetDatumTargetType(), XCAFDimTolObjects_DatumTargetType_Point);
    EXPECT_EQ(c.object->GetDatumTargetNumber(), 2);
}

/// The name of the callout that a viewer would show for it.
template <class PMI>
std::string CalloutName(const PMI& pmi) {
    const auto name = pmi.object->GetPresentationName();
    return name.IsNull() || pmi.object->GetPresentation().IsNull() ? "" : name->ToCString();
}

// A callout that draws two objects is linked to each, in its one draughting model, and so breaks the uniqueness of
// usages on purpose: each object finds its presentation through its own link.
TEST(InteropPMILinks, EachObjectOfACalloutFindsItsPresentation) {
    host::Model model;
    host::Callout& callout = AddDatumPlate(model).Add(u"Frame", host::Callout());
    callout.AddPlane();
    callout.AddElement(host::Curve({host::PolyLineData({{0, 0, 0}, {5, 0, 0}})}));
    host::AddPMI(callout, pmi::DimensionalSize("size", "hole", pmi::Measure(8, kMillimetre)));
    host::AddPMI(callout, pmi::CylindricityTolerance("round", "hole", pmi::Measure(0.01, kMillimetre)));
    const support::Exported out = support::Export(model, support::Ap242WithPMI());
    const Instance drawn = out.file.Named("DRAUGHTING_CALLOUT", "Frame");
    EXPECT_EQ(out.file.Users(drawn, "DRAUGHTING_MODEL_ITEM_ASSOCIATION").size(), 2U);

    const SemanticPMI read = ReadSemanticPMI(out.path);
    ASSERT_EQ(read.dimensions.size(), 1U);
    EXPECT_EQ(CalloutName(read.dimensions.front()), "Frame");
    EXPECT_EQ(CalloutName(OfType(read.tolerances, XCAFDimTolObjects_GeomToleranceType_Cylindricity)), "Frame");
}

// An assembly's aspect of a part's face, reached through the instances that place the part, comes to the face that
// the part's own aspect identifies: one usage identifies it, and the assembly's aspect relates to the part's.
TEST(InteropPMILinks, AnAssemblysAspectOfAPartsFaceFindsItThroughThePartsAspect) {
    constexpr Position kTopFace{4, 2.5, 10};
    for (const bool partHasDatumFeature : {false, true}) {
        host::Model model;
        host::Part& block = model.AddPart(u"Block");
        host::Body& body = block.Add(host::Box({0, 0, 0}, {8, 5, 10}));
        if (partHasDatumFeature) {
            host::AddPMI(block, pmi::DatumFeature("top", {host::Target(body, "top")}));
            host::AddPMI(block, pmi::Datum("A", "A", "top"));
        } else {
            host::AddPMI(block, pmi::ShapeAspect("top", {host::Target(body, "top")}));
        }
        host::AddPMI(block, pmi::FlatnessTolerance("flat", "top", pmi::Measure(0.05, kMillimetre)));
        host::Assembly& sub = model.AddAssembly(u"Sub");
        host::Assembly& root = model.AddAssembly(u"Root");
        const corvane::UTF8String inner = sub.Place(block).id;
        const corvane::UTF8String outer = root.Place(sub).id;
        host::AddPMI(root, pmi::ShapeAspect("placed top", {host::Target(body, "top", {outer, inner})}));
        host::AddPMI(root, pmi::StraightnessTolerance("straight", "placed top", pmi::Measure(0.1, kMillimetre)));
        const support::Exported out = support::Export(model, support::Ap242WithPMI());
        const Instance usage = out.file.One("GEOMETRIC_ITEM_SPECIFIC_USAGE");
        EXPECT_EQ(out.file.OneUser(usage[2], "ID_ATTRIBUTE")[0].Text(), "top");
        const Instance placed = out.file.Named("ID_ATTRIBUTE", "placed top")[1];
        EXPECT_EQ(out.file.OneUser(placed, "SHAPE_ASPECT_RELATIONSHIP")[3], usage[2]);

        const std::vector<Tolerance> tolerances = ReadSemanticPMI(out.path).tolerances;
        ASSERT_EQ(tolerances.size(), 2U) << partHasDatumFeature;
        EXPECT_THAT(OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Flatness).shapes, IsTheFaceAround(kTopFace));
        EXPECT_THAT(OfType(tolerances, XCAFDimTolObjects_GeomToleranceType_Straightness).shapes,
                    IsTheFaceAround(kTopFace))
            << partHasDatumFeature;
    }
}

}  // namespace
}  // namespace interop
