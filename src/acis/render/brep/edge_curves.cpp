/*
 * Turns the curve of an edge and the parameter curve of a coedge into geometry of the kit. For an
 * edge, the type name of the curve record picks a builder, which answers null when the library
 * curve does not fit, and the caller then gets Lacking. The three builders take their extent from
 * different places: an ellipse from the edge's vertices, a line from the range in its record, a
 * spline from its own knots. Vertex points are put in the curve's direction before an ellipse is
 * trimmed with them.
 */
#include "acis/render/brep/edge_curves.h"

#include "acis/model/sat/intcurve_records.h"
#include "acis/render/brep/library_values.h"
#include "kit/base/error.h"

namespace zkx {
namespace {

/// Nothing when the kit refuses the degree, the knots or the weights. A curve in (u, v) always has its weights; one
/// in space only when it is rational.
template <class Point> std::optional<OdGeNurbCurve<Point>> toKitNurbs(const sat::c_NURBSCurve& curve)
{
    constexpr bool isParamCurve = std::is_same_v<Point, OdGePoint2d>;
    std::vector<Point> points;
    std::vector<double> weights;
    for (const sat::pPoint& point : curve.controlPoints()) {
        if constexpr (isParamCurve)
            points.push_back(toKit(point.toAffine()).xy());
        else
            points.push_back(toKit(point.toAffine()));
        if (isParamCurve || curve.isRational())
            weights.push_back(point.w);
    }
    try {
        return OdGeNurbCurve<Point>(curve.degree(), toKit(curve.knots()), std::move(points), std::move(weights),
                                    curve.isClosed());
    } catch (const OdError&) {
        return std::nullopt;
    }
}

/// Within [0, 2 pi], and exactly on either end when it lies that close.
double normalisedAngle(double angle)
{
    // Without the snap, a start angle of -1e-12 would be lifted by a whole turn to just under 2
    // pi, and the arc would begin at the wrong end of the range.
    constexpr double kOnEnd = 1e-10;
    if (std::abs(angle) < kOnEnd)
        return 0;
    if (std::abs(angle - kTwoPi) < kOnEnd)
        return kTwoPi;
    // An infinite angle stays infinite however many turns are added or taken away, so the loops
    // below would not end.
    if (!std::isfinite(angle))
        return angle;
    while (angle < 0)
        angle += kTwoPi;
    while (angle > kTwoPi)
        angle -= kTwoPi;
    return angle;
}

std::unique_ptr<OdGeCurve3d> makeEllipse(const sat::c_Curve& curve, const EdgeEnds& ends)
{
    const auto* ellipse = dynamic_cast<const sat::c_Ellipse*>(&curve);
    if (!ellipse)
        return nullptr;
    auto arc =
        std::make_unique<OdGeEllipArc3d>(toKit(ellipse->center()), toKit(ellipse->xAxis()), toKit(ellipse->yAxis()),
                                         ellipse->majorRadius(), ellipse->minorRadius());
    // Ends that coincide, which includes the case of just one vertex with a point, give no range
    // to trim to, so the arc keeps the angles it was built with.
    if (!ends.coincide()) {
        double start = normalisedAngle(arc->paramOf(ends.start));
        const double end = normalisedAngle(arc->paramOf(ends.end));
        // The arc has to run upwards from start to end. A start of 3 pi / 2 with an end of pi / 2
        // becomes -pi / 2 to pi / 2, which passes through 0.
        while (start > end)
            start -= kTwoPi;
        arc->setAngles(start, end);
    }
    return arc;
}

std::unique_ptr<OdGeCurve3d> makeLine(const sat::c_Curve& curve, const sat::acis_Interval& range)
{
    const auto* line = dynamic_cast<const sat::c_Line*>(&curve);
    if (!line)
        return nullptr;
    auto segment = std::make_unique<OdGeLineSeg3d>(toKit(line->point()), toKit(line->unitDirection()));
    // A missing bound reads as 0, which is not a real end, so a half-open range is not applied at
    // all.
    if (range.isFinite())
        segment->setInterval({range.lowerBound(), range.upperBound()});
    return segment;
}

std::unique_ptr<OdGeCurve3d> makeSpline(const sat::c_Curve& curve, bool reversed)
{
    auto spline = curve.nurbsCurve() ? toKitNurbs<OdGePoint3d>(*curve.nurbsCurve()) : std::nullopt;
    if (!spline)
        return nullptr;
    // This turns the converted copy round; the library's curve is const and stays as it is.
    if (reversed)
        spline->reverseParam();
    return std::make_unique<OdGeNurbCurve3d>(std::move(*spline));
}

/// The parameters of the elliptic quadrics in a file are not those of the kit.
bool sharesParametersWithKit(const sat::c_Surface* surface)
{
    return surface && surface->className() != sat::c_EllCone::kClassName &&
           surface->className() != sat::c_EllCylinder::kClassName;
}

} // namespace

EdgeEnds edgeEndPoints(const OdBrEdge& edge)
{
    EdgeEnds ends;
    const bool hasStart = edge.getVertex1().getPoint(ends.start) == OdBrResult::Ok;
    const bool hasEnd = edge.getVertex2().getPoint(ends.end) == OdBrResult::Ok;
    // A failed getPoint leaves its argument alone, so with no points at all both ends keep their
    // initial value and still count as paired.
    return {hasStart ? ends.start : ends.end, hasEnd ? ends.end : ends.start, hasStart == hasEnd};
}

bool edgeEndPoints(const OdBrEdge& edge, OdGePoint3d* start, OdGePoint3d* end)
{
    const EdgeEnds ends = edgeEndPoints(edge);
    if (start)
        *start = ends.start;
    if (end)
        *end = ends.end;
    return ends.isPaired;
}

EdgeEnds edgeEndPointsAlongCurve(const OdBrEdge& edge)
{
    EdgeEnds ends = edgeEndPoints(edge);
    if (!edge.isForward())
        std::swap(ends.start, ends.end);
    return ends;
}

OdBrResult OdBrEdge::getCurveKind(CurveKind& kind) const
{
    if (isNull())
        return OdBrResult::Unanswerable;
    if (!record_->curve)
        return OdBrResult::Lacking;
    const std::string_view name = record_->curve->typeName();
    // Every name but these two counts as a line. A curve that is none is then turned down by the
    // cast in makeLine, so getCurve answers Lacking for it.
    kind = name == "ellipse" ? CurveKind::Ellipse : name == "intcurve" ? CurveKind::Spline : CurveKind::Line;
    return OdBrResult::Ok;
}

OdBrResult OdBrEdge::getCurve(std::unique_ptr<OdGeCurve3d>& curve) const
{
    curve.reset();
    CurveKind kind{};
    if (const OdBrResult result = getCurveKind(kind); result != OdBrResult::Ok)
        return result;
    const sat::c_Curve* libraryCurve = record_->curve->getLibraryCurve();
    if (!libraryCurve)
        return OdBrResult::Unanswerable;
    switch (kind) {
    case CurveKind::Ellipse: curve = makeEllipse(*libraryCurve, edgeEndPointsAlongCurve(*this)); break;
    case CurveKind::Line: curve = makeLine(*libraryCurve, record_->curve->getRange()); break;
    case CurveKind::Spline: curve = makeSpline(*libraryCurve, record_->curve->isReversed()); break;
    }
    return curve ? OdBrResult::Ok : OdBrResult::Lacking;
}

OdBrResult OdBrCoEdge::getParamCurve(OdGeNurbCurve2d& curve) const
{
    if (isNull())
        return OdBrResult::Unanswerable;
    const sat::acis_PCurve* pcurve = record_->pcurve;
    // The check on the face also covers the loop, and both are followed without a further test to
    // reach the surface below.
    if (!pcurve || !pcurve->getIntCur() || getLoop().getFace().isNull())
        return OdBrResult::Lacking;
    // The pcurve must be the one that lies on this face's own surface, since (u, v) of another
    // surface would mean nothing here.
    const auto side = pcurve->getIntCur()->pcurveForSurface(record_->loop->face->surface);
    if (!side || !side->curve || !sharesParametersWithKit(side->surface->getLibrarySurface()))
        return OdBrResult::Lacking;
    auto converted = toKitNurbs<OdGePoint2d>(*side->curve);
    if (!converted)
        return OdBrResult::Lacking;
    // The caller's curve is written only from here on, so it is unchanged whenever the answer is
    // not Ok.
    curve = std::move(*converted);
    if (!pcurve->forward)
        curve.reverseParam();
    curve.translateBy({pcurve->uOffset, pcurve->vOffset});
    return OdBrResult::Ok;
}

} // namespace zkx
