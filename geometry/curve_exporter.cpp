/*
 * Writes curves in two stages: the curve reader turns the source's data into plain values, and the
 * functions here turn those values into STEP entities. Refusals come ahead of creation: the reader
 * turns away what it can't use, and IsBoundable and Joins test a composite before its first
 * segment is written. ExportCurve writes the basis and adds a trim where the curve has bounds. For
 * a composite it is reached again through ExportCompositeCurve and ExportSegment, once for each
 * member.
 */
#include "geometry/curve_exporter.h"

#include <algorithm>
#include <optional>
#include <variant>
#include <vector>

#include "corvane/math_util.h"
#include "geometry/curve_reader.h"
#include "geometry/placements.h"

namespace corvane {
namespace {

// Declared ahead because a segment holds a curve that may be a composite itself.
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
    // The major axis carries a direction and a length: (3, 0, 0) with a ratio of 0.5 gives the
    // direction (1, 0, 0) and semi axes of 3 and 1.5.
    return MakeConic(conic.centre, conic.normal.Normalized(), conic.majorAxis.Normalized(), conic.majorAxis.Length(),
                     conic.ratio);
}

// Empty weights mark a non-rational curve. Both entities are handled as a B-spline with knots, so
// ExportNurbsCurve fills in the shared attributes in one place.
stp_b_spline_curve_with_knots CreateBSpline(const std::vector<double>& weights) {
    if (weights.empty()) return Create<stp_b_spline_curve_with_knots>();
    return Create<stp_b_spline_curve_with_knots_and_rational_b_spline_curve>().weights_data(weights);
}

stp_curve ExportNurbsCurve(const curves::Nurbs& nurbs) {
    const auto points = MakePoints(nurbs.points, "Ctrl Pts");
    const stp_b_spline_curve_with_knots curve = CreateBSpline(nurbs.weights);
    // STEP lists each knot value once beside its multiplicity: the knot vector 0, 0, 0, 1, 1, 1 is
    // written as the values 0, 1 with the multiplicities 3, 3.
    curve.knot_multiplicities().append(nurbs.knots.multiplicities);
    return curve.degree(nurbs.degree)
        .control_points_list(points)
        .curve_form(stp_b_spline_curve_form::unspecified)
        .closed_curve(nurbs.closed)
        .knots(nurbs.knots.values)
        .knot_spec(stp_knot_type::unspecified);
}

/// A segment's curve is bounded: a whole conic runs once round from its major axis. A line without bounds has none.
std::optional<curves::Curve> Bounded(const curves::Curve& curve) {
    const auto& [parameters, ends] = curve.bounds;
    if (parameters || ends) return curve;
    if (std::holds_alternative<curves::Line>(curve.basis)) return std::nullopt;
    // Polylines and B-splines end by themselves, and the segments of an inner composite are tested
    // by IsBoundable.
    if (!std::holds_alternative<curves::Conic>(curve.basis)) return curve;
    curves::Curve whole = curve;
    whole.bounds.parameters = Interval{0, 2 * MathUtil::kPI};
    return whole;
}

/// Null when the segment's curve has no bounds.
stp_composite_curve_segment ExportSegment(const curves::Segment& segment) {
    const std::optional<curves::Curve> bounded = Bounded(segment.curve);
    if (!bounded) return nullptr;
    const stp_curve parent = ExportCurve(*bounded);
    const auto result = Create<stp_composite_curve_segment>().same_sense(!segment.reversed).parent_curve(parent);
    // The framework numbers the transitions in the schema's order.
    if (segment.transition >= TransitionEnum::kDiscontinuous &&
        segment.transition <= TransitionEnum::kSameGradientSameCurvature) {
        // The cast holds only inside this range; for another value the attribute stays unset.
        result.transition(static_cast<stp_transition_code>(segment.transition));
    }
    return result;
}

/// Whether each segment, at any depth, is bounded, so that writing the composite makes no entity in vain.
bool Joins(const curves::Composite& composite);

// An inner composite must also join, since a segment takes one parent curve and can't be split.
// Whether the outer one joins is left to the caller, because ExportPieces may split it.
bool IsBoundable(const curves::Composite& composite) {
    return std::all_of(composite.segments.begin(), composite.segments.end(), [](const curves::Segment& segment) {
        const auto* inner = std::get_if<curves::Composite>(&segment.curve.basis);
        return Bounded(segment.curve) && (!inner || (IsBoundable(*inner) && Joins(*inner)));
    });
}

// A transition describes the end of its segment, where the next one starts; that of the last
// segment concerns the way back to the first.
bool BreaksOff(const curves::Segment& segment) {
    return segment.transition == TransitionEnum::kDiscontinuous;
}

/// Whether the segments join throughout: a composite breaks off at its last segment, if anywhere.
bool Joins(const curves::Composite& composite) {
    // `end() - 1` needs at least one segment. ReadComposite refuses an empty composite, and
    // SplitAtBreaks opens a run only when a segment follows.
    return std::none_of(composite.segments.begin(), composite.segments.end() - 1, BreaksOff);
}

/// The runs of segments that join, each ending where the composite breaks off. A closed composite, whose last segment
/// joins its first, starts after its first break, so that the run through its end goes on at its start.
std::vector<curves::Composite> SplitAtBreaks(const curves::Composite& composite) {
    const std::vector<curves::Segment>& segments = composite.segments;
    std::size_t first = 0;
    // Take segments 0 to 3 with a break after 1. If 3 joins 0, `first` is 2 and the order 2, 3, 0,
    // 1 makes one run. If 3 breaks off as well, `first` stays 0 and the runs are 0, 1 and 2, 3.
    if (!BreaksOff(segments.back())) {
        // ExportPieces comes here only when Joins is false, so the search does find a break.
        first =
            static_cast<std::size_t>(std::find_if(segments.begin(), segments.end(), BreaksOff) - segments.begin()) + 1;
    }
    std::vector<curves::Composite> runs(1);
    for (std::size_t k = 0; k < segments.size(); ++k) {
        const curves::Segment& segment = segments[(first + k) % segments.size()];
        runs.back().segments.push_back(segment);
        if (BreaksOff(segment) && k + 1 < segments.size()) runs.emplace_back();
    }
    return runs;
}

stp_curve ExportCompositeCurve(const curves::Composite& composite) {
    if (!IsBoundable(composite) || !Joins(composite)) return nullptr;
    std::vector<stp_composite_curve_segment> segments;
    segments.reserve(composite.segments.size());
    // IsBoundable has passed the segments at every depth, so none of them comes back null.
    for (const curves::Segment& segment : composite.segments) segments.push_back(ExportSegment(segment));
    return Create<stp_composite_curve>().segments(segments);
}

stp_curve ExportBasis(const curves::Basis& basis) {
    if (const auto* line = std::get_if<curves::Line>(&basis)) return ExportLine(*line);
    if (const auto* conic = std::get_if<curves::Conic>(&basis)) return ExportConic(*conic);
    if (const auto* nurbs = std::get_if<curves::Nurbs>(&basis)) return ExportNurbsCurve(*nurbs);
    if (const auto* polyline = std::get_if<curves::Polyline>(&basis)) return ExportPolyline(*polyline);
    // std::get throws for any other alternative, so a kind added to Basis needs its own test
    // above.
    return ExportCompositeCurve(std::get<curves::Composite>(basis));
}

// Serves curves whose range is known but whose end positions are not, among them the whole conic
// that Bounded makes.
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
    if (!basis) return nullptr;
    const auto& [parameters, ends] = curve.bounds;
    if (!ends) return parameters ? TrimByParameters(basis, *parameters) : basis;
    // Without parameters the default interval only fills the argument list, and the last argument
    // says that it isn't meant.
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

std::vector<stp_curve> STEPCurveExporter::ExportPieces() const {
    if (!data) return {};
    const std::optional<curves::Curve> curve = curves::ReadCurve(*data, endPointEdge, linesAsPolylines);
    if (!curve) return {};
    const auto* composite = std::get_if<curves::Composite>(&curve->basis);
    // Trims refer to the composite as a whole, so a trimmed one is not split. If it breaks off,
    // ExportCurve answers null and the list is empty.
    const bool trimmed = curve->bounds.parameters || curve->bounds.ends;
    if (!composite || trimmed || Joins(*composite)) {
        const stp_curve whole = ExportCurve(*curve);
        return whole ? std::vector{whole} : std::vector<stp_curve>();
    }
    const std::vector<curves::Composite> runs = SplitAtBreaks(*composite);
    // The runs are all tested before the first is written; otherwise a bad segment in the last run
    // would leave the earlier pieces behind.
    if (!std::all_of(runs.begin(), runs.end(), IsBoundable)) return {};
    std::vector<stp_curve> pieces;
    pieces.reserve(runs.size());
    for (const curves::Composite& run : runs) pieces.push_back(ExportCompositeCurve(run));
    return pieces;
}

stp_curve STEPCurveExporter::ExportSweptCurve() const {
    if (!data) return nullptr;
    // The constructor's edge and polyline option are ignored here, so a straight curve is read as
    // a line from its own data.
    const std::optional<curves::Curve> curve = curves::ReadCurve(*data, nullptr, false);
    if (!curve || std::holds_alternative<curves::Composite>(curve->basis)) return nullptr;
    // A polyline sweeps three points at least; two span a line.
    const auto* polyline = std::get_if<curves::Polyline>(&curve->basis);
    if (polyline && polyline->points.size() == 2) {
        const curves::Line line{polyline->points[0], polyline->points[1] - polyline->points[0]};
        // This line is built from points and has not passed the reader's test, so two points that
        // give no proper direction are refused here.
        return IsProperDirection(line.vector.Normalized()) ? ExportLine(line) : nullptr;
    }
    return ExportBasis(curve->basis);
}

stp_curve STEPCurveExporter::ExportCurveData() const {
    if (!data) return nullptr;
    // No bounds are read, since the caller trims the curve, as MakeWireCurve does with the edge's
    // vertices.
    const std::optional<curves::Basis> basis = curves::ReadEdgeBasis(*data, endPointEdge);
    return basis ? ExportBasis(*basis) : nullptr;
}

}  // namespace corvane
