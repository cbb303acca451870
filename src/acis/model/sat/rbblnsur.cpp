#include "acis/model/sat/rbblnsur.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sweep.h"

#include <algorithm>

namespace zkx::sat {
namespace {

bool isPlainSurface(const BlendSupport& support)
{
    return support.underlyingSurf && !support.crvToSupportBlend &&
           (!support.underlyingBSpline || support.underlyingSurf->isSpline());
}

bool unexpectedData(const BlendData& blend)
{
    return !isPlainSurface(blend.leftSupport) || !isPlainSurface(blend.rightSupport) ||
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

/// Where the ball about `center`, at the spine's parameter `v`, touches the support.
std::optional<aPoint> projectOnSupport(const aPoint& center, double v, const BlendSupport& support)
{
    if (support.underlyingSurf->isSpline())
        return CurveOnSurface{support.underlyingBSpline.get(), support.underlyingSurf.get()}.pointAt(v);
    return support.underlyingSurf->project(center);
}

struct ContactArc {
    c_Circle circle;
    ParamRange angles;
};

std::optional<ContactArc> contactArc(const BlendData& blend, const c_NURBSCurve& spine, double v)
{
    constexpr double kNarrowest = 0.001;
    const auto center = spine.getPointAt(v);
    const auto left = center ? projectOnSupport(*center, v, blend.leftSupport) : std::nullopt;
    const auto right = center ? projectOnSupport(*center, v, blend.rightSupport) : std::nullopt;
    if (!left || !right)
        return std::nullopt;

    const c_Circle circle(*center, -spine.tangentAtParameter(v), std::abs(blend.leftOffset));
    const auto [low, high] = std::minmax({circle.getParameterOf(*left), circle.getParameterOf(*right)});
    const ParamRange angles = high - low > kPi ? ParamRange{high, low + kTwoPi} : ParamRange{low, high};
    if (angles.length() < kNarrowest)
        return ContactArc{circle, {angles.low - kNarrowest, angles.high + kNarrowest}};
    return ContactArc{circle, angles};
}

/// As many as the widest cross section needs, for all must have the same number.
int countSegments(const BlendData& blend, const c_NURBSCurve& spine)
{
    int count = 1;
    for (const double v : spine.basis().distinctKnots()) {
        if (const auto arc = contactArc(blend, spine, v))
            count = std::max(count, segmentCountForSweep(arc->angles.length()));
    }
    return count;
}

} // namespace

c_NURBSSurface rbblnsur::createNURBS() const
{
    if (unexpectedData(blend()))
        return {};
    const c_NURBSCurve spine = makeSpine(blend());
    const int segmentCount = countSegments(blend(), spine);
    return sweepToNURBS(spine, [&](double v) -> c_NURBSCurve {
        const auto arc = contactArc(blend(), spine, v);
        if (!arc)
            return {};
        return c_NURBSEllipse(arc->circle, arc->angles.low, arc->angles.high, KnotMode::unit, segmentCount);
    });
}

} // namespace zkx::sat
