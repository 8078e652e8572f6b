/*
 * Turns Open CASCADE curves into the host's curve data. AdaptCurve asks an adaptor for the kind of
 * curve and copies lines, circles and ellipses with the given parameters unchanged. Other kinds
 * pass through ToSpline, which cuts or converts them to the wanted stretch, and then AdaptSpline,
 * which copies out the result.
 */
#include "tests/interop/curve_adapter.h"

#include <GeomAdaptor_Curve.hxx>
#include <GeomConvert.hxx>
#include <GeomConvert_ApproxCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <algorithm>
#include <gp_Circ.hxx>
#include <gp_Elips.hxx>
#include <gp_Lin.hxx>
#include <utility>

namespace interop {
namespace {

constexpr int kMaxSegments = 1000;
constexpr int kMaxDegree = 9;

host::StraightData AdaptLine(const gp_Lin& line, corvane::Interval range) {
    host::StraightData straight(ToPosition(line.Location()), ToVector(line.Direction()));
    straight.range = range;
    return straight;
}

host::EllipseData AdaptConic(const gp_Ax2& frame, double major, double minor, corvane::Interval range) {
    // The major axis carries its length, the minor only a ratio: radii 4 and 2 give 0.5, and a
    // circle gives 1.
    return {ToPosition(frame.Location()), ToVector(frame.Direction()), major * ToVector(frame.XDirection()),
            minor / major, range};
}

host::NurbsCurveData AdaptSpline(const Geom_BSplineCurve& spline) {
    std::vector<corvane::Position> points;
    for (const gp_Pnt& pole : spline.Poles()) points.push_back(ToPosition(pole));
    // KnotSequence repeats each knot by its multiplicity. Weights() is null for a spline that
    // isn't rational, so it is dereferenced only after the check.
    return {spline.Degree(), std::move(points), ToList(spline.KnotSequence()),
            spline.IsRational() ? ToList(*spline.Weights()) : std::vector<double>()};
}

Handle(Geom_BSplineCurve) ToSpline(const GeomAdaptor_Curve& curve) {
    double first = curve.FirstParameter();
    double last = curve.LastParameter();
    // A curve that isn't periodic can't be cut outside its bounds: one over 0 to 1, asked for -0.1
    // to 1, is cut from 0. A periodic one may run past its seam.
    if (!curve.Curve()->IsPeriodic()) {
        first = std::max(first, curve.Curve()->FirstParameter());
        last = std::min(last, curve.Curve()->LastParameter());
    }
    if (curve.GetType() == GeomAbs_BSplineCurve) {
        // Cutting also unwraps a periodic spline and clamps its ends.
        auto spline = Handle(Geom_BSplineCurve)::DownCast(curve.BSpline()->Copy());
        // Segment changes the spline in place, hence the copy.
        spline->Segment(first, last);
        return spline;
    }
    const Handle(Geom_Curve) stretch = new Geom_TrimmedCurve(curve.Curve(), first, last);
    // An offset curve has in general no exact spline form, so it is approximated.
    if (curve.GetType() != GeomAbs_OffsetCurve) return GeomConvert::CurveToBSplineCurve(stretch);
    return GeomConvert_ApproxCurve(stretch, kApproximationTolerance, GeomAbs_C1, kMaxSegments, kMaxDegree).Curve();
}

}  // namespace

host::AnyCurve AdaptCurve(const Handle(Geom_Curve) & curve, double first, double last) {
    // The adaptor looks through a trimmed curve to its basis, so an arc still counts as a circle.
    const GeomAdaptor_Curve basis(curve, first, last);
    switch (basis.GetType()) {
        case GeomAbs_Line: return AdaptLine(basis.Line(), {first, last});
        case GeomAbs_Circle: {
            const gp_Circ circle = basis.Circle();
            return AdaptConic(circle.Position(), circle.Radius(), circle.Radius(), {first, last});
        }
        case GeomAbs_Ellipse: {
            const gp_Elips ellipse = basis.Ellipse();
            return AdaptConic(ellipse.Position(), ellipse.MajorRadius(), ellipse.MinorRadius(), {first, last});
        }
        default: return AdaptSpline(*ToSpline(basis));
    }
}

}  // namespace interop
