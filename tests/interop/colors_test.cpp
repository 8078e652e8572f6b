/*
 * Exports small models under each protocol in support::kProtocols, reads the files back with
 * ReadColors and checks the surface colours that come out. Shapes are found by centre of mass, not
 * by name or order, so the expected positions follow from the box corners and the placement. Each
 * model is built once and exported anew in each pass of the loop.
 */
#include <gmock/gmock.h>

#include "host/shapes.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

namespace interop {
namespace {

using corvane::Color;
using corvane::Position;

/// The colour of the shape whose centre of mass is at a position.
std::optional<Color> ColorAt(const std::vector<ColoredShape>& shapes, Position center) {
    for (const ColoredShape& colored : shapes) {
        // A face holds no solid, so Measure gives the centre of its surface. The first match wins.
        if (testing::Value(Measure(colored.shape).centerOfMass, IsAt(center))) return colored.color;
    }
    ADD_FAILURE() << "Nothing is at " << center.x << ", " << center.y << ", " << center.z;
    // IsColor doesn't match an empty optional, so the caller's expectation fails too.
    return std::nullopt;
}

TEST(InteropColors, BodiesAndFacesKeepTheirsUnderEachProtocol) {
    constexpr Color kTeal{0.1, 0.5, 0.6};
    constexpr Color kOrange{0.9, 0.4, 0.2};
    constexpr Color kRed{1, 0, 0};

    host::Model model;
    host::Part& part = model.AddPart(u"Blocks");
    host::Body& painted = part.Add(host::Box({0, 0, 0}, {2, 2, 2}));
    painted.styles = {model.AddStyle(kTeal).id};
    painted.subEntityStyles.SetStyles("top", {model.AddStyle(kOrange).id});
    host::Body& twoLumps = part.Add(host::Box({10, 0, 0}, {12, 2, 2}));
    twoLumps.topology->AddLump({host::BoxShell(*twoLumps.topology, {20, 0, 0}, {22, 2, 2}, "second-")});
    twoLumps.styles = {model.AddStyle(kRed).id};
    // The shift takes the first box's centre from (1, 1, 1) to (1, 1, 101), and its top face's to
    // (1, 1, 102).
    model.AddAssembly(u"Shelf").Place(part, corvane::Matrix3d::Translation({0, 0, 100}));

    for (const support::Protocol protocol : support::kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const Colors found = ReadColors(support::Export(model, support::Options(protocol)).path);
        EXPECT_THAT(ColorAt(found.solids, {1, 1, 101}), IsColor(kTeal));
        EXPECT_THAT(ColorAt(found.faces, {1, 1, 102}), IsColor(kOrange));
        // The bottom face has no style of its own and takes the body's.
        EXPECT_THAT(ColorAt(found.faces, {1, 1, 100}), IsColor(kTeal));
        EXPECT_THAT(ColorAt(found.solids, {11, 1, 101}), IsColor(kRed));
        // The second lump reads back as a solid of its own, and the one style on the body must
        // colour both.
        EXPECT_THAT(ColorAt(found.solids, {21, 1, 101}), IsColor(kRed));
    }
}

// An item takes one assignment of styles, and of two colours for its surfaces the last, as readers took two
// assignments side by side.
TEST(InteropColors, ABodyOfTwoSurfaceColoursShowsTheLast) {
    constexpr Color kRed{1, 0, 0};
    constexpr Color kBlue{0, 0, 1};
    host::Model model;
    host::Body& body = model.AddPart(u"Block").Add(host::Box({0, 0, 0}, {2, 2, 2}));
    body.styles = {model.AddStyle(kRed).id, model.AddStyle(kBlue).id};

    for (const support::Protocol protocol : support::kProtocols) {
        SCOPED_TRACE(static_cast<int>(protocol));
        const Colors found = ReadColors(support::Export(model, support::Options(protocol)).path);
        EXPECT_THAT(ColorAt(found.solids, {1, 1, 1}), IsColor(kBlue));
    }
}

}  // namespace
}  // namespace interop
