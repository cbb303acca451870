/*
 * Draws a stretch of a parameter line from points evaluated on the surface, fitting an arc or a
 * circle through three of them and falling back to a polyline where the fit fails.
 */
#include "acis/render/tess/isoline_curves.h"

#include "kit/ge/curve3d.h"
#include "kit/gi/world_draw.h"

namespace zkx {

bool IsolineCurve::isFullTurn() const
{
    // The run has to be -pi to pi itself: 0 to 2 pi is as long and does not count.
    return std::abs(run.lowerBound() + kPi) < kZeroStep && std::abs(run.upperBound() - kPi) < kZeroStep;
}

// `segments` must be at least 1, since 0 would evaluate the run at 0/0.
void IsolineCurve::drawAsPolyline(int segments, OdGiCommonDraw& draw) const
{
    std::vector<OdGePoint3d> points;
    for (int i = 0; i <= segments; ++i)
        points.push_back(pointAt(run.at(double(i) / segments)));
    draw.geometry().polyline(points);
}

void IsolineCurve::drawAsArc(OdGiCommonDraw& draw) const
{
    const OdGePoint3d start = pointAt(run.lowerBound());
    if (const auto arc = OdGeCircArc3d::throughPoints(start, pointAt(run.at(0.5)), pointAt(run.upperBound())))
        draw.geometry().circularArc(arc->center(), arc->radius(), arc->normal(), start - arc->center(), arc->sweep());
    else
        drawAsPolyline(2, draw);
}

void IsolineCurve::drawAsCircle(const std::array<double, 3>& angles, OdGiCommonDraw& draw) const
{
    const std::array points{pointAt(angles[0]), pointAt(angles[1]), pointAt(angles[2])};
    if (OdGeCircArc3d::throughPoints(points[0], points[1], points[2]))
        draw.geometry().circleThrough3Points(points[0], points[1], points[2]);
    else
        draw.geometry().polyline(points);
}

} // namespace zkx
