#include "acis/render/tess/ruled_tessellators.h"

#include "acis/render/tess/isoline_curves.h"

namespace zkx {

void wrRuledQuadric::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    IsolineCurve{*this, fixed, value, run}.drawAsPolyline(1, draw);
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
    return fixedDirection(side) == kU && std::abs(sideBound(envelope(), side) / cone().uOfApex() - 1) < kZeroStep;
}

wrSurface::Steps wrCone::computeSteps() const
{
    return {stepAlong(cone().majorRadius() * cone().cosine()), stepRound(cone().majorRadius())};
}

void wrCone::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    wrSurface::drawIsoline(fixed, value, run, draw);
}

} // namespace zkx
