#include "corvane/base_data.h"

#include "corvane/curve_data.h"
#include "corvane/surface_data.h"
#include "corvane/topology.h"

namespace corvane {

CurveDataVisitor::~CurveDataVisitor() = default;
IBaseData::~IBaseData() = default;

IConeData::~IConeData() = default;
INurbsSurfaceData::~INurbsSurfaceData() = default;
IPlaneData::~IPlaneData() = default;
IRevolvedSurfaceData::~IRevolvedSurfaceData() = default;
ISphereData::~ISphereData() = default;
ISurfaceData::~ISurfaceData() = default;
ITorusData::~ITorusData() = default;

IBodyData::~IBodyData() = default;
ICoedgeData::~ICoedgeData() = default;
IEdgeData::~IEdgeData() = default;
IFaceData::~IFaceData() = default;
ILoopData::~ILoopData() = default;
ILumpData::~ILumpData() = default;
IShellData::~IShellData() = default;
IVertexData::~IVertexData() = default;

void ICurveData::AcceptVisitor(CurveDataVisitor* /*visitor*/) const {}

void ICompositeCurveData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void IEllipseData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void IIntCurveData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void INurbsCurveData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void IPolyLineData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void IRayData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

void IStraightData::AcceptVisitor(CurveDataVisitor* visitor) const {
    visitor->Visit(this);
}

}  // namespace corvane
