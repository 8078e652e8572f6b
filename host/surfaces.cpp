/*
 * Answers the NURBS queries that combine several fields or need a fallback.
 */
#include "host/surfaces.h"

namespace host {

DataReturnCodeEnum NurbsSurfaceData::IsClosed(bool& closedInU, bool& closedInV) const {
    // closedInV is written only after the u flag has been given successfully.
    const DataReturnCodeEnum code = Give(__func__, u.closed, closedInU);
    if (Succeeded(code)) closedInV = v.closed;
    return code;
}

DataReturnCodeEnum NurbsSurfaceData::CountVControlPoints(int& out) const {
    // The first row's length is the v count; an empty grid has no first row, so it gives 0.
    return points.empty() ? Give(__func__, 0, out) : GiveCount(__func__, points.front(), out);
}

DataReturnCodeEnum NurbsSurfaceData::ControlPointAt(int uIndex, int vIndex, Position& point, double& weight) const {
    const std::vector<Position>* row = At(points, uIndex);
    if (row == nullptr || !Succeeded(GiveAt(__func__, *row, vIndex, point))) return DataReturnCodeEnum::kFailure;
    // A missing weight counts as 1, so surfaces without weights answer too.
    const std::vector<double>* weightRow = At(weights, uIndex);
    const double* given = weightRow ? At(*weightRow, vIndex) : nullptr;
    weight = given ? *given : 1;
    return DataReturnCodeEnum::kSuccess;
}

}  // namespace host
