#pragma once

#include <vector>

#include "corvane/curve_data.h"
#include "corvane/topology.h"
#include "step/schema.h"

namespace corvane {

/// Turns one curve into a STEP curve in the current design. It borrows its data and keeps no cache: each call makes a
/// new curve. A call that answers null has created nothing.
class STEPCurveExporter {
public:
    /// With `endPointEdge`, a straight curve's line runs from that edge's start vertex to its end vertex. With
    /// `linesAsPolylines`, `Export` writes a straight curve as a polyline of its two ends.
    explicit STEPCurveExporter(const ICurveData* data, const IEdgeData* endPointEdge = nullptr,
                               bool linesAsPolylines = false)
        : linesAsPolylines(linesAsPolylines), data(data), endPointEdge(endPointEdge) {}

    /// The curve, trimmed to its bounds. Null without data, when a getter that the curve depends on fails, for an
    /// intersection curve, and for a composite that contains itself, that has a segment that can't be made or a line
    /// without bounds, or that breaks off before its last segment.
    stp_curve Export() const;

    /// The curve as `Export` makes it, except that a composite that breaks off before its last segment is one
    /// composite for each run of segments that join, since a composite's segments join throughout. Empty where `Export`
    /// answers null for any other reason, and for a trimmed or inner composite that breaks off.
    std::vector<stp_curve> ExportPieces() const;

    /// The untrimmed line, conic, polyline or B-spline that a swept surface takes, the faces' loops bounding it; a
    /// polyline of two points is their line. Null for a composite, and when the curve can't be read.
    stp_curve ExportSweptCurve() const;

    /// The untrimmed line, conic or B-spline of an edge; an intersection curve is written as its approximation.
    /// Null for any other kind, and when a getter fails.
    stp_curve ExportCurveData() const;

private:
    bool linesAsPolylines;
    const ICurveData* data;
    const IEdgeData* endPointEdge;
};

}  // namespace corvane
