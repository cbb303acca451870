#include "kit/gi/geometry.h"

#include <optional>

namespace zkx {
namespace {

struct Circumcircle {
    OdGePoint3d center;
    OdGeVector3d normal; ///< The points run counter-clockwise about it.
};

std::optional<Circumcircle> circumcircle(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
{
    const OdGeVector3d a = second - first;
    const OdGeVector3d b = third - first;
    const OdGeVector3d n = a.crossProduct(b);
    if (!(n.lengthSqrd() > 0.0) || a.isParallelTo(b))
        return std::nullopt;
    const OdGeVector3d toCenter = (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(n) / (2 * n.lengthSqrd());
    return Circumcircle{first + toCenter, n / n.length()};
}

} // namespace

void OdGiGeometry::pushModelTransformByNormal(const OdGeVector3d& normal)
{
    pushModelTransform(OdGeMatrix3d::planeToWorld(normal));
}

void OdGiGeometry::circleThrough3Points(const OdGePoint3d& first, const OdGePoint3d& second, const OdGePoint3d& third)
{
    if (const auto found = circumcircle(first, second, third))
        circle(found->center, found->center.distanceTo(first), found->normal);
}

void OdGiGeometry::circularArcThrough3Points(const OdGePoint3d& start, const OdGePoint3d& middle,
                                             const OdGePoint3d& end, OdGiArcType type)
{
    if (const auto found = circumcircle(start, middle, end)) {
        const OdGeVector3d startVector = start - found->center;
        circularArc(found->center, startVector.length(), found->normal, startVector,
                    startVector.angleTo(end - found->center, found->normal), type);
    }
}

void OdGiGeometry::text(const OdGePoint3d& position, const OdGeVector3d& normal, const OdGeVector3d& direction,
                        double height, double widthFactor, double oblique, std::string_view text)
{
    textWithStyle(position, normal, direction, text, false,
                  {.textSize = height, .xScale = widthFactor, .obliquingAngle = oblique});
}

} // namespace zkx
