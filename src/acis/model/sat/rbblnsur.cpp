#include "acis/model/sat/rbblnsur.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sweep.h"

#include <algorithm>

namespace zkx::sat {
namespace {

bool isPlainSupport(const BlendSupport& support)
{
    if (!support.underlyingSurf)
        return support.crvToSupportBlend != nullptr;
    return !support.crvToSupportBlend && (!support.underlyingBSpline || support.underlyingSurf->isSpline());
}

bool unexpectedData(const BlendData& blend)
{
    return !isPlainSupport(blend.leftSupport) || !isPlainSupport(blend.rightSupport) ||
           blend.leftOffset != blend.rightOffset || blend.numRadii != 0;
}

c_NURBSCurve makeSpine(const BlendData& blend)
{
    if (const auto* record = dynamic_cast<const acis_Ellipse*>(blend.refCurve.get())) {
        ParamRange arc{-kPi, kPi};
        blend.legalRange.applyBounds(arc);
        blend.vParamRange.applyBounds(arc);
        return c_NURBSEllipse(record->ellipse, arc.low, arc.high, KnotMode::angles);
    }
    const c_NURBSCurve* approximation = approximationOf(blend.refCurve.get());
    return approximation ? *approximation : c_NURBSCurve();
}

std::optional<aPoint> nearestPoint(const acis_Curve& curve, const aPoint& p)
{
    // An ellipse by itself only knows the parameters of its own points.
    if (const auto* record = dynamic_cast<const acis_Ellipse*>(&curve)) {
        const c_NURBSEllipse whole(record->ellipse, -kPi, kPi, KnotMode::angles);
        return whole.getPointAt(whole.invert(p).parameter);
    }
    return curve.getPointAt(curve.getParameterOf(p));
}

struct Ball {
    aPoint center;
    double radius;
    /// The spine's parameter at the centre.
    double v;
};

/// The saved line of contact is in the parameters of the true support. Those of a built one differ a little, and files
/// hold lines that are out of date, so the nearest point is taken where that is closer to the ball.
std::optional<aPoint> contactOnSpline(const Ball& ball, const BlendSupport& support)
{
    const c_NURBSSurface* surface = support.underlyingSurf->getNurbsSurface();
    if (!surface || !support.underlyingBSpline)
        return std::nullopt;
    const auto gap = [&](const std::optional<aPoint>& p) {
        return p ? std::abs(p->distanceTo(ball.center) - ball.radius) : HUGE_VAL;
    };
    const auto saved = CurveOnSurface{support.underlyingBSpline.get(), support.underlyingSurf.get()}.pointAt(ball.v);
    if (gap(saved) < generalTolerance * ball.radius)
        return saved;
    const auto [u, v] = surface->getParametersOf(ball.center).at;
    const auto nearest = surface->getPointAt(u, v);
    return gap(nearest) < gap(saved) ? nearest : saved;
}

std::optional<aPoint> projectOnSupport(const Ball& ball, const BlendSupport& support)
{
    if (!support.underlyingSurf)
        return nearestPoint(*support.crvToSupportBlend, ball.center);
    return support.underlyingSurf->isSpline() ? contactOnSpline(ball, support)
                                              : support.underlyingSurf->project(ball.center);
}

/// The ball's circle across the spine, and the shorter way on it from the left contact to the right one.
struct ContactArc {
    c_Circle circle;
    double start, signedSweep;
};

std::optional<ContactArc> contactArc(const BlendData& blend, const c_NURBSCurve& spine, double v)
{
    const auto center = spine.getPointAt(v);
    if (!center)
        return std::nullopt;
    const Ball ball{*center, std::abs(blend.leftOffset), v};
    const auto left = projectOnSupport(ball, blend.leftSupport), right = projectOnSupport(ball, blend.rightSupport);
    if (!left || !right)
        return std::nullopt;
    const c_Circle circle(*center, -spine.tangentAtParameter(v), ball.radius);
    const double start = circle.getParameterOf(*left);
    return ContactArc{circle, start, normalizeAngle(circle.getParameterOf(*right) - start)};
}

/// All cross sections must have the same number of segments and turn the same way. The widest decides both, for where
/// a blend runs out to a point its own contacts cannot tell.
double widestSweep(const BlendData& blend, const c_NURBSCurve& spine)
{
    std::vector<double> places = spine.basis().distinctKnots();
    places.push_back((spine.minParam() + spine.maxParam()) / 2);
    double widest = 0;
    for (const double v : places) {
        if (const auto arc = contactArc(blend, spine, v); arc && std::abs(arc->signedSweep) > std::abs(widest))
            widest = arc->signedSweep;
    }
    return widest;
}

c_NURBSCurve makeCrossSection(const ContactArc& arc, double widestSweep)
{
    constexpr double kNarrowest = 0.001;
    const double width = std::abs(arc.signedSweep), low = arc.start + std::min(arc.signedSweep, 0.0);
    const double margin = width < kNarrowest ? kNarrowest : 0;
    // The commonest blend is a quarter turn, give or take rounding, and needs only one segment.
    const ArcSegments segments{low - margin, low + width + margin,
                               segmentCountForSweep(std::abs(widestSweep) - kNarrowest)};
    const c_NURBSCurve section = segments.curveOn(arc.circle, {0, 1});
    return widestSweep < 0 ? section.reversedCopy() : section;
}

} // namespace

c_NURBSSurface rbblnsur::createNURBS() const
{
    if (unexpectedData(blend()))
        return {};
    const c_NURBSCurve spine = makeSpine(blend());
    const double widest = widestSweep(blend(), spine);
    const auto crossSection = [&](double v) {
        const auto arc = contactArc(blend(), spine, v);
        return arc ? makeCrossSection(*arc, widest) : c_NURBSCurve();
    };
    return sweepToNURBS(spine, crossSection, kSweepPrecision * std::abs(blend().leftOffset));
}

} // namespace zkx::sat
