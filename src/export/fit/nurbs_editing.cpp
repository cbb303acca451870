/*
 * Changes a spline in place. Cutting the range moves only `range_`, while `trimmedSelf` and
 * `insertKnot` build a second curve on new knots, refit its control points to the present one, and
 * take it over once that has succeeded. The other edits rework the stored arrays. Points are
 * stored multiplied by their weights, so a step that needs true positions divides first and
 * multiplies again.
 */
#include "export/fit/nurbs_curve.h"

namespace zkx::fit {

Status NurbsCurve::trim(double a, double b)
{
    // Written as a negation so that a NaN bound is refused too. The old range is not consulted, so
    // a trim can also widen the curve.
    if (!(a < b - kResolution))
        return Status::Unsupported;
    range_.start = a;
    range_.end = b;
    return Status::Ok;
}

Status NurbsCurve::setStart(double a)
{
    if (!(a <= range_.end))
        return Status::Unsupported;
    range_.start = a;
    return Status::Ok;
}

Status NurbsCurve::setEnd(double b)
{
    if (!(b >= range_.start))
        return Status::Unsupported;
    range_.end = b;
    return Status::Ok;
}

Status NurbsCurve::trimmedSelf(double a, double b)
{
    if (std::abs(a - range_.start) <= kZero && std::abs(b - range_.end) <= kZero)
        return Status::Ok;
    if (!(b - a >= kZero))
        return Status::BadArgument;
    auto knots = KnotVector::partOf(knots_, a, b, degree());
    if (!knots)
        return knots.status();

    // Read before the knots are moved away in the constructor call, whose arguments may be
    // evaluated in any order.
    const int count = knots->count();
    NurbsCurve part(std::move(*knots), PointArray(count), DoubleArray(isRational() ? count : 0));
    if (const Status status = part.refitControlPoints(*this, 0, count); failed(status))
        return status;
    if (const Status status = part.validate(); failed(status))
        return status;
    *this = std::move(part);
    return Status::Ok;
}

Status NurbsCurve::insertKnot(double t, int continuity)
{
    if (continuity < 0)
        return Status::BadArgument;
    NurbsCurve refined(*this);
    const auto inserted = refined.knots_.raiseMultiplicity(t, continuity);
    if (!inserted || inserted->count == 0)
        return inserted.status();

    refined.points_.makeRoom(inserted->span, inserted->count);
    if (isRational())
        refined.weights_.makeRoom(inserted->span, inserted->count);
    // One new knot changes `degree()` points and each further one adds a point: a cubic given 2
    // knots refits 4. The cap keeps a point from being unknown twice.
    const int affected = std::min(degree() + inserted->count - 1, refined.controlPointCount());
    if (const Status status = refined.refitControlPoints(*this, inserted->span - degree() + 1, affected);
        failed(status))
        return status;
    swapParts(refined);
    return Status::Ok;
}

void NurbsCurve::swapParts(NurbsCurve& other)
{
    std::swap(knots_, other.knots_);
    std::swap(points_, other.points_);
    std::swap(weights_, other.weights_);
}

void NurbsCurve::moveEndPoint(CurveEnd which, const Vector3& point)
{
    points_.set(which == CurveEnd::Start ? 0 : controlPointCount() - 1, point);
}

Status NurbsCurve::reverse()
{
    // With knots from 0 to 10 and the range [2, 5], the new start is 0 + (10 - 5) = 5 and the
    // range [5, 8].
    const double mirror = knots_.fitKnotAt(degree() + controlPointCount());
    knots_.reverseKnots();
    points_.reverse();
    weights_.reverse();
    const double start = knots_.fitKnotAt(0) + (mirror - range_.end);
    range_ = {start, start + (range_.end - range_.start), range_.period};
    return Status::Ok;
}

Status NurbsCurve::translate(const Vector3& offset)
{
    return transformInPlace(MatrixTransform(kIdentityMatrix, offset));
}

Status NurbsCurve::transformInPlace(const FitTransform& transform)
{
    // Collected apart, so that a point that fails to transform leaves the curve as it was.
    PointArray images;
    for (int i = 0; i < controlPointCount(); ++i) {
        const auto image = transform.transformPoint(controlPointAt(i));
        if (!image)
            return image.status();
        images.append(*image * weightAt(i));
    }
    points_ = std::move(images);
    return Status::Ok;
}

} // namespace zkx::fit
