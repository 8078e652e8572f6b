#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "corvane/topology.h"
#include "host/curves.h"
#include "host/data.h"
#include "host/surfaces.h"

namespace host {

class VertexData : public Data<corvane::IVertexData> {
public:
    corvane::Position position;

    DataReturnCodeEnum Position(corvane::Position& out) const override { return Give(__func__, position, out); }
};

class EdgeData : public Data<corvane::IEdgeData> {
public:
    std::uint32_t tag = 0;
    const VertexData* start = nullptr;
    const VertexData* end = nullptr;
    AnyCurve curve;
    /// Without one, the edge covers the range of its curve.
    std::optional<Interval> range;
    bool reversed = false;

    std::uint32_t Tag() const override { return tag; }
    DataReturnCodeEnum StartVertex(const corvane::IVertexData*& out) const override {
        return Give(__func__, start, out);
    }
    DataReturnCodeEnum EndVertex(const corvane::IVertexData*& out) const override { return Give(__func__, end, out); }
    DataReturnCodeEnum Curve(const corvane::ICurveData*& out) const override {
        return Give(__func__, curve.Get(), out);
    }
    DataReturnCodeEnum ParamRange(Interval& out) const override;
    bool IsReversed() const override { return reversed; }
};

class CoedgeData : public Data<corvane::ICoedgeData> {
public:
    const EdgeData* edge = nullptr;
    bool reversed = false;

    DataReturnCodeEnum Edge(const corvane::IEdgeData*& out) const override { return Give(__func__, edge, out); }
    bool IsReversed() const override { return reversed; }
};

class LoopData : public Data<corvane::ILoopData> {
public:
    std::vector<CoedgeData*> coedges;

    DataReturnCodeEnum CountCoedges(int& out) const override { return GiveCount(__func__, coedges, out); }
    DataReturnCodeEnum CoedgeAt(int index, const corvane::ICoedgeData*& out) const override {
        return GiveAt(__func__, coedges, index, out);
    }
};

class FaceData : public Data<corvane::IFaceData> {
public:
    AnySurface surface;
    std::vector<LoopData*> loops;
    bool firstLoopIsOuter = true;
    bool reversed = false;

    DataReturnCodeEnum Surface(const corvane::ISurfaceData*& out) const override {
        return Give(__func__, surface.Get(), out);
    }
    DataReturnCodeEnum CountLoops(int& out) const override { return GiveCount(__func__, loops, out); }
    DataReturnCodeEnum LoopAt(int index, const corvane::ILoopData*& out) const override {
        return GiveAt(__func__, loops, index, out);
    }
    bool HasOuterLoop() const override { return firstLoopIsOuter && !loops.empty(); }
    bool IsReversed() const override { return reversed; }
};

class ShellData : public Data<corvane::IShellData> {
public:
    std::vector<FaceData*> faces;
    corvane::ShellClosureEnum closure = corvane::ShellClosureEnum::kClosed;

    DataReturnCodeEnum CountFaces(int& out) const override { return GiveCount(__func__, faces, out); }
    DataReturnCodeEnum FaceAt(int index, const corvane::IFaceData*& out) const override {
        return GiveAt(__func__, faces, index, out);
    }
    corvane::ShellClosureEnum IsClosed() const override { return closure; }
};

class LumpData : public Data<corvane::ILumpData> {
public:
    std::vector<ShellData*> shells;

    DataReturnCodeEnum CountShells(int& out) const override { return GiveCount(__func__, shells, out); }
    DataReturnCodeEnum ShellAt(int index, const corvane::IShellData*& out) const override {
        return GiveAt(__func__, shells, index, out);
    }
};

/// How a loop runs along an edge.
struct EdgeUse {
    const EdgeData* edge = nullptr;
    bool reversed = false;
};
inline EdgeUse Forward(const EdgeData* edge) {
    return {edge, false};
}
inline EdgeUse Backward(const EdgeData* edge) {
    return {edge, true};
}

/// Makes and owns the pieces of one body, from the vertices up. A piece stays where it is and may be changed later.
/// Nothing is checked: a null pointer in any place plays a piece that the source fails to give.
class Topology : public Data<corvane::IBodyData> {
public:
    std::vector<LumpData*> lumps;
    std::vector<EdgeData*> wireEdges;

    VertexData* MakeVertex(Position position, UTF8String vertexId = {});
    EdgeData* MakeEdge(const VertexData* start, const VertexData* end, AnyCurve curve, UTF8String edgeId = {});
    /// A straight edge; both vertices must exist.
    EdgeData* MakeLine(const VertexData* start, const VertexData* end, UTF8String edgeId = {});
    /// Head to tail, with the face on the left when seen from outside.
    LoopData* MakeLoop(const std::vector<EdgeUse>& uses);
    FaceData* MakeFace(AnySurface surface, std::vector<LoopData*> loops, UTF8String faceId = {});
    ShellData* MakeShell(std::vector<FaceData*> faces,
                         corvane::ShellClosureEnum closure = corvane::ShellClosureEnum::kClosed);

    /// The outer shell, then the voids. The shell of a void is oriented like that of a solid which would fill it.
    LumpData* AddLump(std::vector<ShellData*> shells);
    EdgeData* AddWireEdge(EdgeData* edge) { return wireEdges.emplace_back(edge); }

    /// The piece with a sub-entity id, in linear time. Throws `std::out_of_range` when there is none.
    template <typename Piece>
    Piece& Find(const UTF8String& pieceId) {
        for (const auto& owned : pieces) {
            auto* piece = dynamic_cast<Piece*>(owned.get());
            if (piece != nullptr && piece->id == pieceId) return *piece;
        }
        throw std::out_of_range("The body has no such piece: " + pieceId.Str());
    }

    DataReturnCodeEnum CountLumps(int& out) const override { return GiveCount(__func__, lumps, out); }
    DataReturnCodeEnum LumpAt(int index, const corvane::ILumpData*& out) const override {
        return GiveAt(__func__, lumps, index, out);
    }
    DataReturnCodeEnum CountWireEdges(int& out) const override { return GiveCount(__func__, wireEdges, out); }
    DataReturnCodeEnum WireEdgeAt(int index, const corvane::IEdgeData*& out) const override {
        return GiveAt(__func__, wireEdges, index, out);
    }

private:
    template <typename Piece>
    Piece* Make(UTF8String&& pieceId = {});

    std::vector<std::unique_ptr<corvane::IBaseData>> pieces;
    std::uint32_t edgeCount = 0;
};

}  // namespace host
