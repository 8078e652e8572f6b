/*
 * Exports a plate whose tolerances refer to shape aspects rather than directly to faces, reads the
 * file back through Open CASCADE, and checks by face count and centre of mass which faces each
 * tolerance reaches. The id of each object doubles as its semantic name, and by that name the
 * tolerances are told apart after reading.
 */
#include <gmock/gmock.h>

#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/pmi_shape_aspects.h"
#include "corvane/pmi_tolerances.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_pmi_reader.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

// Aspects whose kind the schema's rules refuse for what the host gives are written in a nearer form; the tolerances on
// them still find their faces.

namespace interop {
namespace {

namespace pmi = host::pmi;
using corvane::Position;
using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;

/// The plate is 80 by 50 with a hole of diameter 8 at x = 15, which moves the centre of its faces.
const double kFaceCentreX = (80 * 50 * 40 - 16 * std::numbers::pi * 15) / (80 * 50 - 16 * std::numbers::pi);
// The hole leaves an area of 4000 - 50.27 = 3949.73, so the centre lies at x = (160000 - 753.98) /
// 3949.73 = 40.32. It stays at y = 25 because the hole sits on the plate's middle line.
const Position kTopFace{kFaceCentreX, 25, 10};
const Position kBottomFace{kFaceCentreX, 25, 0};
// The hole's wall has its centre on the axis, halfway between z = 0 and z = 10.
constexpr Position kHole{15, 25, 5};

auto IsAFaceAround(Position center) {
    return testing::ResultOf(
        Measure, AllOf(Field("faces", &Measures::faces, 1), Field("center", &Measures::centerOfMass, IsAt(center))));
}

// The result refers into the vector, which must outlive it.
const Tolerance& Named(const std::vector<Tolerance>& tolerances, const std::string& name) {
    for (const Tolerance& tolerance : tolerances) {
        const auto text = tolerance.object->GetSemanticName();
        // The handle is null for an object without a semantic name, so it is tested before its
        // text is read.
        if (!text.IsNull() && name == text->ToCString()) return tolerance;
    }
    throw std::runtime_error("No tolerance " + name);
}

TEST(InteropPMIForms, TolerancesOnTheNearerFormsOfAspectsFindTheirFaces) {
    host::Model model;
    host::Part& part = model.AddPart(u"Plate");
    host::Body& body = part.Add(u"Body", host::Plate({0, 0, 0}, {80, 50, 10}, {{15, 25, 8}}));
    const pmi::Measure width(0.05, corvane::UnitTypeEnum::kMillimetre);
    const auto add = [&](auto object) {
        object.SetName(object.Id().ToUTF16());
        host::AddPMI(body, std::move(object));
    };
    add(pmi::ShapeAspect("top", {host::Target(body, "top")}));
    add(pmi::ShapeAspect("bottom", {host::Target(body, "bottom")}));
    // No aspect here has the id "missing", so the composite is expected to come down to the top
    // face alone.
    add(pmi::CompositeShapeAspect("composite of one", {"top", "missing"}));
    add(pmi::FlatnessTolerance("flatness", "composite of one", width));
    add(pmi::SymmetricShapeAspect("symmetric", {host::Target(body, "hole0")}));
    add(pmi::CylindricityTolerance("cylindricity", "symmetric", width));
    add(pmi::BetweenShapeAspect("between", {"top", "bottom"}));
    add(pmi::SurfaceProfileTolerance("profile", "between", width));
    const support::Exported out = support::Export(model, support::Ap242WithPMI());
    const std::vector<Tolerance> tolerances = ReadSemanticPMI(out.path).tolerances;

    EXPECT_THAT(Named(tolerances, "flatness").shapes, ElementsAre(IsAFaceAround(kTopFace)));
    EXPECT_THAT(Named(tolerances, "cylindricity").shapes, ElementsAre(IsAFaceAround(kHole)));
    EXPECT_THAT(Named(tolerances, "profile").shapes,
                UnorderedElementsAre(IsAFaceAround(kTopFace), IsAFaceAround(kBottomFace)));
}

}  // namespace
}  // namespace interop
