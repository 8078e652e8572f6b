#include "pmi/callout_geometry.h"

#include <optional>
#include <variant>
#include <vector>

#include "corvane/math_util.h"
#include "exporter/constructors.h"
#include "geometry/curve_exporter.h"
#include "geometry/curve_reader.h"
#include "geometry/mesh_fans.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

constexpr std::uint32_t kFewestVertices = 3;
/// A line strip, and a polyline, needs two points.
constexpr int kFewestLinePoints = 2;

/// The lists of a `tessellated_curve_set`.
struct LineStrips {
    void Add(const IPolyLineData& polyline) {
        int count = 0;
        if (!Succeeded(polyline.CountPoints(count))) count = 0;
        std::vector<Position> strip;
        for (int i = 0; i < count; ++i) {
            if (Position point; Succeeded(polyline.PointAt(i, point))) strip.push_back(point);
        }
        Extend(strip);
    }

    void Add(const IStraightData& straight) {
        Position root;
        Vector direction;
        if (!Succeeded(straight.RootPoint(root)) || !Succeeded(straight.Direction(direction))) {
            ++dropped;
            return;
        }
        // Over its range, as the explicit polyline runs, so that both presentations draw the same segment.
        Interval range;
        if (!Succeeded(straight.ParamRange(range)) || !range.IsFinite() || range.Length() == 0) range = {0, 1};
        Extend({root + range.StartPt() * direction, root + range.EndPt() * direction});
    }

    void Extend(const std::vector<Position>& strip) {
        if (strip.size() < kFewestLinePoints) {
            ++dropped;
            return;
        }
        strips.emplace_back();
        for (const Position& point : strip) {
            points.push_back({point.x, point.y, point.z});
            strips.back().push_back(static_cast<int>(points.size()));
        }
    }

    std::vector<rose::Triple> points;
    /// One-based indices of points.
    std::vector<std::vector<int>> strips;
    std::size_t dropped = 0;
};

/// Whether the datum makes a polyline of two points at least, or a circle or an arc of one that has a proper frame
/// and a radius. Read before anything is made, since an entity that is made stays in the file.
bool IsAnnotationCurve(const ICurveData& data) {
    const std::optional<curves::Curve> curve = curves::ReadCurve(data, nullptr, /*linesAsPolylines=*/true);
    if (!curve) return false;
    if (const auto* polyline = std::get_if<curves::Polyline>(&curve->basis)) {
        return polyline->points.size() >= kFewestLinePoints;
    }
    const auto* conic = std::get_if<curves::Conic>(&curve->basis);
    return conic && MathUtil::IsEqual(conic->ratio, 1.0, MathUtil::kLINEARTOLERANCE) &&
           IsProperFrame(conic->normal, conic->majorAxis) && conic->majorAxis.Length() > 0;
}

}  // namespace

stp_curve MakeAnnotationCurve(const ICurveData* data) {
    if (!data || !IsAnnotationCurve(*data)) return nullptr;
    return STEPCurveExporter(data, nullptr, /*linesAsPolylines=*/true).Export();
}

stp_tessellated_item MakeTessellatedCurveSet(std::span<const IPolyLineData* const> polylines,
                                             std::span<const IStraightData* const> straights, std::size_t& dropped) {
    LineStrips lines;
    for (const IPolyLineData* polyline : polylines) lines.Add(*polyline);
    for (const IStraightData* straight : straights) lines.Add(*straight);
    dropped = lines.dropped;
    if (lines.strips.empty()) return nullptr;
    const auto coordinates = MakeCoordinatesList("coordinates", static_cast<int>(lines.points.size()), lines.points);
    const auto set = Create<stp_tessellated_curve_set>().name("curve set").coordinates(coordinates);
    set.line_strips().append(lines.strips);
    return set;
}

stp_complex_triangulated_surface_set MakeTriangulatedSurfaceSet(const IPolygonMesh& mesh, bool& leftOutNormals) {
    leftOutNormals = false;
    if (mesh.CountPolygons() == 0 || mesh.CountVertices() < kFewestVertices) return nullptr;
    // A set without triangles is no surface, nor are its points all used.
    MeshFans fans(mesh);
    if (!fans.WritesAnyPolygon()) return nullptr;
    const stp_coordinates_list coordinates = MakeMeshCoordinates("coordinates", mesh);
    const auto set = Create<stp_complex_triangulated_surface_set>().name("surface set").coordinates(coordinates);
    fans.Fill(set);
    leftOutNormals = fans.LeftOutImproperNormals();
    return set;
}

}  // namespace corvane
