/*
 * Builds boxes, drilled plates and cylinders out of vertices, edges, loops and faces, made through
 * one Topology and linked by raw pointers that nothing here deletes. The rule behind it all is
 * that two faces that meet use the same edge object in opposite directions. BoxBuilder keeps a
 * table of edges for this, while the round shapes spell out their loops. Box, Plate and Cylinder
 * put a finished shell into a new body. The faces point outward only if low is below high and the
 * sizes are positive.
 */
#include "host/shapes.h"

#include <array>
#include <cstddef>

namespace host {
namespace {

constexpr Vector kX{1, 0, 0};
constexpr Vector kY{0, 1, 0};
constexpr Vector kZ{0, 0, 1};

struct BoxSide {
    const char* id;
    Vector normal;
    Vector reference;
    /// Anticlockwise, seen from outside.
    std::array<std::size_t, 4> corners;
};

constexpr std::size_t kCornerCount = 8;
// This and kTop are positions in kBoxSides, and so in the faces of a shell from BoxShell. Drill
// relies on them, so the first two sides must stay in place.
constexpr std::size_t kBottom = 0;
constexpr std::size_t kTop = 1;
// Corner numbers are sums: 1 for high x, 2 for high y, 4 for high z. Corner 5 = 1 + 4 is therefore
// (high.x, low.y, high.z).
constexpr std::array<BoxSide, 6> kBoxSides{{
    {"bottom", -kZ, kX, {0, 2, 3, 1}},
    {"top", kZ, kX, {4, 5, 7, 6}},
    {"front", -kY, kX, {0, 1, 5, 4}},
    {"back", kY, kX, {2, 6, 7, 3}},
    {"left", -kX, kY, {0, 4, 6, 2}},
    {"right", kX, kY, {1, 3, 7, 5}},
}};

// Make each side once with one builder, as the sides share its table of edges. It keeps references
// to the topology and the prefix, so both must outlive it.
class BoxBuilder {
public:
    BoxBuilder(Topology& topology, Position low, Position high, const std::string& prefix)
        : topology(topology), prefix(prefix) {
        for (std::size_t i = 0; i < kCornerCount; ++i) {
            const Position corner{(i & 1U) != 0 ? high.x : low.x, (i & 2U) != 0 ? high.y : low.y,
                                  (i & 4U) != 0 ? high.z : low.z};
            corners[i] = topology.MakeVertex(corner, prefix + "corner" + std::to_string(i));
        }
    }

    FaceData* MakeFace(const BoxSide& side) {
        std::vector<EdgeUse> uses;
        for (std::size_t i = 0; i < side.corners.size(); ++i) {
            // The remainder closes the loop: after the fourth corner comes the first.
            uses.push_back(UseEdge(side.corners[i], side.corners[(i + 1) % side.corners.size()], side.id));
        }
        const PlaneData plane(corners[side.corners[0]]->position, side.normal, side.reference);
        return topology.MakeFace(plane, {topology.MakeLoop(uses)}, prefix + side.id);
    }

private:
    /// The first side to use an edge makes it; the second runs against it and completes its id.
    EdgeUse UseEdge(std::size_t from, std::size_t to, const char* sideId) {
        // Looks for the edge in the other direction. With an empty prefix, the bottom makes 0 to 2
        // as "bottom"; the left side asks for 2 to 0, finds that edge and renames it
        // "bottom-left". A side listed clockwise would miss it and make a second line.
        if (EdgeData* edge = edges[to][from]) {
            edge->id = edge->id.Str() + "-" + sideId;
            return Backward(edge);
        }
        edges[from][to] = topology.MakeLine(corners[from], corners[to], prefix + sideId);
        return Forward(edges[from][to]);
    }

    Topology& topology;
    const std::string& prefix;
    std::array<const VertexData*, kCornerCount> corners{};
    std::array<std::array<EdgeData*, kCornerCount>, kCornerCount> edges{};
};

/// The edges of a cylindrical face. The circles run anticlockwise about z, the seam upwards.
struct Tube {
    const EdgeData* bottom;
    const EdgeData* top;
    const EdgeData* seam;
};

const EdgeData* MakeCircle(Topology& topology, Position center, double radius, const std::string& id) {
    // The circle is a closed edge, so this one vertex, at +x from the centre, is both its start
    // and its end.
    const VertexData* vertex = topology.MakeVertex(center + radius * kX);
    return topology.MakeEdge(vertex, vertex, EllipseData(center, kZ, radius * kX), id);
}

Tube MakeTube(Topology& topology, Position base, double topZ, double radius, const std::string& id) {
    const EdgeData* bottom = MakeCircle(topology, base, radius, id + "-bottom");
    const EdgeData* top = MakeCircle(topology, {base.x, base.y, topZ}, radius, id + "-top");
    // Both circles begin at +x, so the seam is vertical. With base (10, 10, 0), radius 3 and topZ
    // 5 it runs from (13, 10, 0) to (13, 10, 5).
    return {bottom, top, topology.MakeLine(bottom->start, top->start, id + "-seam")};
}

void Drill(Topology& topology, ShellData& box, Position base, double topZ, double radius, const std::string& id) {
    const Tube tube = MakeTube(topology, base, topZ, radius, id);
    // An inner loop runs against the outer one. Seen from below, the circle already runs
    // clockwise, so the bottom uses it forward; the top has to turn it.
    box.faces[kBottom]->loops.push_back(topology.MakeLoop({Forward(tube.bottom)}));
    box.faces[kTop]->loops.push_back(topology.MakeLoop({Backward(tube.top)}));
    // The seam is used up and down, since the wall closes on itself, and each circle runs against
    // its use in the flat face.
    LoopData* loop =
        topology.MakeLoop({Forward(tube.seam), Forward(tube.top), Backward(tube.seam), Backward(tube.bottom)});
    FaceData* wall = topology.MakeFace(ConeData(base, radius), {loop}, id);
    // The material lies outside this cylinder, so the face looks towards the axis, unlike the side
    // in CylinderShell.
    wall->reversed = true;
    // Appended, so that bottom and top keep their places for the next hole.
    box.faces.push_back(wall);
}

}  // namespace

ShellData* BoxShell(Topology& topology, Position low, Position high, const std::string& prefix) {
    BoxBuilder builder(topology, low, high, prefix);
    ShellData* shell = topology.MakeShell({});
    for (const BoxSide& side : kBoxSides) shell->faces.push_back(builder.MakeFace(side));
    return shell;
}

ShellData* PlateShell(Topology& topology, Position low, Position high, const std::vector<Hole>& holes,
                      const std::string& prefix) {
    ShellData* shell = BoxShell(topology, low, high, prefix);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const Hole& hole = holes[i];
        // The hole goes right through, from low.z to high.z. It must lie inside the plate and
        // clear of other holes, since Drill only adds loops and a face and cuts nothing.
        Drill(topology, *shell, {hole.x, hole.y, low.z}, high.z, hole.diameter / 2,
              prefix + "hole" + std::to_string(i));
    }
    return shell;
}

ShellData* CylinderShell(Topology& topology, Position base, double diameter, double height, const std::string& prefix) {
    const Position top = base + height * kZ;
    const Tube tube = MakeTube(topology, base, top.z, diameter / 2, prefix + "side");
    // Runs the other way round from the wall of a hole, as the material is inside here. The caps
    // below take each circle in the opposite sense.
    LoopData* side =
        topology.MakeLoop({Forward(tube.bottom), Forward(tube.seam), Backward(tube.top), Backward(tube.seam)});
    return topology.MakeShell({
        topology.MakeFace(PlaneData(base, -kZ, kX), {topology.MakeLoop({Backward(tube.bottom)})}, prefix + "bottom"),
        topology.MakeFace(PlaneData(top, kZ, kX), {topology.MakeLoop({Forward(tube.top)})}, prefix + "top"),
        topology.MakeFace(ConeData(base, diameter / 2), {side}, prefix + "side"),
    });
}

Body Box(Position low, Position high) {
    return Plate(low, high, {});
}

Body Plate(Position low, Position high, const std::vector<Hole>& holes) {
    Body body;
    body.topology->AddLump({PlateShell(*body.topology, low, high, holes)});
    return body;
}

// `base` is the centre of the bottom disc, not of the whole cylinder, and the axis is always z.
Body Cylinder(Position base, double diameter, double height) {
    Body body;
    body.topology->AddLump({CylinderShell(*body.topology, base, diameter, height)});
    return body;
}

}  // namespace host
