/*
 * Reads the source's curve objects into plain values, and answers nullopt when the data can't be
 * had or describes a degenerate line or conic. ReadCurve goes through Reader, which picks the
 * basis by the dynamic type of the curve and then reads the trims that this basis needs, recursing
 * into composites. ReadEdgeBasis goes without Reader and without trims, and takes only the kinds
 * that ReadSimpleBasis knows. A getter that the basis depends on ends the read when it fails,
 * whereas bounds that can't be had are left out.
 */
#include "geometry/curve_reader.h"

#include <cmath>
#include <unordered_set>

#include "corvane/math_util.h"
#include "geometry/placements.h"

namespace corvane::curves {
namespace {

/// A line is written with its unit direction and its length, so both must be numbers that a reader can take.
bool IsWritable(const Line& line) {
    return IsProperDirection(line.vector.Normalized()) && std::isfinite(line.vector.Length());
}

/// A conic needs a frame and two semi axes of positive length.
bool IsWritable(const Conic& conic) {
    const double major = conic.majorAxis.Length();
    // The ratio scales the major semi axis: 4 with a ratio of 0.25 gives 1. A ratio that is zero,
    // negative or not a number fails the test `minor > 0`.
    const double minor = major * conic.ratio;
    return IsProperFrame(conic.normal.Normalized(), conic.majorAxis.Normalized()) && major > 0 && minor > 0 &&
           std::isfinite(major) && std::isfinite(minor);
}

// Takes an optional so that a failed ReadLine passes straight through as nullopt.
std::optional<Basis> Writable(std::optional<Line> line) {
    if (!line || !IsWritable(*line)) return std::nullopt;
    return *line;
}

std::optional<Basis> ReadPolyline(const IPolyLineData& data) {
    int count = 0;
    // A polyline runs through two points at least.
    if (!Succeeded(data.CountPoints(count)) || count < 2) return std::nullopt;
    Polyline polyline;
    for (int i = 0; i < count; ++i) {
        if (!Succeeded(data.PointAt(i, polyline.points.emplace_back()))) return std::nullopt;
    }
    return polyline;
}

// The line is not tested here: ReadSimpleBasis adds Writable, while ReadLineAsPolyline only needs
// the values to compute two points.
std::optional<Line> ReadLine(const IStraightData& data) {
    Line line;
    if (!Succeeded(data.RootPoint(line.point)) || !Succeeded(data.Direction(line.vector))) return std::nullopt;
    return line;
}

std::optional<Basis> ReadChord(const IEdgeData& edge) {
    const IVertexData* startVertex = nullptr;
    const IVertexData* endVertex = nullptr;
    if (!Succeeded(edge.StartVertex(startVertex)) || !Succeeded(edge.EndVertex(endVertex))) return std::nullopt;
    if (!startVertex || !endVertex) return std::nullopt;
    Position start;
    Position end;
    if (!Succeeded(startVertex->Position(start)) || !Succeeded(endVertex->Position(end))) return std::nullopt;
    // The vector is the full chord and not a unit vector: from (1, 0, 0) to (4, 0, 0) it is (3, 0,
    // 0). MakeWireCurve relies on this when it trims the line at 0 and 1.
    return Writable(Line{start, end - start});
}

std::optional<Basis> ReadRay(const IRayData& data) {
    Line line;
    if (!Succeeded(data.StartPoint(line.point)) || !Succeeded(data.Direction(line.vector))) return std::nullopt;
    return Writable(line);
}

std::optional<Basis> ReadConic(const IEllipseData& data) {
    Conic conic;
    // IsWritable must stay last in this chain, since it tests the values that the getters before
    // it fill in.
    if (!Succeeded(data.Center(conic.centre)) || !Succeeded(data.Normal(conic.normal)) ||
        !Succeeded(data.MajorAxis(conic.majorAxis)) || !Succeeded(data.RadiusRatio(conic.ratio)) ||
        !IsWritable(conic)) {
        return std::nullopt;
    }
    return conic;
}

bool ReadControlPoints(const INurbsCurveData& data, Nurbs& nurbs) {
    int count = 0;
    bool rational = false;
    if (!Succeeded(data.CountControlPoints(count)) || !Succeeded(data.IsRational(rational))) return false;
    for (int i = 0; i < count; ++i) {
        double weight = 1;
        if (!Succeeded(data.ControlPointAt(i, nurbs.points.emplace_back(), weight))) return false;
        // Weights are stored for a rational curve alone, because CreateBSpline takes an empty list
        // to mean a non-rational one.
        if (!rational) continue;
        if (!IsProperWeight(weight)) return false;
        nurbs.weights.push_back(weight);
    }
    // A B-spline has two control points at least.
    return count > 1;
}

std::optional<Basis> ReadNurbs(const INurbsCurveData& data) {
    Nurbs nurbs;
    if (!Succeeded(data.Degree(nurbs.degree))) return std::nullopt;
    // The closed flag only describes a B-spline and doesn't shape it, so a failing getter doesn't
    // cost the curve.
    if (!Succeeded(data.IsClosed(nurbs.closed))) nurbs.closed = false;
    std::optional<Knots> knots = ReadKnots(data, &INurbsCurveData::CountKnots, &INurbsCurveData::KnotAt);
    // The fit is tested last, as it needs the number of points. By the definition of a B-spline,
    // four control points of degree 3 take 4 + 3 + 1 = 8 knots, repeats included.
    if (!knots || !ReadControlPoints(data, nurbs) || !FitsBSpline(*knots, nurbs.points.size(), nurbs.degree)) {
        return std::nullopt;
    }
    nurbs.knots = std::move(*knots);
    return nurbs;
}

/// The kinds that serve edges as well as free curves.
std::optional<Basis> ReadSimpleBasis(const ICurveData& data, const IEdgeData* endPointEdge) {
    if (const auto* straight = dynamic_cast<const IStraightData*>(&data)) {
        // With an edge, the vertices alone define the line, and the curve's root point and
        // direction are not read.
        if (endPointEdge) return ReadChord(*endPointEdge);
        return Writable(ReadLine(*straight));
    }
    if (const auto* ellipse = dynamic_cast<const IEllipseData*>(&data)) return ReadConic(*ellipse);
    if (const auto* nurbs = dynamic_cast<const INurbsCurveData*>(&data)) return ReadNurbs(*nurbs);
    return std::nullopt;
}

// Range and ends are read independently, and either may be absent. A range that is open at one
// side is dropped whole, and the ends count only as a pair.
Bounds ReadBounds(const ICurveData& data) {
    Bounds bounds;
    Interval range;
    if (Succeeded(data.ParamRange(range)) && range.IsFinite()) bounds.parameters = range;
    Position start;
    Position end;
    if (Succeeded(data.StartPoint_ex(start)) && Succeeded(data.EndPoint_ex(end))) bounds.ends = {start, end};
    return bounds;
}

// Derives the ends from a finite range when the source didn't give them. If either evaluation
// fails they stay unset, and ExportCurve trims by parameters alone.
void EvaluateMissingEnds(const ICurveData& data, Bounds& bounds) {
    if (bounds.ends || !bounds.parameters) return;
    Position start;
    Position end;
    if (Succeeded(data.Evaluate_ex(bounds.parameters->StartPt(), start)) &&
        Succeeded(data.Evaluate_ex(bounds.parameters->EndPt(), end))) {
        bounds.ends = {start, end};
    }
}

/// The trims that the basis needs: none for a polyline or a whole conic, and the ends alone for a straight curve.
Bounds ReadTrims(const ICurveData& data, const Basis& basis) {
    if (std::holds_alternative<Polyline>(basis)) return {};
    Bounds bounds = ReadBounds(data);
    // This must come before the ends are evaluated. Parameters are dropped only when the source
    // gave the ends itself; ends computed from the parameters are kept together with them.
    if (bounds.ends && dynamic_cast<const IStraightData*>(&data)) bounds.parameters.reset();
    EvaluateMissingEnds(data, bounds);
    const bool closed =
        bounds.ends && MathUtil::IsEqual(bounds.ends->first, bounds.ends->second, MathUtil::kLINEARTOLERANCE);
    // An ellipse that runs from 0 to 2 pi ends where it starts and is returned without trims, as a
    // whole conic. A closed B-spline keeps its bounds.
    return closed && std::holds_alternative<Conic>(basis) ? Bounds() : bounds;
}

std::optional<Basis> ReadLineAsPolyline(const IStraightData& data) {
    const Bounds bounds = ReadBounds(data);
    if (bounds.ends) return Polyline{{bounds.ends->first, bounds.ends->second}};
    const std::optional<Line> line = ReadLine(data);
    if (!bounds.parameters || !line) return std::nullopt;
    // With root point (1, 0, 0), direction (2, 0, 0) and a range of 0 to 3, the polyline runs from
    // (1, 0, 0) to (7, 0, 0).
    return Polyline{{line->point + bounds.parameters->StartPt() * line->vector,
                     line->point + bounds.parameters->EndPt() * line->vector}};
}

// Carries the two options and the set of open composites through the recursion, so that the
// members of a composite are read by the same rules as the curve itself.
class Reader {
public:
    Reader(const IEdgeData* endPointEdge, bool linesAsPolylines)
        : endPointEdge(endPointEdge), linesAsPolylines(linesAsPolylines) {}

    std::optional<Curve> Read(const ICurveData& data) {
        std::optional<Basis> basis = ReadBasis(data);
        if (!basis) return std::nullopt;
        // The trims depend on the kind of basis, so they are read after it and before it is moved
        // into the result.
        const Bounds bounds = ReadTrims(data, *basis);
        return Curve{std::move(*basis), bounds};
    }

private:
    std::optional<Basis> ReadBasis(const ICurveData& data) {
        if (const auto* polyline = dynamic_cast<const IPolyLineData*>(&data)) return ReadPolyline(*polyline);
        if (const auto* ray = dynamic_cast<const IRayData*>(&data)) return ReadRay(*ray);
        if (const auto* composite = dynamic_cast<const ICompositeCurveData*>(&data)) return ReadComposite(*composite);
        const auto* straight = dynamic_cast<const IStraightData*>(&data);
        // For a straight curve linesAsPolylines wins over endPointEdge, which is then not used.
        return straight && linesAsPolylines ? ReadLineAsPolyline(*straight) : ReadSimpleBasis(data, endPointEdge);
    }

    std::optional<Basis> ReadComposite(const ICompositeCurveData& data) {
        // The insertion fails when this composite is already being read: if A holds B and B holds
        // A, the second visit to A ends the read of the whole curve.
        if (!enclosing.insert(&data).second) return std::nullopt;
        Composite composite{ReadSegments(data)};
        // Taken out again so that one composite may occur twice side by side; only nesting inside
        // itself is refused.
        enclosing.erase(&data);
        if (composite.segments.empty()) return std::nullopt;
        return composite;
    }

    /// Empty when one of them can't be read.
    std::vector<Segment> ReadSegments(const ICompositeCurveData& data) {
        int count = 0;
        if (!Succeeded(data.CountCurves(count))) return {};
        std::vector<Segment> segments;
        for (int i = 0; i < count; ++i) {
            const ICurveData* member = nullptr;
            if (!Succeeded(data.CurveAt(i, member))) return {};
            // A null member that was read successfully is passed over, whereas a failing getter
            // gives up the composite.
            if (!member) continue;
            std::optional<Curve> curve = Read(*member);
            if (!curve) return {};
            // The index is the source's own, so each curve keeps its transition and direction even
            // after a null member was passed over.
            segments.push_back({std::move(*curve), data.TransitionAt(i), data.IsCurveReversed(i)});
        }
        return segments;
    }

    const IEdgeData* endPointEdge;
    bool linesAsPolylines;
    /// The composites that are being read.
    std::unordered_set<const ICompositeCurveData*> enclosing;
};

}  // namespace

std::optional<Curve> ReadCurve(const ICurveData& data, const IEdgeData* endPointEdge, bool linesAsPolylines) {
    return Reader(endPointEdge, linesAsPolylines).Read(data);
}

std::optional<Basis> ReadEdgeBasis(const ICurveData& data, const IEdgeData* endPointEdge) {
    const auto* intersection = dynamic_cast<const IIntCurveData*>(&data);
    // The approximation is taken one level deep, and a null one leads to nullopt below.
    const ICurveData* curve = intersection ? intersection->Approximation() : &data;
    return curve ? ReadSimpleBasis(*curve, endPointEdge) : std::nullopt;
}

}  // namespace corvane::curves
