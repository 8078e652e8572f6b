/*
 * Builds synthetic models for the scaling benchmark, each dominated by one kind of content whose
 * amount is the size passed in. A caller walks the table behind ScalingCases and calls an entry's
 * make, which returns a complete model by value. Several makers spread copies of one small box
 * with Offset or Slot, and three of them fill a part through Boxes and a callback. The makers
 * share no mutable state, so sizes can be built in any order.
 */
#include "bench/cases.h"

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_tolerances.h"
#include "host/callouts.h"
#include "host/curves.h"
#include "host/mesh.h"
#include "host/pmi.h"
#include "host/shapes.h"

namespace bench {
namespace {

namespace pmi = corvane::PMI3DAExtensionData;
using corvane::Matrix3d;
using corvane::Position;
using corvane::UTF16String;

constexpr double kHolePitch = 10;

UTF16String Numbered(const char16_t* name, std::size_t number) {
    const std::string digits = std::to_string(number);
    return std::u16string(name) + std::u16string(digits.begin(), digits.end());
}

/// Where the copies of a shape stand: in rows of a hundred, ten units apart.
corvane::Vector Offset(std::size_t index) {
    constexpr std::size_t kPerRow = 100;
    constexpr double kPitch = 10;
    const std::size_t row = index / kPerRow;
    // Index 250 is in row 2 at column 50, so it stands at {500, 20, 0}.
    return {kPitch * static_cast<double>(index % kPerRow), kPitch * static_cast<double>(row), 0};
}

Matrix3d Slot(std::size_t index) {
    return Matrix3d::Translation(Offset(index));
}

host::Body SmallBox() {
    return host::Box({0, 0, 0}, {4, 3, 2});
}

/// A plate with holes in a square grid, each hole 4 wide and 10 from the next.
host::Body HoledPlate(std::size_t holeCount) {
    // The least number of columns whose square holds every hole: 10 holes take 4 columns and fill
    // two and a half rows. At least one hole is needed, since 0 gives a plate without extent.
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(holeCount))));
    std::vector<host::Hole> holes;
    holes.reserve(holeCount);
    for (std::size_t i = 0; i < holeCount; ++i) {
        const std::size_t row = i / columns;
        holes.push_back({.x = kHolePitch * (static_cast<double>(i % columns) + 0.5),
                         .y = kHolePitch * (static_cast<double>(row) + 0.5),
                         .diameter = 4});
    }
    const double side = kHolePitch * static_cast<double>(columns);
    return host::Plate({0, 0, 0}, {side, side, 5}, holes);
}

/// A part of boxes, one at each slot.
template <class Change>
host::Model Boxes(std::size_t count, Change change) {
    host::Model model(u"Boxes");
    host::Part& part = model.AddPart(u"Boxes");
    const host::Body box = SmallBox();
    for (std::size_t i = 0; i < count; ++i) {
        host::Body& body = part.Add(Numbered(u"Box ", i), box);
        body.transformation = Slot(i);
        change(model, part, body, i);
    }
    return model;
}

// Six faces are the plate's outside and each hole adds its wall, so 100,000 faces need 99,994
// holes. The size must be above 6, because the subtraction is unsigned and would wrap below it.
host::Model OneBodyOfFaces(std::size_t faces) {
    constexpr std::size_t kBoxFaces = 6;
    host::Model model(u"Plate");
    model.AddPart(u"Plate").Add(u"Plate", HoledPlate(faces - kBoxFaces));
    return model;
}

host::Model OneBodyOfLumps(std::size_t lumps) {
    host::Model model(u"Lumps");
    host::Body body = SmallBox();
    host::Topology& topology = *body.topology;
    for (std::size_t i = 1; i < lumps; ++i) {
        const Position low = Position{0, 0, 0} + Offset(i);
        // The lumps share one topology, so each gets a prefix of its own, such as "lump7-", to
        // keep their names apart.
        const std::string prefix = "lump" + std::to_string(i) + "-";
        topology.AddLump({host::BoxShell(topology, low, low + corvane::Vector{4, 3, 2}, prefix)});
    }
    model.AddPart(u"Lumps").Add(u"Lumps", std::move(body));
    return model;
}

host::Model HiddenBodies(std::size_t count) {
    return Boxes(count, [](host::Model&, host::Part&, host::Body& body, std::size_t) { body.visible = false; });
}

// The instances all place the same part, so the geometry stays one box while the overrides grow:
// 100,000 instances bring 100,000 style overrides and 10,000 of visibility.
host::Model InstancesWithOverrides(std::size_t count) {
    host::Model model(u"Overrides");
    const host::Style& red = model.AddStyle({1, 0, 0});
    host::Part& part = model.AddPart(u"Box");
    part.Add(u"Box", SmallBox());
    host::Assembly& top = model.AddAssembly(u"Top");
    for (std::size_t i = 0; i < count; ++i) {
        host::Instance& instance = top.Place(part, Slot(i));
        top.OverrideStyles({instance.id}, {red.id});
        if (i % 10 == 0) top.OverrideVisibility({instance.id}, false);
    }
    return model;
}

// Each sub-assembly holds the shared part once and is itself placed once in the top, so a size of
// 10,000 makes 20,000 placements of a single box.
host::Model SubAssemblies(std::size_t count) {
    host::Model model(u"Subassemblies");
    host::Part& part = model.AddPart(u"Box");
    part.Add(u"Box", SmallBox());
    host::Assembly& top = model.AddAssembly(u"Top");
    for (std::size_t i = 0; i < count; ++i) {
        host::Assembly& sub = model.AddAssembly(Numbered(u"Sub ", i));
        sub.Place(part);
        top.Place(sub, Slot(i));
    }
    return model;
}

host::Model PartsOfOneName(std::size_t count) {
    host::Model model(u"Parts");
    host::Assembly& top = model.AddAssembly(u"Top");
    for (std::size_t i = 0; i < count; ++i) {
        host::Part& part = model.AddPart(u"Part");
        part.Add(u"Box", SmallBox());
        top.Place(part, Slot(i));
    }
    return model;
}

host::Model CloudPoints(std::size_t count) {
    std::mt19937_64 random(1);  // NOLINT(cert-msc32-c, cert-msc51-cpp): each run measures the same model.
    std::uniform_real_distribution<double> coordinate(-500, 500);
    std::vector<Position> points(count);
    // Within braces the three draws run from left to right, so the fixed seed gives a point the
    // same x, y and z in each run.
    for (Position& point : points) point = {coordinate(random), coordinate(random), coordinate(random)};
    host::Model model(u"Cloud");
    model.AddPart(u"Cloud").Add(u"Cloud", host::PointCloud(std::move(points)));
    return model;
}

/// A wavy sheet of rows of 500 squares, each split into two triangles.
host::Model MeshOfTriangles(std::size_t triangles) {
    constexpr std::uint32_t kColumns = 500;
    // A row holds 1,000 triangles, so 2,000,000 make 2,000 rows. A remainder is dropped, so sizes
    // should be multiples of 1,000.
    const auto rows = static_cast<std::uint32_t>(triangles / (2 * kColumns));
    host::Mesh mesh;
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= kColumns; ++column) {
            const double x = column;
            const double y = row;
            mesh.vertices.push_back({x, y, std::sin(x / 7) * std::cos(y / 11)});
        }
    }
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column < kColumns; ++column) {
            // Follows the order in which the vertices were pushed, 501 to a row. The square at row
            // 1, column 2 has the corners 503 and 504, and 1,004 and 1,005 in the next row. Both
            // triangles start at 503, share the diagonal to 1,005 and turn the same way.
            const std::uint32_t corner = row * (kColumns + 1) + column;
            mesh.AddPolygon({corner, corner + 1, corner + kColumns + 2});
            mesh.AddPolygon({corner, corner + kColumns + 2, corner + kColumns + 1});
        }
    }
    host::Model model(u"Mesh");
    model.AddPart(u"Mesh").Add(u"Mesh", std::move(mesh));
    return model;
}

/// A plate with a hole for each callout. Half the callouts give a hole's diameter, the other half its position.
host::Model CalloutsWithPMI(std::size_t count) {
    host::Model model(u"Callouts");
    const host::Style& ink = model.AddStyle({0, 0, 0});
    host::Part& part = model.AddPart(u"Plate");
    host::Body& body = part.Add(u"Plate", HoledPlate(count));
    // The annotations are tied together by name: the datum refers to "bottom face", and the
    // position tolerances below refer to "datum A", so these strings must match exactly.
    host::AddPMI(body, pmi::DatumFeature("bottom face", {host::Target(body, "bottom")}));
    host::AddPMI(part, pmi::Datum("datum A", "A", "bottom face"));
    constexpr auto kMillimetre = corvane::UnitTypeEnum::kMillimetre;
    const pmi::PlusMinusTolerance plusMinus({-0.1, kMillimetre}, {0.1, kMillimetre});
    for (std::size_t i = 0; i < count; ++i) {
        const std::string hole = "hole" + std::to_string(i);
        // Names the hole's aspect, which the size or tolerance of this round then refers to by the
        // same string.
        host::AddPMI(body, pmi::ShapeAspect(hole, {host::Target(body, hole)}));

        host::Callout& callout = part.Add(Numbered(u"Callout ", i), host::Callout());
        const Position centre = Position{0, 0, 10} + Offset(i);
        callout.AddPlane(host::WorkPlane(centre, {0, 0, 1}, {1, 0, 0}));
        callout.AddElement(host::Curve{host::PolyLineData({centre, centre + corvane::Vector{8, 0, 0}})}).styles = {
            ink.id};
        // Even callouts state the diameter as 4 with 0.1 either way, in line with the holes of
        // HoledPlate; odd ones allow the position 0.2 against datum A.
        if (i % 2 == 0) {
            pmi::DimensionalSize size("diameter " + std::to_string(i), hole, {{4, kMillimetre}, plusMinus});
            size.SetDimensionalSizeSubtype(pmi::DimensionalSize::DimensionalSizeSubtypeEnum::kDiameter);
            host::AddPMI(callout, std::move(size));
        } else {
            host::AddPMI(callout, pmi::PositionTolerance("position " + std::to_string(i), hole, {{0.2, kMillimetre}},
                                                         {"datum A"}));
        }
    }
    return model;
}

host::Model Layers(std::size_t count) {
    return Boxes(count, [](host::Model& model, host::Part&, host::Body& body, std::size_t i) {
        model.AddLayer(Numbered(u"Layer ", i), static_cast<std::uint32_t>(i), {body.id});
    });
}

/// Half the bodies are shown in red, the other half in blue.
host::Model ViewOfBodies(std::size_t count) {
    // Set by the callback as each box is added, so it would stay null for a count of 0; the count
    // must be at least 1.
    host::Part* part = nullptr;
    std::vector<corvane::UTF8String> bodies;
    host::Model model = Boxes(count, [&](host::Model&, host::Part& holder, host::Body& body, std::size_t) {
        part = &holder;
        bodies.push_back(body.id);
    });
    const host::Style& red = model.AddStyle({1, 0, 0});
    const host::Style& blue = model.AddStyle({0, 0, 1});
    host::View& view = model.AddView(*part, u"All");
    view.active = true;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        view.overrides.push_back({{bodies[i]}, true, {(i % 2 == 0 ? red : blue).id}});
    }
    return model;
}

// The benchmark makes each case at its size and at a tenth of it, so both must suit the maker: the
// mesh gets 2,000 and 200 full rows. Names also become file names, so they must differ.
constexpr ScalingCase kCases[] = {
    {"one body of faces", 100'000, "faces", OneBodyOfFaces},
    {"one body of lumps", 20'000, "lumps", OneBodyOfLumps},
    {"hidden bodies", 100'000, "bodies", HiddenBodies},
    {"instances with overrides", 100'000, "instances", InstancesWithOverrides},
    {"sub-assemblies", 10'000, "assemblies", SubAssemblies},
    {"parts of one name", 20'000, "parts", PartsOfOneName},
    {"cloud points", 1'000'000, "points", CloudPoints},
    {"mesh", 2'000'000, "triangles", MeshOfTriangles},
    {"callouts with semantic PMI", 10'000, "callouts", CalloutsWithPMI},
    {"layers", 10'000, "layers", Layers},
    {"view of bodies", 20'000, "bodies", ViewOfBodies},
};

}  // namespace

std::span<const ScalingCase> ScalingCases() {
    return kCases;
}

}  // namespace bench
