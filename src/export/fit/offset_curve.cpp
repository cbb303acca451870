/*
 * Evaluates a parallel curve by asking the base at the same parameter and shifting the answer
 * sideways; no points are stored. Trimming moves only this curve's own range, which the evaluators
 * do not check.
 */
#include "export/fit/offset_curve.h"

namespace zkx::fit {

Result<Vector3> OffsetCurve::pointAt(double t) const
{
    const auto here = base_.pointAndDerivativeAt(t);
    if (!here)
        return here.status();
    Vector3 side = cross(normal_, here->derivative);
    if (const Status status = normalize(side); failed(status))
        return status;
    return here->point + side * distance_;
}

Result<PointAndDerivative> OffsetCurve::pointAndDerivativeAt(double t) const
{
    const auto here = base_.derivativesAt(t);
    if (!here)
        return here.status();
    Vector3 tangent = here->first;
    if (const Status status = normalize(tangent); failed(status))
        return status;
    const Vector3 side = cross(normal_, tangent);
    // The rate of the unit tangent is the part of the second derivative across it, over the speed;
    // crossing with the normal gives the rate of `side`.
    const Vector3 sideRate = (cross(normal_, here->second) - side * dot(here->second, tangent)) / length(here->first);
    return PointAndDerivative{here->point + side * distance_, here->first + sideRate * distance_};
}

Result<CurveFrame> OffsetCurve::frameAt(double t, const Vector3& axis) const
{
    auto frame = base_.frameAt(t, axis);
    if (!frame)
        return frame;
    frame->point += cross(axis, frame->tangent) * distance_;
    const double stretch = 1 - distance_ * frame->curvature;
    // Multiplying instead of dividing catches a stretch of 0 before the division below. Distance 1
    // and curvature 0.5 give stretch 0.5, hence curvature 1 and half the speed.
    if (std::abs(frame->curvature) > std::abs(stretch) * kInfinite) {
        frame->curvature = stretch * frame->curvature <= 0 ? -kInfinite : kInfinite;
        frame->speed = 0;
        return frame;
    }
    frame->curvature /= stretch;
    frame->speed *= stretch;
    // Past the centre of curvature the stretch is negative and the motion runs backwards, so the
    // tangent turns and the speed stays a magnitude.
    if (frame->speed < 0) {
        frame->speed = -frame->speed;
        frame->tangent = -frame->tangent;
    }
    return frame;
}

Status OffsetCurve::appendSampleParams(DoubleArray& params, double from, double to) const
{
    return base_.appendSampleParams(params, from, to);
}

Status OffsetCurve::trim(double a, double b)
{
    // The negated test refuses NaN too. Equal ends pass here, but not through `setStart` or
    // `setEnd`.
    if (!(a <= b))
        return Status::BadArgument;
    start_ = a;
    end_ = b;
    return Status::Ok;
}

Status OffsetCurve::setStart(double a)
{
    return a < end_ ? trim(a, end_) : Status::BadArgument;
}

Status OffsetCurve::setEnd(double b)
{
    return b > start_ ? trim(start_, b) : Status::BadArgument;
}

} // namespace zkx::fit
