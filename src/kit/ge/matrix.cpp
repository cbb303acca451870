/*
 * Builds affine transforms from their axes and inverts them. Matrices are put together by columns
 * in `fromAxes` or by rows in `fromRows`, which hands the transposed vectors to the former.
 */
#include "kit/ge/matrix.h"

#include <algorithm>

namespace zkx {
namespace {

OdGeMatrix3d fromRows(const OdGeVector3d& x, const OdGeVector3d& y, const OdGeVector3d& z)
{
    return OdGeMatrix3d::fromAxes({}, {x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z});
}

} // namespace

OdGeMatrix3d OdGeMatrix3d::fromAxes(const OdGePoint3d& origin, const OdGeVector3d& x, const OdGeVector3d& y,
                                    const OdGeVector3d& z)
{
    return {{{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}, {0, 0, 0, 1}}};
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGeVector3d& axis)
{
    const OdGeVector3d unit = axis.normalOr(kZAxis);
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return fromAxes({}, kXAxis.rotatedBy(cosine, sine, unit), kYAxis.rotatedBy(cosine, sine, unit),
                    kZAxis.rotatedBy(cosine, sine, unit));
}

OdGeMatrix3d OdGeMatrix3d::planeToWorld(const OdGeVector3d& normal)
{
    // The axes below come out as the identity's, to the last bit, unless a zero has its sign.
    if (normal == kZAxis && !std::signbit(normal.x) && !std::signbit(normal.y))
        return {};
    const OdGeVector3d z = normal.normalOr(kZAxis);
    const OdGeVector3d x = z.perpVector();
    return fromAxes({}, x, z.crossProduct(x), z);
}

OdGeMatrix3d OdGeMatrix3d::worldToPlane(const OdGeVector3d& normal)
{
    // The axes of the plane are perpendicular unit vectors, so turning columns into rows inverts
    // the matrix without a division.
    const OdGeMatrix3d plane = planeToWorld(normal);
    return fromRows(plane.xAxis(), plane.yAxis(), plane.zAxis());
}

double OdGeMatrix3d::scale() const
{
    return std::max({xAxis().length(), yAxis().length(), zAxis().length()});
}

std::optional<OdGeMatrix3d> OdGeMatrix3d::inverse() const
{
    const double determinant = det();
    // Rejects zero, subnormal, infinite and NaN determinants alike, before anything is divided by
    // one.
    if (!std::isnormal(determinant))
        return std::nullopt;
    // Each row is perpendicular to two of the axes and gives 1 with the third. For a scaling by 2,
    // 4 and 5 the determinant is 40 and the first row is (20, 0, 0) / 40, which is 0.5 in x.
    const OdGeMatrix3d linear =
        fromRows(yAxis().crossProduct(zAxis()) / determinant, zAxis().crossProduct(xAxis()) / determinant,
                 xAxis().crossProduct(yAxis()) / determinant);
    // The translation stands on the right because it has to be undone before the linear part.
    return linear * translation(-origin().asVector());
}

} // namespace zkx
