/*
 * Rounds the corner between the end of one curve and the start of the next, giving the arc's
 * radius and where it touches both. For general curves it offsets both to the side the path turns
 * to and searches for the crossing of the offsets, with smaller radii if need be. For two lines it
 * computes the setback from the corner directly and shrinks the radius to the room available.
 */
#include "export/fit/curve_intersector.h"

#include "export/fit/offset_curve.h"

namespace zkx::fit {

namespace {

constexpr int kRadiusAttempts = 3;

struct Leg {
    Vector3 direction; ///< of unit length
    double length = 0;
};

/// `NoResult` for a line no longer than `kResolution`.
Result<Leg> lineDirection(const FitCurve& line)
{
    const auto start = line.startPoint();
    const auto end = line.endPoint();
    if (!start || !end)
        return firstFailure(start, end);
    const double size = distance(*start, *end);
    if (!(size > kResolution))
        return Status::NoResult;
    return Leg{(*end - *start) / size, size};
}

double rangeOf(const FitCurve& curve)
{
    return curve.endParam() - curve.startParam();
}

bool isUsableFraction(double fraction)
{
    return fraction > kResolution && fraction <= 1;
}

Side sideOf(double turn)
{
    // A turn of exactly 0 counts as `Right`, so `cornerSide` never answers `None`.
    return turn > 0 ? Side::Left : Side::Right;
}

} // namespace

Result<Side> cornerSide(const FitCurve& curveA, const FitCurve& curveB, const ParamPair& corner)
{
    const auto arriving = curveA.pointAndDerivativeAt(corner.a);
    const auto leaving = curveB.pointAndDerivativeAt(corner.b);
    if (!arriving || !leaving)
        return firstFailure(arriving, leaving);
    // Arriving along (1, 0) and leaving along (0, 1) gives 1, a left turn.
    if (const double turn = crossZ(arriving->derivative, leaving->derivative); std::abs(turn) > kZero)
        return sideOf(turn);

    const auto curvatureB = curveB.curvatureAt(corner.b);
    if (!curvatureB)
        return curvatureB.status();
    // When the path goes straight on, the way B bends decides. When B doubles back, the difference
    // of the curvatures does.
    if (dot(arriving->derivative, leaving->derivative) >= 0)
        return sideOf(*curvatureB);
    const auto curvatureA = curveA.curvatureAt(corner.a);
    if (!curvatureA)
        return curvatureA.status();
    return sideOf(*curvatureA - *curvatureB);
}

/// The arc's centre is where the offsets on the inner side cross, and offsets keep the parameters of their bases.
Result<RoundedCorner> CurveIntersector::roundCorner(double fractionA, double fractionB, double radius) const
{
    if (!isUsableFraction(fractionA) || !isUsableFraction(fractionB))
        return Status::Unsupported;
    const ParamPair corner{curveA_.endParam(), curveB_.startParam()};
    const auto side = cornerSide(curveA_, curveB_, corner);
    if (!side)
        return side.status();

    // With A running from 0 to 10 and a fraction of 0.5, the cut on A may not fall below 5.
    const ParamPair limit{corner.a - fractionA * rangeOf(curveA_), corner.b + fractionB * rangeOf(curveB_)};
    double offset = static_cast<int>(*side) * radius;
    for (int attempt = 0; attempt < kRadiusAttempts; ++attempt, offset /= 2) {
        // Both seeds are tried before the radius is halved, so 8 is followed by 4 and then 2. A
        // failed search just moves on to the next seed.
        for (const ParamPair& seed : {corner, limit}) {
            const auto cut = localIntersection(OffsetCurve(curveA_, offset), OffsetCurve(curveB_, offset), seed, kZero);
            if (cut && cut->a >= limit.a && cut->b <= limit.b)
                return RoundedCorner{*cut, std::abs(offset)};
        }
    }
    return Status::NoResult;
}

Result<RoundedCorner> LineLineIntersector::roundCorner(double fractionA, double fractionB, double radius) const
{
    if (!isUsableFraction(fractionA) || !isUsableFraction(fractionB))
        return Status::Unsupported;
    const auto legA = lineDirection(lineA_);
    const auto legB = lineDirection(lineB_);
    if (!legA || !legB)
        return firstFailure(legA, legB);
    const double cosine = dot(legA->direction, legB->direction);
    // When B reverses A's direction, 1 + cosine nears 0 and the division below would blow up. The
    // negated test refuses NaN too.
    if (!(1 + cosine >= kZero) || !std::isfinite(radius))
        return Status::NoResult;

    // The tangent of half the turn; times the radius it gives the distance from the corner to each
    // touching point. A right angle has cosine 0 and tangent 1. The clamp is for a cosine that
    // rounding lifts above 1.
    const double halfTurnTangent = std::sqrt(std::max(1 - cosine, 0.0) / (1 + cosine));
    const double room = std::min(legA->length * fractionA, legB->length * fractionB);
    // Legs of 10 and 4 with fractions of 0.5 leave room for 2, so at a right angle a radius of 3
    // becomes 2. Lines that go straight on have a tangent of 0 and never reach the division.
    if (halfTurnTangent * radius > room)
        radius = room / halfTurnTangent;
    const double setback = halfTurnTangent * radius;
    return RoundedCorner{{lineA_.endParam() - setback / legA->length * rangeOf(lineA_),
                          lineB_.startParam() + setback / legB->length * rangeOf(lineB_)},
                         radius};
}

} // namespace zkx::fit
