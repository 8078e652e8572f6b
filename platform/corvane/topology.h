#pragma once

#include <cstdint>

#include "corvane/base_data.h"
#include "corvane/curve_data.h"
#include "corvane/geometry.h"
#include "corvane/sub_entities.h"
#include "corvane/surface_data.h"

namespace corvane {

/// The kind of a body as its source declares it.
enum class BodyTypeEnum : std::uint32_t {
    kNone = 0,
    kSolid = 1,
    kMultiSolid = 2,
    kSurface = 3,
    kMultiSurface = 4,
    kWire = 5,           ///< Edges that are styled one by one.
    kCompositeWire = 6,  ///< Edges that are named and styled as one body.
};

/// The kind of a body as its topology shows it; the fallback when the declared kind is missing or does not hold.
enum class SecondaryBodyTypeEnum : std::uint32_t { kNone = 0, kSolid = 1, kMultiSolid = 2, kSurface = 3, kWire = 4 };

enum class ShellClosureEnum { kOpen = 0, kClosed = 1, kUnknown = 2 };

class CORVANE_API IVertexData : public IBaseData {
public:
    ~IVertexData() override;

    virtual DataReturnCodeEnum Position(corvane::Position& position) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(IVertexData);
};

class CORVANE_API IEdgeData : public IBaseData {
public:
    ~IEdgeData() override;

    /// Unique within the body: every use of an edge answers the same tag.
    virtual std::uint32_t Tag() const = 0;
    virtual DataReturnCodeEnum StartVertex(const IVertexData*& vertex) const = 0;
    virtual DataReturnCodeEnum EndVertex(const IVertexData*& vertex) const = 0;
    /// No curve for an edge that has shrunk to a point, as at the apex of a cone.
    virtual DataReturnCodeEnum Curve(const ICurveData*& curve) const = 0;
    /// The part of the curve that the edge covers, in the curve's parameter.
    virtual DataReturnCodeEnum ParamRange(Interval& /*range*/) const { return DataReturnCodeEnum::kFailure; }
    /// Whether the edge runs against its curve.
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(IEdgeData);
};

/// The use of an edge by a loop.
class CORVANE_API ICoedgeData : public IBaseData {
public:
    ~ICoedgeData() override;

    virtual DataReturnCodeEnum Edge(const IEdgeData*& edge) const = 0;
    /// Whether the loop runs against the edge.
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(ICoedgeData);
};

/// Coedges joined head to tail, with the face on their left.
class CORVANE_API ILoopData : public IBaseData {
public:
    ~ILoopData() override;

    virtual DataReturnCodeEnum CountCoedges(int& count) const = 0;
    virtual DataReturnCodeEnum CoedgeAt(int index, const ICoedgeData*& coedge) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(ILoopData);
};

class CORVANE_API IFaceData : public IBaseData {
public:
    ~IFaceData() override;

    virtual DataReturnCodeEnum Surface(const ISurfaceData*& surface) const = 0;
    /// A whole sphere or torus has no loop.
    virtual DataReturnCodeEnum CountLoops(int& count) const = 0;
    virtual DataReturnCodeEnum LoopAt(int index, const ILoopData*& loop) const = 0;
    /// Whether the first loop encloses the others.
    virtual bool HasOuterLoop() const { return false; }
    /// Whether the face's normal is opposite to its surface's.
    virtual bool IsReversed() const { return false; }

protected:
    CORVANE_COPYABLE_INTERFACE(IFaceData);
};

class CORVANE_API IShellData : public IBaseData {
public:
    ~IShellData() override;

    virtual DataReturnCodeEnum CountFaces(int& count) const = 0;
    virtual DataReturnCodeEnum FaceAt(int index, const IFaceData*& face) const = 0;
    virtual ShellClosureEnum IsClosed() const { return ShellClosureEnum::kUnknown; }

protected:
    CORVANE_COPYABLE_INTERFACE(IShellData);
};

/// A connected piece of a body. In a solid the first closed shell is the outer one and the others are voids.
class CORVANE_API ILumpData : public IBaseData {
public:
    ~ILumpData() override;

    virtual DataReturnCodeEnum CountShells(int& count) const = 0;
    virtual DataReturnCodeEnum ShellAt(int index, const IShellData*& shell) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(ILumpData);
};

class CORVANE_API IBodyData : public IBaseData {
public:
    ~IBodyData() override;

    virtual DataReturnCodeEnum CountLumps(int& count) const = 0;
    virtual DataReturnCodeEnum LumpAt(int index, const ILumpData*& lump) const = 0;
    virtual DataReturnCodeEnum CountWireEdges(int& count) const = 0;
    virtual DataReturnCodeEnum WireEdgeAt(int index, const IEdgeData*& edge) const = 0;

protected:
    CORVANE_COPYABLE_INTERFACE(IBodyData);
};

/// A body in boundary representation. Its topology is walked piece by piece, so those getters allocate nothing.
class CORVANE_API IBrep : public IGeometry, public ISubEntityStyles, public ISubEntityPersistentIds {
public:
    void AcceptVisitor(ObjectVisitor* visitor) override;

    /// Owned by the body; may be null.
    virtual const IBodyData* BodyData() const = 0;
    virtual BodyTypeEnum BodyType() const { return BodyTypeEnum::kNone; }
    virtual SecondaryBodyTypeEnum SecondaryBodyType() const { return SecondaryBodyTypeEnum::kNone; }
};

}  // namespace corvane
