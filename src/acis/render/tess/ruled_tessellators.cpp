/*
 * Sets the steps of cylinders and cones, draws their lines and walks round a cone's apex. Lines of
 * constant v are rulings and lines of constant u go round the axis. The shared base samples the
 * latter, while the circular surfaces replace that with a true circle or arc.
 */
#include "acis/render/tess/ruled_tessellators.h"

#include "acis/render/tess/isoline_curves.h"
#include "acis/render/tess/side_walks.h"
#include "kit/gi/world_draw.h"

namespace zkx {

void wrRuledQuadric::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    if (fixed == kV)
        IsolineCurve{*this, fixed, value, run}.drawAsPolyline(1, draw);
    else
        wrSurface::drawIsoline(fixed, value, run, draw);
}

void wrRuledQuadric::drawCircularIsoline(double u, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    const IsolineCurve curve{*this, kU, u, run};
    if (!curve.isFullTurn())
        return curve.drawAsArc(draw);
    // At a cone's apex the circle has no radius, and is drawn as it is.
    const OdGePoint3d start = curve.pointAt(0), opposite = curve.pointAt(kPi);
    draw.geometry().circle(start + (opposite - start) * 0.5, start.distanceTo(opposite) * 0.5, quadric().axis());
}

void wrCylinder::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    if (fixed == kU)
        drawCircularIsoline(value, run, draw);
    else
        wrRuledQuadric::drawIsoline(fixed, value, run, draw);
}

wrSurface::Steps wrCylinder::computeSteps() const
{
    return {stepAlong(quadric().majorRadius()), stepRound(quadric().majorRadius())};
}

wrSurface::Steps wrEllipCone::computeSteps() const
{
    return {stepAlong(radiusRatio() * cone().cosine()), stepRound(radiusRatio())};
}

bool wrEllipCone::collapses(Side side) const
{
    // Dividing by the apex's u makes the tolerance relative: an apex at u = 1000 is matched within
    // 1e-7.
    return fixedDirection(side) == kU && std::abs(sideBound(envelope(), side) / cone().uOfApex() - 1) < kZeroStep;
}

void wrEllipCone::appendDegenerateEdgeParamPoints(const OdGePoint3d& start, bool, bool, const OdGeNurbCurve2d*,
                                                  std::vector<OdGePoint2d>* output) const
{
    if (!output)
        return;
    // The sense of the walk follows the face's agreement with the cone, turned over by a negative half angle, which
    // puts the apex on the other side of the base.
    const bool isHalfAngleNegative = std::asin(cone().sine()) < 0;
    // An agreeing face with a positive half angle walks from -pi to pi. Changing one of the two
    // turns the walk round, and changing both restores it.
    const bool downward = faceAgrees() == isHalfAngleNegative;
    // Only the u of `start` is used, because at the apex each v gives the same point.
    appendSideWalk(*output, kU, surface().paramOf(start).x, downward ? kPi : -kPi, downward ? -kPi : kPi, stepV(false));
    // The closing point is the first in `output`, so `output` has to be empty on entry for the
    // walk to end where it began.
    output->push_back(output->front());
}

wrSurface::Steps wrCone::computeSteps() const
{
    // The radius itself stands here in place of the ratio used for elliptical cones, which is 1
    // for a circular cone of whatever size.
    return {stepAlong(cone().majorRadius() * cone().cosine()), stepRound(cone().majorRadius())};
}

void wrCone::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    if (fixed == kU)
        drawCircularIsoline(value, run, draw);
    else
        wrSurface::drawIsoline(fixed, value, run, draw);
}

} // namespace zkx
