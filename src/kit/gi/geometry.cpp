#include "kit/gi/geometry.h"

namespace zkx {

void OdGiGeometry::pushModelTransformByNormal(const OdGeVector3d& normal)
{
    pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
}

void OdGiGeometry::circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
{
    if (const auto arc = OdGeCircArc3d::throughPoints(first, second, third))
        circle(arc->center(), arc->radius(), arc->normal());
}

void OdGiGeometry::circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle,
                                             const OdGePoint3d& end, OdGiArcType type)
{
    if (const auto arc = OdGeCircArc3d::throughPoints(start, middle, end))
        circularArc(arc->center(), arc->radius(), arc->normal(), arc->refVec(), arc->sweep(), type);
}

void OdGiGeometry::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                        double height, double widthFactor, double oblique, std::string_view text)
{
    textWithStyle(position, normal, direction, text, false,
                  {.textSize = height, .xScale = widthFactor, .obliquingAngle = oblique});
}

} // namespace zkx
