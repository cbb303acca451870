#pragma once

#include "acis/model/geom/points.h"

#include <array>

namespace zkx::sat {

/// A linear map, row by row. Vectors are columns.
struct Matrix3x3 {
    std::array<aVector, 3> rows;

    static const Matrix3x3 identity;
    static const Matrix3x3 zero;

    /// The matrix K with K·v = u × v.
    static Matrix3x3 crossMatrix(const aVector& u);
    static Matrix3x3 outer(const aVector& u, const aVector& v);
    /// The right-handed rotation about `axis`; the identity when the axis has no length.
    static Matrix3x3 rotation(const aVector& axis, double angle);

    Matrix3x3 add(const Matrix3x3& other) const;
    Matrix3x3 scale(double s) const;
    aVector apply(const aVector& v) const { return {rows[0].dot(v), rows[1].dot(v), rows[2].dot(v)}; }
};

/// A homogeneous map, row by row. Points are columns.
class Matrix4x4 {
public:
    using Rows = std::array<std::array<double, 4>, 4>;

    static const Matrix4x4 identity;
    static const Matrix4x4 zero;

    constexpr explicit Matrix4x4(const Rows& rows) : m_(rows) {}
    /// `rotation` about the point `fixed`.
    Matrix4x4(const Matrix3x3& rotation, const aPoint& fixed);

    void setRotationTranslation(const Matrix3x3& rotation, const aVector& translation);

    /// A point that is sent to infinity is answered undivided.
    aPoint transformPoint(const aPoint& p) const;
    pPoint transformProjPoint(const pPoint& p) const;
    aVector transformVector(const aVector& v) const;

private:
    Rows m_{};
};

} // namespace zkx::sat
