/*
 * Builds a body from the bottom up: each Make method returns a bare pointer that the caller passes
 * to the next level. Ownership is flat, in the topology's one list of pieces, so the links between
 * pieces own nothing and may be shared.
 */
#include "host/topology.h"

#include <utility>

namespace host {

DataReturnCodeEnum EdgeData::ParamRange(Interval& out) const {
    Interval whole;
    // The edge's own range wins. Without one, the curve is asked, and if it is null or fails, the
    // empty range is passed on below.
    if (!range && curve.Get() != nullptr && Succeeded(curve.Get()->ParamRange(whole)))
        return Give(__func__, whole, out);
    return Give(__func__, range, out);
}

template <typename Piece>
Piece* Topology::Make(UTF8String&& pieceId) {
    // Each piece has its own heap allocation, so when the list of pieces grows, only the owning
    // pointers move and those already handed out stay valid.
    auto owned = std::make_unique<Piece>();
    Piece* piece = owned.get();
    piece->id = std::move(pieceId);
    pieces.push_back(std::move(owned));
    return piece;
}

VertexData* Topology::MakeVertex(Position position, UTF8String vertexId) {
    auto* vertex = Make<VertexData>(std::move(vertexId));
    vertex->position = position;
    return vertex;
}

EdgeData* Topology::MakeEdge(const VertexData* start, const VertexData* end, AnyCurve curve, UTF8String edgeId) {
    auto* edge = Make<EdgeData>(std::move(edgeId));
    // Counting starts at 1 in each topology, so tags are distinct within one body but not between
    // bodies.
    edge->tag = ++edgeCount;
    edge->start = start;
    edge->end = end;
    edge->curve = std::move(curve);
    return edge;
}

EdgeData* Topology::MakeLine(const VertexData* start, const VertexData* end, UTF8String edgeId) {
    return MakeEdge(start, end, StraightData::Between(start->position, end->position), std::move(edgeId));
}

LoopData* Topology::MakeLoop(const std::vector<EdgeUse>& uses) {
    auto* loop = Make<LoopData>();
    loop->coedges.reserve(uses.size());
    for (const EdgeUse& use : uses) {
        // Each use gets its own coedge, even of the same edge: a seam given as Forward(e),
        // Backward(e) becomes two coedges with opposite directions.
        auto* coedge = Make<CoedgeData>();
        coedge->edge = use.edge;
        coedge->reversed = use.reversed;
        loop->coedges.push_back(coedge);
    }
    return loop;
}

FaceData* Topology::MakeFace(AnySurface surface, std::vector<LoopData*> loops, UTF8String faceId) {
    auto* face = Make<FaceData>(std::move(faceId));
    face->surface = std::move(surface);
    face->loops = std::move(loops);
    return face;
}

ShellData* Topology::MakeShell(std::vector<FaceData*> faces, corvane::ShellClosureEnum closure) {
    auto* shell = Make<ShellData>();
    shell->faces = std::move(faces);
    shell->closure = closure;
    return shell;
}

LumpData* Topology::AddLump(std::vector<ShellData*> shells) {
    auto* lump = Make<LumpData>();
    lump->shells = std::move(shells);
    return lumps.emplace_back(lump);
}

}  // namespace host
