/*
 * Exports assemblies and reads them back with Open CASCADE to see that placements, units and
 * instance names survive. The tests build a model or run the clamp example, then compare the
 * measured solids with values worked out by hand. Boxes with three different sides and off-centre
 * placements make a wrong axis, order or unit show in the centre of mass.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <numbers>
#include <utility>

#include "host/shapes.h"
#include "tests/interop/clamp_files.h"
#include "tests/interop/matchers.h"
#include "tests/interop/occ_reader.h"
#include "tests/support/export.h"

namespace interop {
namespace {

using corvane::Matrix3d;
using corvane::UnitTypeEnum;

/// A block of 1 x 2 x 4 inches, turned about z and moved along x in an assembly of the given unit, which is turned
/// about x and moved in one of millimetres.
host::Model NestedBlock(UnitTypeEnum innerUnit, double offset) {
    constexpr double kQuarterTurn = std::numbers::pi / 2;
    host::Model model;
    host::Part& block = model.AddPart(u"Block");
    block.SetUnit(UnitTypeEnum::kInch);
    block.Add(host::Box({0, 0, 0}, {1, 2, 4})).SetUnit(UnitTypeEnum::kInch);

    host::Assembly& inner = model.AddAssembly(u"Inner");
    inner.SetUnit(innerUnit);
    // The rotation is applied first and the translation after it. The offset counts in innerUnit,
    // which is why the instance is given that unit too.
    inner.Place(block, Matrix3d::Translation({offset, 0, 0}) * Matrix3d::Rotation({0, 0, 1}, kQuarterTurn))
        .SetUnit(innerUnit);
    model.AddAssembly(u"Outer").Place(inner,
                                      Matrix3d::Translation({1, 2, 3}) * Matrix3d::Rotation({1, 0, 0}, kQuarterTurn));
    return model;
}

TEST(InteropAssembly, PlacesAnInchPartThroughTwoRotations) {
    // 101.6 mm and 4 inches are the same distance, so both rows must give the same solid.
    for (const auto& [unit, offset] : {std::pair(UnitTypeEnum::kMillimetre, 101.6), {UnitTypeEnum::kInch, 4.0}}) {
        SCOPED_TRACE(offset);
        const Measures found = Measure(ReadShapeAsOriented(support::Export(NestedBlock(unit, offset)).path));
        EXPECT_EQ(found.solids, 1);
        EXPECT_TRUE(found.valid);
        EXPECT_NEAR(found.volume, 25.4 * 50.8 * 101.6, 1e-3);
        // (12.7, 25.4, 50.8) in the part, and (76.2, 12.7, 50.8) in the inner assembly.
        EXPECT_THAT(found.centerOfMass, IsAt({77.2, -48.8, 15.7}));
    }
}

TEST(InteropAssembly, PlacesAnInstanceThatTheFileListsItself) {
    host::Model model;
    host::Part& block = model.AddPart(u"Block");
    block.Add(host::Box({0, 0, 0}, {1, 2, 4}));
    model.File().Place(block, Matrix3d::Translation({10, 20, 30}));
    for (const support::Protocol protocol : support::kProtocols) {
        const Measures found = Measure(ReadShapeAsOriented(support::Export(model, support::Options(protocol)).path));
        EXPECT_EQ(found.solids, 1);
        EXPECT_TRUE(found.valid);
        EXPECT_NEAR(found.volume, 8, 1e-9);
        // The box is centred at (0.5, 1, 2) before the move.
        EXPECT_THAT(found.centerOfMass, IsAt({10.5, 21, 32}));
    }
}

// The matcher compares order as well, so names that repeat may be neither merged, numbered nor
// sorted.
TEST(InteropAssembly, KeepsTheNamesOfInstancesThatShareOne) {
    host::Model model;
    host::Part& pin = model.AddPart(u"Pin");
    pin.Add(host::Box({0, 0, 0}, {1, 1, 1}));
    host::Assembly& clamp = model.AddAssembly(u"Clamp");
    for (const char16_t* name : {u"Pin", u"Pin", u"Nut", u"Pin"}) clamp.Place(pin).name = name;
    for (const support::Protocol protocol : support::kProtocols) {
        EXPECT_THAT(ReadInstanceNames(support::Export(model, support::Options(protocol)).path),
                    testing::ElementsAre("Pin", "Pin", "Nut", "Pin"));
    }
}

TEST(InteropAssembly, TheClampIsThreeValidSolidsUnderEachProtocol) {
    const std::filesystem::path folder = WriteClampFiles();
    for (const char* name : {"clamp-ap203.stp", "clamp-ap214.stp", "clamp-ap242.stp"}) {
        SCOPED_TRACE(name);
        const Measures found = Measure(ReadShapeAsOriented(folder / name));
        EXPECT_EQ(found.solids, 3);
        EXPECT_TRUE(found.valid);
        // The plate has 40000 - 320 pi and the two pins 960 pi, together 40000 + 640 pi.
        EXPECT_NEAR(found.volume, 42010.619, 1e-3);
        // The volume of both pins for each millimetre of their height, at a radius of 4.
        constexpr double kPinsPerMillimetre = 2 * 16 * std::numbers::pi;
        // The pins fill their holes, so the plate counts as a full block centred at z = 5. What
        // remains of the pins is 20 long and centred at z = 20.
        EXPECT_THAT(found.centerOfMass, IsAt({40, 25, (40000 * 5 + 20 * kPinsPerMillimetre * 20) / 42010.619}));
    }
}

}  // namespace
}  // namespace interop
