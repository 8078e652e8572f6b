#include "pmi/callout_geometry.h"

#include <vector>

#include "exporter/constructors.h"
#include "geometry/curve_exporter.h"
#include "geometry/mesh_fans.h"

namespace corvane {
namespace {

constexpr std::uint32_t kFewestVertices = 3;

/// The lists of a `tessellated_curve_set`.
struct LineStrips {
    void Add(const IPolyLineData& polyline) {
        int count = 0;
        if (!Succeeded(polyline.CountPoints(count)) || count <= 0) return;
        strips.emplace_back();
        for (int i = 0; i < count; ++i) {
            if (Position point; Succeeded(polyline.PointAt(i, point))) Extend(point);
        }
    }

    void Add(const IStraightData& straight) {
        Position root;
        Vector direction;
        if (!Succeeded(straight.RootPoint(root)) || !Succeeded(straight.Direction(direction))) return;
        // Over its range, as the explicit polyline runs, so that both presentations draw the same segment.
        Interval range;
        if (!Succeeded(straight.ParamRange(range)) || !range.IsFinite() || range.Length() == 0) range = {0, 1};
        strips.emplace_back();
        Extend(root + range.StartPt() * direction);
        Extend(root + range.EndPt() * direction);
    }

    void Extend(const Position& point) {
        points.push_back({point.x, point.y, point.z});
        strips.back().push_back(static_cast<int>(points.size()));
    }

    std::vector<rose::Triple> points;
    /// One-based indices of points.
    std::vector<std::vector<int>> strips;
};

}  // namespace

stp_curve MakeAnnotationCurve(const ICurveData* data) {
    if (dynamic_cast<const INurbsCurveData*>(data)) return nullptr;
    const stp_curve curve = STEPCurveExporter(data, nullptr, /*linesAsPolylines=*/true).Export();
    if (Is<stp_polyline>(curve) || Is<stp_circle>(curve)) return curve;
    const auto trimmed = As<stp_trimmed_curve>(curve);
    return trimmed && Is<stp_circle>(trimmed.basis_curve()) ? curve : nullptr;
}

stp_tessellated_item MakeTessellatedCurveSet(std::span<const IPolyLineData* const> polylines,
                                             std::span<const IStraightData* const> straights) {
    LineStrips lines;
    for (const IPolyLineData* polyline : polylines) lines.Add(*polyline);
    if (straights.empty() && lines.points.empty()) return nullptr;
    for (const IStraightData* straight : straights) lines.Add(*straight);
    const auto coordinates = MakeCoordinatesList("coordinates", static_cast<int>(lines.points.size()), lines.points);
    const auto set = Create<stp_tessellated_curve_set>().name("curve set").coordinates(coordinates);
    set.line_strips().append(lines.strips);
    return set;
}

stp_complex_triangulated_surface_set MakeTriangulatedSurfaceSet(const IPolygonMesh& mesh) {
    if (mesh.CountPolygons() == 0 || mesh.CountVertices() < kFewestVertices) return nullptr;
    const stp_coordinates_list coordinates = MakeMeshCoordinates("coordinates", mesh);
    const auto set = Create<stp_complex_triangulated_surface_set>().name("surface set").coordinates(coordinates);
    MeshFans(mesh).Fill(set);
    return set;
}

}  // namespace corvane
