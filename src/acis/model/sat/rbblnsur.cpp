#include "acis/model/sat/rbblnsur.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_reader.h"
#include "acis/model/sat/sweep.h"

#include <algorithm>

namespace zkx::sat {
namespace {

/// Bits 1, 2 and 4 of `rbblnsur::unexpectedData`, for one support.
unsigned unexpectedSupport(const BlendSupport& support)
{
    return (support.underlyingSurf ? 0u : 1u) | (support.crvToSupportBlend ? 2u : 0u) |
           (support.underlyingBSpline && !(support.underlyingSurf && support.underlyingSurf->isSpline()) ? 4u : 0u);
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

struct Ball {
    aPoint center;
    double radius;
    /// The spine's parameter at the centre.
    double v;
};

/// On a spline the ball touches where the saved line of contact stands at the spine's parameter.
std::optional<aPoint> contactOnSpline(const Ball& ball, const BlendSupport& support)
{
    return CurveOnSurface{support.underlyingBSpline.get(), support.underlyingSurf.get()}.pointAt(ball.v);
}

std::optional<aPoint> projectOnSupport(const Ball& ball, const BlendSupport& support)
{
    return support.underlyingSurf->isSpline() ? contactOnSpline(ball, support)
                                              : support.underlyingSurf->project(ball.center);
}

/// The ball's circle across the spine at `v`, and the angles of the left and the right contact on it.
struct Contacts {
    c_Circle circle;
    double left, right;
};

std::optional<Contacts> contactsAt(const BlendData& blend, const c_NURBSCurve& spine, double v)
{
    const auto center = spine.getPointAt(v);
    if (!center)
        return std::nullopt;
    const Ball ball{*center, std::abs(blend.leftOffset), v};
    const auto left = projectOnSupport(ball, blend.leftSupport), right = projectOnSupport(ball, blend.rightSupport);
    if (!left || !right)
        return std::nullopt;
    const c_Circle circle(*center, -spine.tangentAtParameter(v), ball.radius);
    return Contacts{circle, circle.getParameterOf(*left), circle.getParameterOf(*right)};
}

/// The most segments that the arc between the contacts takes at a knot of the spine, so that all cross sections have
/// the same number. Knots without both contacts are passed over.
int countSegments(const BlendData& blend, const c_NURBSCurve& spine)
{
    int count = 0;
    for (const double t : spine.basis().distinctKnots()) {
        if (const auto contacts = contactsAt(blend, spine, t)) {
            double sweep = std::abs(contacts->right - contacts->left);
            if (sweep > kPi)
                sweep = kTwoPi - sweep;
            count = std::max(count, segmentCountForSweep(sweep));
        }
    }
    return count;
}

c_NURBSCurve makeCrossSection(const Contacts& contacts, int segmentCount)
{
    constexpr double kNarrowest = 0.001;
    double low = std::min(contacts.left, contacts.right), high = std::max(contacts.left, contacts.right);
    if (high - low > kPi) {
        std::tie(low, high) = std::pair(high, low + kTwoPi);
    } else if (high - low < kNarrowest) {
        low -= kNarrowest;
        high += kNarrowest;
    }
    return c_NURBSEllipse(contacts.circle, low, high, KnotMode::unit, segmentCount);
}

} // namespace

void rbblnsur::readRadius(SatReader& in, bool left)
{
    (left ? leftR_ : rightR_) = in.readDouble();
}

unsigned rbblnsur::unexpectedData() const
{
    const BlendData& data = blend();
    return unexpectedSupport(data.leftSupport) | unexpectedSupport(data.rightSupport) << 3 |
           (data.refCurve ? 0u : 64u) | (data.leftOffset != data.rightOffset ? 128u : 0u) |
           (data.numRadii != 0 ? 256u : 0u) | (data.crossSection.shape != BlendCrossSection::Shape::unset ? 512u : 0u);
}

c_NURBSSurface rbblnsur::createNURBS() const
{
    if (unexpectedData() != 0)
        return {};
    const c_NURBSCurve spine = makeSpine(blend());
    if (spine.empty())
        return {};
    const int segmentCount = countSegments(blend(), spine);
    const auto crossSection = [&](double v) {
        const auto contacts = contactsAt(blend(), spine, v);
        return contacts ? makeCrossSection(*contacts, segmentCount) : c_NURBSCurve();
    };
    return sweepToNURBS(spine, crossSection);
}

} // namespace zkx::sat
