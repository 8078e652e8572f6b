#pragma once

#include <span>

#include "corvane/curve_data.h"
#include "corvane/mesh.h"
#include "step/schema.h"

// The geometry that draws a callout, made in the current design.

namespace corvane {

/// A polyline, a circle or an arc of a circle. Null for any other kind of curve, and without data.
stp_curve MakeAnnotationCurve(const ICurveData* data);

/// One strip with points of its own for each polyline, and then for each straight. A straight runs between the ends of
/// its range, or without one from its root along its direction. Null without straights and without a polyline point.
stp_tessellated_item MakeTessellatedCurveSet(std::span<const IPolyLineData* const> polylines,
                                             std::span<const IStraightData* const> straights);

/// Null for a mesh without polygons or with fewer than three vertices.
stp_complex_triangulated_surface_set MakeTriangulatedSurfaceSet(const IPolygonMesh& mesh);

}  // namespace corvane
