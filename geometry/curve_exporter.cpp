#include "geometry/curve_exporter.h"

#include <optional>
#include <variant>
#include <vector>

#include "geometry/curve_reader.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

stp_curve ExportCurve(const curves::Curve& curve);

std::vector<stp_cartesian_point> MakePoints(const std::vector<Position>& positions, rose::Text name) {
    std::vector<stp_cartesian_point> points;
    points.reserve(positions.size());
    for (const Position& position : positions) points.push_back(MakeCartesianPoint(position, name));
    return points;
}

stp_curve ExportPolyline(const curves::Polyline& polyline) {
    const auto points = MakePoints(polyline.points, "polyline point");
    return Create<stp_polyline>().points(points);
}

stp_curve ExportLine(const curves::Line& line) {
    return MakeLine(line.point, line.vector);
}

stp_curve ExportConic(const curves::Conic& conic) {
    return MakeConic(conic.centre, conic.normal.Normalized(), conic.majorAxis.Normalized(), conic.majorAxis.Length(),
                     conic.ratio);
}

stp_b_spline_curve_with_knots CreateBSpline(const std::vector<double>& weights) {
    if (weights.empty()) return Create<stp_b_spline_curve_with_knots>();
    return Create<stp_b_spline_curve_with_knots_and_rational_b_spline_curve>().weights_data(weights);
}

stp_curve ExportNurbsCurve(const curves::Nurbs& nurbs) {
    const auto points = MakePoints(nurbs.points, "Ctrl Pts");
    const stp_b_spline_curve_with_knots curve = CreateBSpline(nurbs.weights);
    curve.knot_multiplicities().append(nurbs.knots.multiplicities);
    return curve.degree(nurbs.degree)
        .control_points_list(points)
        .curve_form(stp_b_spline_curve_form::unspecified)
        .closed_curve(nurbs.closed)
        .knots(nurbs.knots.values)
        .knot_spec(stp_knot_type::unspecified);
}

stp_composite_curve_segment ExportSegment(const curves::Segment& segment) {
    const stp_curve parent = ExportCurve(segment.curve);
    const auto result = Create<stp_composite_curve_segment>().same_sense(!segment.reversed).parent_curve(parent);
    // The framework numbers the transitions in the schema's order.
    if (segment.transition >= TransitionEnum::kDiscontinuous &&
        segment.transition <= TransitionEnum::kSameGradientSameCurvature) {
        result.transition(static_cast<stp_transition_code>(segment.transition));
    }
    return result;
}

stp_curve ExportCompositeCurve(const curves::Composite& composite) {
    std::vector<stp_composite_curve_segment> segments;
    segments.reserve(composite.segments.size());
    for (const curves::Segment& segment : composite.segments) segments.push_back(ExportSegment(segment));
    return Create<stp_composite_curve>().segments(segments);
}

stp_curve ExportBasis(const curves::Basis& basis) {
    if (const auto* line = std::get_if<curves::Line>(&basis)) return ExportLine(*line);
    if (const auto* conic = std::get_if<curves::Conic>(&basis)) return ExportConic(*conic);
    if (const auto* nurbs = std::get_if<curves::Nurbs>(&basis)) return ExportNurbsCurve(*nurbs);
    if (const auto* polyline = std::get_if<curves::Polyline>(&basis)) return ExportPolyline(*polyline);
    return ExportCompositeCurve(std::get<curves::Composite>(basis));
}

stp_curve TrimByParameters(stp_curve basis, const Interval& range) {
    return Create<stp_trimmed_curve>()
        .basis_curve(basis)
        .trim_1({stp_trimming_select(stp_parameter_value(range.StartPt()))})
        .trim_2({stp_trimming_select(stp_parameter_value(range.EndPt()))})
        .sense_agreement(true)
        .master_representation(stp_trimming_preference::parameter);
}

stp_curve ExportCurve(const curves::Curve& curve) {
    const stp_curve basis = ExportBasis(curve.basis);
    const auto& [parameters, ends] = curve.bounds;
    if (!ends) return parameters ? TrimByParameters(basis, *parameters) : basis;
    const Interval range = parameters.value_or(Interval());
    return MakeTrimmedCurve(basis, range.StartPt(), range.EndPt(), ends->first, ends->second, /*sense=*/true,
                            parameters.has_value());
}

}  // namespace

stp_curve STEPCurveExporter::Export() const {
    if (!data) return nullptr;
    const std::optional<curves::Curve> curve = curves::ReadCurve(*data, endPointEdge, linesAsPolylines);
    return curve ? ExportCurve(*curve) : nullptr;
}

stp_curve STEPCurveExporter::ExportCurveData() const {
    if (!data) return nullptr;
    const std::optional<curves::Basis> basis = curves::ReadEdgeBasis(*data, endPointEdge);
    return basis ? ExportBasis(*basis) : nullptr;
}

}  // namespace corvane
