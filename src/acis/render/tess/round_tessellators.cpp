/*
 * Sets the steps, poles and circular iso-lines of tori, and of spheres as a special kind of them.
 * Here u runs round the tube and v round the axis, so a pole is a side of fixed u. Iso-lines over
 * a full turn are drawn as circles and shorter ones as arcs.
 */
#include "acis/render/tess/round_tessellators.h"

#include "acis/render/tess/isoline_curves.h"
#include "acis/render/tess/side_walks.h"

namespace zkx {

wrSurface::Steps wrTorus::computeSteps() const
{
    const double tube = std::abs(torus().minorRadius());
    // The steps in v are set for the widest circle round the axis. A lemon with R = -1 and r = 3
    // has it at radius 2.
    return {stepRound(tube), stepRound(torus().majorRadius() + tube)};
}

std::uint32_t wrTorus::singularSides() const
{
    const double major = torus().majorRadius(), tube = std::abs(torus().minorRadius());
    const bool isApple = 0 < major && major < tube, isLemon = major < 0 && tube + kZeroStep > -major;
    if (!isApple && !isLemon)
        return 0;
    // The lemon test admits a tube shorter than |R| by up to `kZeroStep`, where the ratio exceeds
    // 1 and `acos` would have no result without the limit. An apple with R = 1 and r = 2 has g =
    // pi/3 and its poles at -2 pi/3 and 2 pi/3.
    const double g = std::acos(std::min(1.0, std::abs(major / tube)));
    const double high = isApple ? kPi - g : g;
    std::uint32_t sides = 0;
    if (std::abs(envelope()[kU].lowerBound() + high) < kZeroStep)
        sides |= sideBit(kLeft);
    if (std::abs(envelope()[kU].upperBound() - high) < kZeroStep)
        sides |= sideBit(kRight);
    return sides;
}

bool wrTorus::collapses(Side side) const
{
    return (singularSides() & sideBit(side)) != 0;
}

void wrTorus::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    constexpr double kShortestArc = 1e-6;
    const IsolineCurve curve{*this, fixed, value, run};
    if (curve.isFullTurn())
        curve.drawAsCircle({0, kPi, -kHalfPi}, draw);
    else if (fixed == kV || run.length() >= kShortestArc)
        curve.drawAsArc(draw);
}

void wrTorus::appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool, bool, const OdGeNurbCurve2d*,
                                              std::vector<OdGePoint2d>* output) const
{
    if (!output)
        return;
    const double u = surface().paramOf(start).x;
    const bool upward = u < 0;
    appendSideWalk(*output, kU, u, upward ? -kPi : kPi, upward ? kPi : -kPi, stepV(false));
    // The walk is closed with the first point of `output`, which is the walk's own start only if
    // `output` came in empty.
    output->push_back(output->front());
}

// A torus of major radius 0 is neither apple nor lemon and gets no singular sides, so the poles
// are tested here by latitude.
bool wrSphere::collapses(Side side) const
{
    const OdGeInterval& latitudes = envelope()[kU];
    return (side == kLeft && std::abs(latitudes.lowerBound() + kHalfPi) < kZeroStep) ||
           (side == kRight && std::abs(latitudes.upperBound() - kHalfPi) < kZeroStep);
}

int wrSphere::isolineCount(Direction fixed) const
{
    const int meridians = wrTorus::isolineCount(fixed);
    // Both divisions drop the remainder: 10 meridians go with 5 - 1 + 1 = 5 parallels.
    return fixed == kV ? meridians : meridians / 2 - meridians / 10 + 1;
}

GridLines wrSphere::getIsolineGrid(Direction fixed, const OdGeInterval&) const
{
    const int count = isolineCount(fixed);
    // Five parallels are pi/6 apart, counted from the pole at -pi/2, which leaves five between the
    // poles. Meridians need no extra gap, since -pi and pi are the same one.
    return fixed == kU ? GridLines{-kHalfPi, kPi / (count + 1)} : GridLines{-kPi, kTwoPi / count};
}

void wrSphere::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    const IsolineCurve curve{*this, fixed, value, run};
    // A whole parallel that has shrunk to a pole is not drawn.
    if (!curve.isFullTurn())
        curve.drawAsArc(draw);
    else if (curve.pointAt(0).distanceTo(curve.pointAt(kPi)) / 2 > kZeroStep)
        curve.drawAsCircle({0, kHalfPi, kPi}, draw);
}

} // namespace zkx
