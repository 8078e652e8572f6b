/*
 * Builds host objects for tests from the plain fields of a `Call`: bodies, curves, PMI, property
 * values, meshes, styles and cameras. In each builder `kind` picks a variant or holds packed
 * enumerators, reduced by a remainder or a mask, and the numbers fill in the geometry at fixed
 * positions. What a field means depends on the builder: `path` names holes in `MakeBody` but a
 * target in `AddPMIObject`. For bodies and curves a getter name is stored in the pieces as a view,
 * so it should come from `Getter`, whose table has static storage.
 */
#include "tests/support/stream_objects.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "corvane/pmi_datums.h"
#include "corvane/pmi_dimensions.h"
#include "corvane/pmi_notes.h"
#include "corvane/pmi_tolerances.h"
#include "host/pmi.h"
#include "host/shapes.h"
#include "host/surfaces.h"

namespace support::script {

using corvane::IdSet;
using corvane::Position;
using corvane::UTF16String;
using corvane::UTF8String;
using corvane::Vector;
namespace pmi = corvane::PMI3DAExtensionData;

// Maps each byte to one UTF-16 unit without decoding UTF-8, so the bytes C3 A9 become two units.
// The byte 0xFF stands for the lone surrogate 0xD800, which gives a byte string a way to express
// ill-formed UTF-16.
UTF16String Wide(const std::string& text) {
    std::u16string wide;
    for (const char byte : text) {
        // Without this cast a byte from 0x80 up would be sign-extended where `char` is signed:
        // 0xE9 would become 0xFFE9.
        const auto unit = static_cast<unsigned char>(byte);
        wide.push_back(unit == 0xFF ? u'\xD800' : static_cast<char16_t>(unit));
    }
    return wide;
}

IdSet Ids(const std::vector<std::string>& ids) {
    IdSet set;
    for (const std::string& id : ids) set.Add(id);
    return set;
}

std::optional<corvane::UnitTypeEnum> Unit(std::uint32_t code) {
    // The enumeration has no fixed type: 63 is the largest value that it can hold.
    if (code == 0) return std::nullopt;
    // Codes start at 1 and wrap after 64: 1 gives the enumerator value 0, 64 gives 63, and 65
    // gives 0 again.
    return static_cast<corvane::UnitTypeEnum>((code - 1) & 63U);
}

corvane::Matrix3d Rows(const Numbers& nums) {
    // Up to three numbers are a translation. From the fourth on the same first three become the
    // first vector of the matrix, the translation moves to positions 9 to 11, and position 12 is
    // the last argument of `Transf`.
    if (nums.Size() <= 3) return corvane::Matrix3d::Translation(nums.VectorAt(0, {0, 0, 0}));
    const corvane::Matrix affine(nums.VectorAt(0, {1, 0, 0}), nums.VectorAt(3, {0, 1, 0}), nums.VectorAt(6, {0, 0, 1}));
    return corvane::Matrix3d(corvane::Transf(affine, nums.VectorAt(9, {0, 0, 0}), nums.At(12, 1)));
}

namespace {

/// Sets the failing getter of a piece, and of the pieces below it.
struct Saboteur {
    std::string_view getter;

    template <class Piece>
    void Spoil(const Piece* piece) const {
        // The topology hands out its pieces as pointers to const, hence the cast. The null test
        // here covers coedges and wire edges, which the walk below passes on untested.
        if (piece != nullptr) const_cast<Piece*>(piece)->failingGetter = getter;
    }

    // Walks from lumps down to coedges and then over the wire edges. Null entries are expected at
    // each level, because `Punch` runs first. The walk does not go on to surfaces or curves; those
    // built here with a getter receive it through `Failing`.
    void Spoil(host::Topology& topology) const {
        topology.failingGetter = getter;
        for (const host::LumpData* lump : topology.lumps) {
            if (lump == nullptr) continue;
            Spoil(lump);
            for (const host::ShellData* shell : lump->shells) {
                if (shell == nullptr) continue;
                Spoil(shell);
                for (const host::FaceData* face : shell->faces) {
                    if (face == nullptr) continue;
                    Spoil(face);
                    for (const host::LoopData* loop : face->loops) {
                        if (loop == nullptr) continue;
                        Spoil(loop);
                        for (const host::CoedgeData* coedge : loop->coedges) Spoil(coedge);
                    }
                }
            }
        }
        for (const host::EdgeData* edge : topology.wireEdges) Spoil(edge);
    }
};

template <class Data>
Data Failing(Data data, std::string_view getter) {
    data.failingGetter = getter;
    return data;
}

// Shares its numbers with `Facet`, which uses positions 0 to 8 for the corners. The surface
// therefore starts at 9 with a point, then takes 12 as radius and 13 onwards for what the kind
// needs besides. Adding a number to one function shifts the meaning of those in the other.
host::AnySurface MakeSurface(std::uint32_t kind, const Numbers& nums, std::string_view getter) {
    const Position center = nums.PositionAt(9, {0, 0, 0});
    const double radius = nums.At(12, 5);
    switch (kind % 6) {
        case 0: return Failing(host::PlaneData(center, nums.VectorAt(13, {0, 0, 1}), {1, 0, 0}), getter);
        case 1: return Failing(host::SphereData(center, radius), getter);
        case 2: return Failing(host::ConeData(center, radius, nums.At(13, 0.3)), getter);
        case 3: return Failing(host::TorusData(center, radius, nums.At(13, 1)), getter);
        case 4:
            // A patch of degree 1 both ways with two by two control points, the last of them
            // `center`. Position 13 replaces the third u knot: 1 gives 0, 0, 1, 1, while 2 gives
            // 0, 0, 2, 1, which is no longer ascending.
            return Failing(host::NurbsSurfaceData({1, {0, 0, nums.At(13, 1), 1}}, {1, {0, 0, 1, 1}},
                                                  {{{0, 0, 0}, {0, 10, 0}}, {{10, 0, 0}, center}}),
                           getter);
        default:
            // The profile line carries the getter as well as the surface, so a name such as
            // `StartPoint` can take effect in the nested curve.
            return Failing(
                host::RevolvedSurfaceData(Failing(host::StraightData::Between({radius, 0, 0}, center), getter),
                                          {0, 0, 0}, nums.VectorAt(13, {0, 0, 1})),
                getter);
    }
}

/// One face on a surface of the given kind, bounded by three straight edges.
host::Body Facet(std::uint32_t surfaceKind, const Numbers& nums, std::string_view getter) {
    // The corners and the surface come from separate numbers and are not fitted to each other, so
    // the edges need not lie on the surface.
    host::Body body;
    body.type = corvane::BodyTypeEnum::kSurface;
    host::Topology& topology = *body.topology;
    const host::VertexData* a = topology.MakeVertex(nums.PositionAt(0, {0, 0, 0}), "a");
    const host::VertexData* b = topology.MakeVertex(nums.PositionAt(3, {10, 0, 0}), "b");
    const host::VertexData* c = topology.MakeVertex(nums.PositionAt(6, {0, 10, 0}), "c");
    const auto line = [&](const host::VertexData* from, const host::VertexData* to, const char* id) {
        return topology.MakeEdge(from, to, Failing(host::StraightData::Between(from->position, to->position), getter),
                                 id);
    };
    // The edges run a to b, b to c and c to a, so the loop closes head to tail with each coedge
    // forward.
    host::LoopData* loop = topology.MakeLoop(
        {host::Forward(line(a, b, "ab")), host::Forward(line(b, c, "bc")), host::Forward(line(c, a, "ca"))});
    host::FaceData* face = topology.MakeFace(MakeSurface(surfaceKind, nums, getter), {loop}, "face");
    topology.AddLump({topology.MakeShell({face}, corvane::ShellClosureEnum::kOpen)});
    return body;
}

}  // namespace

// Builds one curve, or a null one for the last of the nine kinds. Kinds 5 and 6 call this function
// again, but only with kinds 3 and 1, which build their curve directly, so the recursion ends
// after one step.
host::AnyCurve MakeCurveData(std::uint32_t kind, const Numbers& nums, const std::vector<std::uint32_t>& ints,
                             std::string_view getter) {
    switch (kind % 9) {
        case 0: {
            std::vector<Position> corners = nums.Positions();
            // A polyline without any given point becomes a segment of length 1 along x.
            if (corners.empty()) corners = {{0, 0, 0}, {1, 0, 0}};
            return Failing(host::PolyLineData(std::move(corners)), getter);
        }
        case 1: {
            host::StraightData line(nums.PositionAt(0), nums.VectorAt(3, {1, 0, 0}));
            // The range is set only if a seventh number is given; otherwise the line keeps the one
            // its constructor gave it.
            if (nums.Size() > 6) line.range = corvane::Interval{nums.At(6, 0), nums.At(7, 1)};
            return Failing(line, getter);
        }
        case 2: return Failing(host::RayData(nums.PositionAt(0), nums.VectorAt(3, {1, 0, 0})), getter);
        case 3:
            return Failing(
                host::EllipseData(nums.PositionAt(0), nums.VectorAt(3, {0, 0, 1}), nums.VectorAt(6, {5, 0, 0}),
                                  nums.At(9, 1), {nums.At(10, 0), nums.At(11, 6.283185307179586)}),
                getter);
        case 4: {
            // The first integer gives a degree from 0 to 7, the second a count from 0 to 15. The
            // points use the first three times `count` numbers and the knots take what is left.
            // With integers 2 and 3 and fifteen numbers, the degree is 2, numbers 0 to 8 make
            // three points and the last six are knots. Nothing makes the three agree with each
            // other.
            const int degree = ints.empty() ? 1 : static_cast<int>(ints[0] % 8);
            const std::size_t count = ints.size() > 1 ? ints[1] % 16 : 2;
            std::vector<Position> points;
            for (std::size_t i = 0; i < count; ++i) points.push_back(nums.PositionAt(3 * i, {double(i), 0, 0}));
            std::vector<double> knots;
            for (std::size_t i = 3 * count; i < nums.Size(); ++i) knots.push_back(nums.At(i, 0));
            // Fits the defaults above: degree 1 with two points needs 2 + 1 + 1 = 4 knots.
            if (knots.empty()) knots = {0, 0, 1, 1};
            return Failing(host::NurbsCurveData(degree, points, knots), getter);
        }
        case 5:
            // Three segments: a plain polyline, a curve of kind 3 whose segment sets the third
            // field to true, and a segment with no curve at all.
            return Failing(host::CompositeCurveData({{Failing(host::PolyLineData({{0, 0, 0}, {5, 0, 0}}), getter)},
                                                     {MakeCurveData(3, nums, ints, getter), {}, true},
                                                     {nullptr}}),
                           getter);
        case 6: return Failing(host::IntCurveData::Along(MakeCurveData(1, nums, ints, getter)), getter);
        case 7: return Failing(host::IntCurveData(), getter);
        default: return nullptr;
    }
}

namespace {

/// Replaces the first piece of each named kind by null: a source that fails to give it.
void Punch(host::Topology& topology, const std::vector<std::string>& holes) {
    for (const std::string& hole : holes) {
        // Adds a null edge instead of replacing one, and does so before the test for lumps, so it
        // works on a body that has none.
        if (hole == "wire") topology.AddWireEdge(nullptr);
        if (topology.lumps.empty() || topology.lumps[0] == nullptr) continue;
        host::LumpData& lump = *topology.lumps[0];
        if (hole == "lump") topology.lumps[0] = nullptr;
        // The test for the name comes first in this and the similar lines below, so the walk ends
        // as soon as its hole is made.
        if (hole == "lump" || lump.shells.empty() || lump.shells[0] == nullptr) continue;
        host::ShellData& shell = *lump.shells[0];
        if (hole == "shell") lump.shells[0] = nullptr;
        if (hole == "shell" || shell.faces.empty() || shell.faces[0] == nullptr) continue;
        host::FaceData& face = *shell.faces[0];
        if (hole == "face") shell.faces[0] = nullptr;
        if (hole == "surface") face.surface = nullptr;
        if (hole == "face" || face.loops.empty() || face.loops[0] == nullptr) continue;
        host::LoopData& loop = *face.loops[0];
        if (hole == "loop") face.loops[0] = nullptr;
        if (hole == "loop" || loop.coedges.empty() || loop.coedges[0] == nullptr) continue;
        host::CoedgeData& coedge = *loop.coedges[0];
        if (hole == "coedge") loop.coedges[0] = nullptr;
        if (hole == "coedge" || coedge.edge == nullptr) continue;
        // Coedges point to const edges, hence the cast. `curve` and `vertex` change the edge
        // itself, so other coedges that use the same edge see the hole too, while `edge` clears
        // only this coedge's pointer.
        auto& edge = const_cast<host::EdgeData&>(*coedge.edge);
        if (hole == "edge") coedge.edge = nullptr;
        if (hole == "curve") edge.curve = nullptr;
        if (hole == "vertex") edge.start = nullptr;
    }
}

}  // namespace

// Builds the body first, then overrides its types, punches the holes, sets the failing getter and
// adds styles and ids. Punching comes before the getter, so the pieces cut off are not visited.
host::Body MakeBody(const Call& call, std::string_view getter) {
    const Numbers nums(call.nums);
    host::Body body;
    switch (call.kind % 12) {
        case 0: body = host::Box(nums.PositionAt(0), nums.PositionAt(3, {10, 10, 10})); break;
        case 1:
            body = host::Plate(nums.PositionAt(0), nums.PositionAt(3, {40, 20, 5}),
                               {{nums.At(6, 10), nums.At(7, 10), nums.At(8, 4)}, {nums.At(9, 30), 10, 4}});
            break;
        case 2: body = host::Cylinder(nums.PositionAt(0), nums.At(3, 8), nums.At(4, 20)); break;
        // A body without topology. The test for `body.topology` further down is there for this
        // case.
        case 3: body.topology = nullptr; break;
        case 4: break;
        case 5: {
            body = host::Box({0, 0, 0}, {9, 9, 9});
            host::Topology& topology = *body.topology;
            // Adds a second shell to the box's own lump, by default from 3 to 6 and so inside the
            // box from 0 to 9. The cylinder after it forms a separate lump.
            topology.lumps[0]->shells.push_back(
                host::BoxShell(topology, nums.PositionAt(0, {3, 3, 3}), nums.PositionAt(3, {6, 6, 6}), "void-"));
            topology.AddLump({host::CylinderShell(topology, {20, 0, 0}, nums.At(6, 4), 9, "pin-")});
            break;
        }
        case 6: {
            body.type = corvane::BodyTypeEnum::kWire;
            host::Topology& topology = *body.topology;
            const host::VertexData* a = topology.MakeVertex(nums.PositionAt(0), "a");
            const host::VertexData* b = topology.MakeVertex(nums.PositionAt(3, {5, 0, 0}), "b");
            // The first integer serves twice: it picks the curve kind and, for kind 4, the degree.
            // With 13 the kind is 13 % 9 = 4 and the degree 13 % 8 = 5. The numbers are shared as
            // well, so the curve need not run through both vertices.
            topology.AddWireEdge(topology.MakeEdge(
                a, b, MakeCurveData(call.ints.empty() ? 1 : call.ints[0], nums, call.ints, getter), "wire"));
            break;
        }
        // Remainders 7 to 11 end up here. As 12 is a multiple of 6, they select surface kinds 1 to
        // 5: for kind 20, 20 - 6 = 14 and 14 % 6 = 2, a cone.
        default: body = Facet(call.kind - 6, nums, getter);
    }
    // Any bit in the low byte replaces both types, even if only one is meant. Bits 0 to 2 hold the
    // type and bits 3 to 5 the secondary type: 0x0A gives 2 and 1, and 0x40 sets both to 0.
    if (call.flags & 0xFFU) {
        body.type = static_cast<corvane::BodyTypeEnum>(call.flags & 7U);
        body.secondaryType = static_cast<corvane::SecondaryBodyTypeEnum>((call.flags >> 3U) & 7U);
    }
    if (body.topology) {
        Punch(*body.topology, call.path);
        if (!getter.empty()) Saboteur{getter}.Spoil(*body.topology);
    }
    if (call.flags & 0x100U) body.subEntityStyles.SetStyles("top", Ids(call.ids));
    if (call.flags & 0x200U) body.subEntityPersistentIds.SetPersistentIds("top", {{1, 2}, {}});
    return body;
}

std::span<const std::string_view> Getters() {
    // The array is static, so the span and the views in it stay valid after the return. Its size
    // must follow the list: with fewer names than 56, empty ones would fill the end.
    static constexpr std::array<std::string_view, 56> kGetters = {"Axis",         "AxisDirection",
                                                                  "AxisOrigin",   "Center",
                                                                  "CoedgeAt",     "ControlPointAt",
                                                                  "CountCoedges", "CountControlPoints",
                                                                  "CountCurves",  "CountFaces",
                                                                  "CountKnots",   "CountLoops",
                                                                  "CountLumps",   "CountPoints",
                                                                  "CountShells",  "CountUControlPoints",
                                                                  "CountUKnots",  "CountVControlPoints",
                                                                  "CountVKnots",  "CountWireEdges",
                                                                  "Curve",        "CurveAt",
                                                                  "DataId",       "Degree",
                                                                  "Direction",    "Edge",
                                                                  "EndPoint_ex",  "EndVertex",
                                                                  "Evaluate_ex",  "FaceAt",
                                                                  "HalfAngle",    "IsClosed",
                                                                  "IsPeriodic",   "IsRational",
                                                                  "KnotAt",       "LoopAt",
                                                                  "LumpAt",       "MajorAxis",
                                                                  "MajorRadius",  "MinorRadius",
                                                                  "Normal",       "Origin",
                                                                  "ParamRange",   "PointAt",
                                                                  "Position",     "Profile",
                                                                  "Radius",       "RadiusRatio",
                                                                  "RefDirection", "RefVector",
                                                                  "RootPoint",    "ShellAt",
                                                                  "StartPoint",   "StartPoint_ex",
                                                                  "StartVertex",  "Surface"};
    return kGetters;
}

/// The getters that a call may make fail, by name, with storage that outlives every object.
std::string_view Getter(const std::string& name) {
    for (const std::string_view getter : Getters()) {
        // Returns the table's view, not one of `name`, whose characters may be gone before the
        // objects are.
        if (getter == name) return getter;
    }
    // An unknown name gives an empty view, for which `MakeBody` skips the walk that sets the
    // getter.
    return {};
}

// The low four bits of `kind` pick the object and the bits above them are a code for `Unit`. For
// 0x23 that is object 3, a flatness tolerance, with unit code 2, so enumerator value 1. Below 16
// the code is 0 and the unit `kNone`. Missing ids become empty strings.
void AddPMIObject(host::ObjectFields& holder, const Call& call) {
    const std::string first = call.ids.empty() ? "" : call.ids[0];
    const std::string second = call.ids.size() > 1 ? call.ids[1] : "";
    const pmi::Measure measure(Numbers(call.nums).At(0, 1),
                               Unit(call.kind >> 4U).value_or(corvane::UnitTypeEnum::kNone));
    // A single target: the whole `path` is its id set and `ref` the entity within it.
    const std::vector<pmi::PathWithSubEntId> targets = {{Ids(call.path), call.ref}};
    switch (call.kind % 16) {
        case 0: host::AddPMI(holder, pmi::DatumFeature(call.id, targets)); break;
        case 1: host::AddPMI(holder, pmi::ShapeAspect(call.id, targets)); break;
        case 2: host::AddPMI(holder, pmi::Datum(call.id, call.ref, first)); break;
        case 3: host::AddPMI(holder, pmi::FlatnessTolerance(call.id, first, measure)); break;
        case 4: host::AddPMI(holder, pmi::DimensionalSize(call.id, first, measure)); break;
        case 5: {
            IdSet datums = Ids(call.ids);
            host::AddPMI(holder, pmi::PositionTolerance(call.id, first, measure, datums));
            break;
        }
        case 6: host::AddPMI(holder, pmi::DimensionalLocation(call.id, first, second, measure)); break;
        case 7: host::AddPMI(holder, pmi::SimpleNote(call.id, first, Wide(call.ref))); break;
        // Sets a target on the holder; no PMI object is added.
        case 8: host::Target(holder, call.ref); break;
        default: host::AddPMI(holder, pmi::GeneralNote(call.id, Ids(call.ids))); break;
    }
}

// Besides plain values, the kinds include the sparse forms: 4 is a property set without members
// and 6 a single property without a value.
corvane::OwnedValue MakeValue(const Call& call) {
    const double number = Numbers(call.nums).At(0, 1);
    switch (call.kind % 8) {
        case 0: return corvane::ValueDouble(number);
        case 1: return corvane::ValueWString(Wide(call.ref));
        case 2: return corvane::PropertySingle(Wide(call.ref), corvane::ValueDouble(number));
        case 3: {
            std::vector<UTF8String> members(call.ids.begin(), call.ids.end());
            return corvane::PropertySet(Wide(call.ref), members);
        }
        case 4: return corvane::PropertySet(Wide(call.ref));
        case 5:
            return corvane::PropertySingle(Wide(call.ref),
                                           corvane::MeasureWithUnit(corvane::ValueDouble(number), call.ref));
        case 6: return corvane::PropertySingle(Wide(call.ref));
        default:
            return corvane::PropertySingle(
                Wide(call.ref), corvane::ValueSet::Of(corvane::ValueInt(static_cast<std::int32_t>(call.flags)),
                                                      corvane::Measure(), corvane::ValueBoolean(true)));
    }
}

host::Mesh MakeMesh(const Call& call) {
    host::Mesh mesh;
    mesh.vertices = Numbers(call.nums).Positions();
    // Reads the integers as polygons, each a corner count followed by that many indices. For 3, 0,
    // 1, 2, 4, 0, 1 the first polygon is 0, 1, 2; the next asks for four corners but only 7 - 4 -
    // 1 = 2 integers remain, so it is 0, 1. A count of 0 still moves on by one, so the loop ends.
    for (std::size_t i = 0; i < call.ints.size();) {
        const std::size_t corners = std::min<std::size_t>(call.ints[i] % 8, call.ints.size() - i - 1);
        const auto first = call.ints.begin() + static_cast<std::ptrdiff_t>(i + 1);
        mesh.AddPolygon({first, first + static_cast<std::ptrdiff_t>(corners)});
        i += corners + 1;
    }
    // Has to follow the loop above, because it counts the finished polygons. One segment holds
    // them all and a second one is empty.
    if (call.flags & 1U) {
        corvane::PolygonIndexSet all;
        for (std::uint32_t i = 0; i < mesh.CountPolygons(); ++i) all.Add(i);
        mesh.segments.push_back(all);
        mesh.segments.push_back({});
    }
    // One normal, however many vertices there are.
    if (call.flags & 2U) mesh.normals = {{0, 0, 1}};
    return mesh;
}

// Each flag bit sets one property, and a clear bit leaves the default of `Style`. Positions of
// numbers do not depend on the flags: opacity is number 3 even if no color is set. `kind` packs
// the enumerators, so 0x215 holds marker 5, line font 1 and target 2.
host::Style MakeStyle(const Call& call) {
    const Numbers nums(call.nums);
    host::Style style;
    const std::uint32_t set = call.flags;
    if (set & 1U) style.color = corvane::Color(nums.At(0, 0.5), nums.At(1, 0.5), nums.At(2, 0.5));
    if (set & 2U) style.opacity = nums.At(3, 1);
    if (set & 4U) style.marker = static_cast<corvane::MarkerEnum>(call.kind & 15U);
    if (set & 8U) style.markerSize = nums.At(4, 1);
    if (set & 16U) style.lineFont = static_cast<corvane::LineFontEnum>((call.kind >> 4U) & 15U);
    if (set & 32U) style.lineWidth = nums.At(5, 1);
    if (set & 64U) style.target = static_cast<corvane::StyleTargetEnum>((call.kind >> 8U) & 3U);
    return style;
}

// Starts from a default camera and passes its own vectors as fallbacks. Bits 0 and 1 of `kind` are
// the projection and bit 2 removes the unit.
host::Camera MakeCamera(const Call& call) {
    const Numbers nums(call.nums);
    host::Camera camera;
    camera.projection = static_cast<corvane::ProjectionKindEnum>(call.kind & 3U);
    if (call.kind & 4U) camera.unit.reset();
    camera.position = nums.PositionAt(0, camera.position);
    camera.direction = nums.VectorAt(3, camera.direction);
    camera.up = nums.VectorAt(6, camera.up);
    // These three are touched only if their number is given: ten numbers set the view plane
    // distance and leave the other two at their defaults.
    if (nums.Size() > 9) camera.viewPlaneDistance = nums.At(9, 0);
    if (nums.Size() > 10) camera.aspectRatio = nums.At(10, 0);
    if (nums.Size() > 11) camera.viewHeight = nums.At(11, 0);
    return camera;
}

}  // namespace support::script
