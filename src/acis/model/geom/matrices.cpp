/*
 * Builds linear maps from axes and angles and joins them with a translation into homogeneous maps
 * for points and vectors. The rotation is the sum of three simpler matrices, and the 4x4 map takes
 * its upper rows from such a 3x3 matrix. Points go through the 4x4 map with weight 1 and vectors
 * with weight 0, so the translation column acts on points and drops out for vectors.
 */
#include "acis/model/geom/matrices.h"

namespace zkx::sat {

constexpr Matrix3x3 Matrix3x3::identity{{xAxisVector, yAxisVector, zAxisVector}};
constexpr Matrix3x3 Matrix3x3::zero{};
constexpr Matrix4x4 Matrix4x4::identity{Rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}}};
constexpr Matrix4x4 Matrix4x4::zero{Rows{}};

Matrix3x3 Matrix3x3::crossMatrix(const aVector& u)
{
    return {{{{0, -u.z, u.y}, {u.z, 0, -u.x}, {-u.y, u.x, 0}}}};
}

Matrix3x3 Matrix3x3::outer(const aVector& u, const aVector& v)
{
    return {{u.x * v, u.y * v, u.z * v}};
}

Matrix3x3 Matrix3x3::rotation(const aVector& axis, double angle)
{
    aVector u = axis;
    if (u.normalize() < generalTolerance)
        return identity;
    const double cosine = std::cos(angle);
    // Rodrigues' formula, cos·I + (1 - cos)·outer(u, u) + sin·K, holds only for a unit u, hence
    // the normalized copy. A quarter turn about the z axis takes the x axis to the y axis.
    return identity.scale(cosine).add(outer(u, u).scale(1 - cosine)).add(crossMatrix(u).scale(std::sin(angle)));
}

Matrix3x3 Matrix3x3::add(const Matrix3x3& other) const
{
    return {{rows[0] + other.rows[0], rows[1] + other.rows[1], rows[2] + other.rows[2]}};
}

Matrix3x3 Matrix3x3::scale(double s) const
{
    return {{s * rows[0], s * rows[1], s * rows[2]}};
}

Matrix4x4::Matrix4x4(const Matrix3x3& rotation, const aPoint& fixed)
{
    // With the translation f - R·f, the point f maps to R·f + f - R·f = f and so stays in place.
    setRotationTranslation(rotation, fixed.asVector() - rotation.apply(fixed.asVector()));
}

void Matrix4x4::setRotationTranslation(const Matrix3x3& rotation, const aVector& translation)
{
    for (int r = 0; r < 3; ++r) {
        const aVector& row = rotation.rows[r];
        m_[r] = {row.x, row.y, row.z, translation.component(r)};
    }
    m_[3] = {0, 0, 0, 1};
}

aPoint Matrix4x4::transformPoint(const aPoint& p) const
{
    const pPoint image = transformProjPoint({p, 1});
    return std::abs(image.w) > generalTolerance ? image.toAffine() : originPoint + image.weighted();
}

pPoint Matrix4x4::transformProjPoint(const pPoint& p) const
{
    const auto row = [&](int r) { return m_[r][0] * p.x + m_[r][1] * p.y + m_[r][2] * p.z + m_[r][3] * p.w; };
    return {row(0), row(1), row(2), row(3)};
}

aVector Matrix4x4::transformVector(const aVector& v) const
{
    return transformProjPoint({v.x, v.y, v.z, 0}).weighted();
}

} // namespace zkx::sat
