/*
 * Turns an Open CASCADE shape into a host model with one part, in which each solid, loose shell
 * and loose face becomes a body of its own. For each body a fresh adapter walks from shells
 * through faces and loops down to edges and vertices, and takes the geometry from the curve and
 * surface adapters. Edges and vertices are remembered within a body, so that neighbouring faces
 * meet in the same pieces, while the direction is kept with each use of an edge.
 */
#include "tests/interop/shape_adapter.h"

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass3d.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/body.h"
#include "tests/interop/curve_adapter.h"
#include "tests/interop/surface_adapter.h"

namespace interop {
namespace {

using corvane::ShellClosureEnum;

bool IsReversed(const TopoDS_Shape& shape) {
    return shape.Orientation() == TopAbs_REVERSED;
}

/// An edge that is a point, or that has the face on both sides or on neither, is no part of the face's boundary.
bool IsBoundary(const TopoDS_Edge& edge) {
    return !BRep_Tool::Degenerated(edge) && (edge.Orientation() == TopAbs_FORWARD || IsReversed(edge));
}

// Gives an entry for each occurrence, so a seam edge that a wire holds twice is found twice, each
// time with its own orientation. Whatever lies inside a shape of the kind "outside" is skipped;
// the default skips nothing.
std::vector<TopoDS_Shape> Find(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind,
                               TopAbs_ShapeEnum outside = TopAbs_SHAPE) {
    std::vector<TopoDS_Shape> found;
    for (TopExp_Explorer each(shape, kind, outside); each.More(); each.Next()) found.push_back(each.Current());
    return found;
}

/// The boundary edges of a wire, head to tail. A wire stores them in any order.
std::vector<TopoDS_Edge> OrderedEdges(const TopoDS_Wire& wire, const TopoDS_Face& face) {
    std::vector<TopoDS_Edge> edges;
    for (BRepTools_WireExplorer each(wire, face); each.More(); each.Next()) edges.push_back(each.Current());
    // Find counts the wire's edges of whatever orientation, so this comparison must come before
    // the filter below.
    if (edges.size() != Find(wire, TopAbs_EDGE).size()) {
        // The explorer gives up at a gap in parameter space.
        ShapeFix_Wire fix(wire, face, Precision::Confusion());
        fix.FixReorder();
        edges.clear();
        for (int i = 1; i <= fix.NbEdges(); ++i) edges.push_back(fix.WireData()->Edge(i));
    }
    std::erase_if(edges, [](const TopoDS_Edge& edge) { return !IsBoundary(edge); });
    return edges;
}

/// Fills the topology of one body. Bodies share no piece, also where their shapes do.
class TopologyAdapter {
public:
    explicit TopologyAdapter(host::Topology& topology) : topology(topology) {}

    void AddSolid(const TopoDS_Solid& solid) {
        // The outer shell goes first in the lump, and the shells of voids follow it.
        const TopoDS_Shell outer = BRepClass3d::OuterShell(solid);
        std::vector<host::ShellData*> shells;
        if (!outer.IsNull()) shells.push_back(Shell(outer, ShellClosureEnum::kClosed));
        for (const TopoDS_Shape& shell : Find(solid, TopAbs_SHELL)) {
            // A void's shell faces away from the material and so into the void. Reversed, it faces
            // outwards like the shell of a separate solid. IsSame ignores orientation, so the
            // outer shell is recognised whichever way it is turned.
            if (!shell.IsSame(outer)) shells.push_back(Shell(shell.Reversed(), ShellClosureEnum::kClosed));
        }
        topology.AddLump(std::move(shells));
    }

    /// Takes a shell or a single face.
    void AddSheet(const TopoDS_Shape& sheet) { topology.AddLump({Shell(sheet, ShellClosureEnum::kOpen)}); }

private:
    template <class Piece>
    using Known = NCollection_DataMap<TopoDS_Shape, Piece*, TopTools_ShapeMapHasher>;

    host::ShellData* Shell(const TopoDS_Shape& shell, ShellClosureEnum closure) {
        std::vector<host::FaceData*> faces;
        // The explorer combines the shell's orientation with that of each face, which is how the
        // reversal of a void's shell reaches Face.
        for (const TopoDS_Shape& face : Find(shell, TopAbs_FACE)) faces.push_back(Face(TopoDS::Face(face)));
        return topology.MakeShell(std::move(faces), closure);
    }

    host::FaceData* Face(const TopoDS_Face& face) {
        // Wires and edges are explored on the forward face, so their orientations are relative to
        // the surface. The face's own reversal enters separately, through the reversed flag and
        // the direction of the loops.
        const TopoDS_Face forward = TopoDS::Face(face.Oriented(TopAbs_FORWARD));
        AdaptedSurface adapted = AdaptSurface(forward);
        host::FaceData* data = topology.MakeFace(std::move(adapted.surface), {});
        // A reversed face on a flipped surface cancels out: the flag is set when exactly one of
        // the two holds.
        data->reversed = IsReversed(face) != adapted.flipped;
        data->firstLoopIsOuter = false;

        const TopoDS_Wire outer = BRepTools::OuterWire(forward);
        for (const TopoDS_Shape& wire : Find(forward, TopAbs_WIRE)) {
            const std::vector<TopoDS_Edge> edges = OrderedEdges(TopoDS::Wire(wire), forward);
            // A wire without boundary edges gives no loop. If it was the outer one,
            // firstLoopIsOuter stays false.
            if (edges.empty()) continue;
            data->loops.push_back(Loop(edges, IsReversed(face)));
            if (!wire.IsSame(outer)) continue;
            // The outer loop was appended just now, so the swap brings it to the front: A, B,
            // outer becomes outer, B, A.
            std::swap(data->loops.front(), data->loops.back());
            data->firstLoopIsOuter = true;
        }
        return data;
    }

    // Going backwards turns both the order and each use: a forward, b forward, c reversed becomes
    // c forward, b reversed, a reversed.
    host::LoopData* Loop(const std::vector<TopoDS_Edge>& edges, bool backwards) {
        std::vector<host::EdgeUse> uses;
        uses.reserve(edges.size());
        for (const TopoDS_Edge& edge : edges) uses.push_back({Edge(edge), IsReversed(edge) != backwards});
        if (backwards) std::reverse(uses.begin(), uses.end());
        return topology.MakeLoop(uses);
    }

    host::EdgeData* Edge(const TopoDS_Edge& edge) {
        // The map's hasher ignores orientation, so an edge that the next face uses in reverse
        // finds the same piece.
        if (host::EdgeData* const* known = knownEdges.Seek(edge)) return *known;
        // This writes a missing curve into the edge itself, which is why AdaptShape works on a
        // copy.
        BRepLib::BuildCurve3d(edge, kApproximationTolerance);
        double first = 0;
        double last = 0;
        const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
        // By default these calls ignore the edge's orientation, so start and end follow the curve
        // and suit each use of the edge.
        const host::VertexData* start = Vertex(TopExp::FirstVertex(edge));
        const host::VertexData* end = Vertex(TopExp::LastVertex(edge));
        return *knownEdges.Bound(edge, topology.MakeEdge(start, end, curve ? AdaptCurve(curve, first, last) : nullptr));
    }

    host::VertexData* Vertex(const TopoDS_Vertex& vertex) {
        // An edge that is unbounded at an end has no vertex there, and the null is passed on to
        // MakeEdge.
        if (vertex.IsNull()) return nullptr;
        if (host::VertexData* const* known = knownVertices.Seek(vertex)) return *known;
        return *knownVertices.Bound(vertex, topology.MakeVertex(ToPosition(BRep_Tool::Pnt(vertex))));
    }

    host::Topology& topology;
    // Both maps live and die with the adapter, of which AdaptBody makes one for each body; a
    // shared adapter would link the bodies.
    Known<host::EdgeData> knownEdges;
    Known<host::VertexData> knownVertices;
};

host::Body AdaptBody(const TopoDS_Shape& shape) {
    host::Body body;
    TopologyAdapter adapter(*body.topology);
    if (shape.ShapeType() == TopAbs_SOLID) {
        adapter.AddSolid(TopoDS::Solid(shape));
    } else {
        body.type = corvane::BodyTypeEnum::kSurface;
        adapter.AddSheet(shape);
    }
    return body;
}

}  // namespace

TopoDS_Shape ReadBrep(const std::filesystem::path& path) {
    TopoDS_Shape shape;
    if (!BRepTools::Read(shape, path.string().c_str(), BRep_Builder())) {
        throw std::runtime_error("Open CASCADE can't read " + path.string());
    }
    return shape;
}

host::Model AdaptShape(const TopoDS_Shape& shape, const corvane::UTF16String& name) {
    // Edges that lack a curve in space are given one, which must not change the caller's shape.
    const TopoDS_Shape copy = BRepBuilderAPI_Copy(shape, /*copyGeom=*/false).Shape();
    host::Model model(name);
    host::Part& part = model.AddPart(name);
    // The three passes don't overlap, because each skips what the kind above it contains: a
    // compound of a solid, a loose shell and a loose face gives three bodies, in that order. Loose
    // wires and edges are left out.
    for (const TopoDS_Shape& solid : Find(copy, TopAbs_SOLID)) part.Add(AdaptBody(solid));
    for (const TopoDS_Shape& shell : Find(copy, TopAbs_SHELL, TopAbs_SOLID)) part.Add(AdaptBody(shell));
    for (const TopoDS_Shape& face : Find(copy, TopAbs_FACE, TopAbs_SHELL)) part.Add(AdaptBody(face));
    return model;
}

}  // namespace interop
