#pragma once

#include <cstddef>
#include <span>

#include "corvane/curve_data.h"
#include "corvane/mesh.h"
#include "step/schema.h"

// The geometry that draws a callout, made in the current design.

namespace corvane {

/// A polyline, a circle or an arc of a circle. Null, and nothing is made, for any other kind of curve, for a polyline
/// of fewer than two points, for a circle without a proper frame or a radius, and without data.
stp_curve MakeAnnotationCurve(const ICurveData* data);

/// One strip with points of its own for each polyline, and then for each straight. A straight runs between the ends of
/// its range, or without one from its root along its direction. A polyline of fewer than two points that can be read,
/// and a straight that can't be read, make no strip and are counted in `dropped`. Null without a strip.
stp_tessellated_item MakeTessellatedCurveSet(std::span<const IPolyLineData* const> polylines,
                                             std::span<const IStraightData* const> straights, std::size_t& dropped);

/// Null for a mesh without polygons or with fewer than three vertices. `leftOutNormals` tells whether the normals were
/// left out, as one of them was zero or not finite.
stp_complex_triangulated_surface_set MakeTriangulatedSurfaceSet(const IPolygonMesh& mesh, bool& leftOutNormals);

}  // namespace corvane
