/*
 * Holds the vector operations that need a tolerance: normalizing, comparing, measuring turns and
 * testing for a line.
 */
#include "export/fit/vector3.h"

namespace zkx::fit {

Status normalize(Vector3& vector)
{
    const double size = length(vector);
    // Negated so that a NaN length fails as well.
    if (!(size > kZero))
        return Status::ZeroLength;
    vector = vector / size;
    return Status::Ok;
}

bool nearlyEqual3(const Vector3& a, const Vector3& b)
{
    return std::abs(a.x - b.x) < kZero && std::abs(a.y - b.y) < kZero && std::abs(a.z - b.z) < kZero;
}

Result<double> signedAngle(const Vector3& a, const Vector3& b, const Vector3& axis)
{
    // For a unit axis this is the sine times both lengths, and the dot product the cosine times
    // the same, so `atan2` needs no normalizing. From x to y about z, 1 and 0 give pi / 2.
    const double sine = triple(a, b, axis);
    const double cosine = dot(a, b);
    if (std::abs(sine) <= kZero && std::abs(cosine) <= kZero)
        return Status::ZeroLength;
    return std::atan2(sine, cosine);
}

bool isCollinear(const Vector3& a, const Vector3& b, const Vector3& c, double tolerance)
{
    const double base = distance(a, b);
    // The cross product is base times height: with base 10 and tolerance 0.1, it may reach 2, a
    // height of 0.2.
    return base < tolerance || std::abs(crossZ(b - a, c - a)) <= 2 * base * tolerance;
}

} // namespace zkx::fit
