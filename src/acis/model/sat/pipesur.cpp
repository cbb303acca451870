/*
 * Builds a pipe surface by sweeping a circular arc along a spine. At each parameter v the spine
 * gives the centre and tangent, and the zero curve at the same v gives the direction of angle
 * zero, so the two must share their parameters. Without an approximation of the zero curve the
 * surface is empty.
 */
#include "acis/model/sat/pipesur.h"

#include "acis/model/geom/circle.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/sat/intcurve_records.h"
#include "acis/model/sat/sat_reader.h"
#include "acis/model/sat/sweep.h"

namespace zkx::sat {

void pipesur::readData(SatReader& in)
{
    radius_ = in.readDouble();
    // Taken before the sign is dropped: -2 is kept as radius 2 and true.
    radiusWasNegative_ = radius_ < 0;
    radius_ = std::abs(radius_);
    spineCurve_ = in.restoreCurve();
    zeroCurve_ = in.restoreCurve();
    angleRange_ = acis_Interval(in);
}

c_NURBSCurve pipesur::makeSpine() const
{
    if (const auto* record = dynamic_cast<const acis_Ellipse*>(spineCurve_.get())) {
        // An ellipse without a finite range is taken once round.
        const acis_Interval arc = record->getRange().isFinite() ? record->getRange() : acis_Interval(0, kTwoPi);
        return c_NURBSEllipse(record->ellipse, arc.low, arc.high, KnotMode::angles);
    }
    const c_NURBSCurve* approximation = approximationOf(spineCurve_.get());
    return approximation ? *approximation : c_NURBSCurve();
}

c_NURBSSurface pipesur::createNURBS() const
{
    const c_NURBSCurve* zeroCurveNurbs = approximationOf(zeroCurve_.get());
    if (!zeroCurveNurbs)
        return {};
    const c_NURBSCurve spine = makeSpine();
    return sweepToNURBS(spine, [&](double v) { return makeCrossSection(spine, *zeroCurveNurbs, v); });
}

c_NURBSCurve pipesur::makeCrossSection(const c_NURBSCurve& spine, const c_NURBSCurve& zeroCurveNurbs, double v) const
{
    const auto center = spine.getPointAt(v), atAngleZero = zeroCurveNurbs.getPointAt(v);
    if (!center || !atAngleZero)
        return {};
    const aVector tangent = spine.tangentAtParameter(v);
    // A negative radius flips the tangent given to the circle, so its angles run the other way
    // round.
    const c_Circle circle(*center, *atAngleZero - *center, radiusWasNegative_ ? -tangent : tangent, radius_);
    ParamRange angles{-kPi, kPi};
    angleRange_.applyBounds(angles);
    return c_NURBSEllipse(circle, angles.low, angles.high, KnotMode::angles);
}

} // namespace zkx::sat
