/*
 * Reads straight and ellipse records and finds the point of a curve farthest along a direction.
 * The general search samples the virtual getPointAt, and a straight answers exactly instead. Both
 * readers take their fields in file order and end with the shared range.
 */
#include "acis/model/sat/curve_records.h"

#include "acis/model/sat/sat_reader.h"

#include <array>

namespace zkx::sat {

void acis_Curve::readRange(SatReader& in)
{
    if (in.version() >= 106)
        range_ = acis_Interval(in);
}

bool acis_Curve::paramInInterval(double t, double t0, double t1, Direction direction) const
{
    return getLibraryCurve()->paramInInterval(t, t0, t1, direction);
}

std::optional<aPoint> acis_Curve::maxOffsetPointBetween(const aVector& direction, double t0, double t1) const
{
    constexpr int kSamples = 20, kRounds = 3;
    ParamRange stretch{t0, t1};
    std::array<aPoint, kSamples> samples;
    for (int round = 1;; ++round) {
        for (int i = 0; i < kSamples; ++i) {
            const auto point = getPointAt(stretch.sample(i, kSamples));
            if (!point)
                return std::nullopt;
            samples[i] = *point;
        }
        const MaxOffset best = maxOffsetOfPoints(samples.front(), direction, samples);
        // Settles at an end when the best samples reach it, so that the narrowing below has a
        // neighbour on both sides. A tie over the whole stretch gives the first sample.
        if (best.first > 0 && best.last == kSamples - 1)
            return samples.back();
        if (best.first == 0 || round == kRounds)
            return samples[best.first];
        // If sample 7 alone is best, the next round runs from sample 6 to sample 8.
        stretch = {stretch.sample(best.first - 1, kSamples), stretch.sample(best.last + 1, kSamples)};
    }
}

std::optional<aPoint> acis_Curve::maxOffsetPoint(const aVector& direction) const
{
    return maxOffsetPointBetween(direction, minParam(), maxParam());
}

std::optional<aPoint> acis_Straight::maxOffsetPointBetween(const aVector& direction, double t0, double t1) const
{
    const aPoint first = line.pointAt(t0), second = line.pointAt(t1);
    return direction.dot(first - second) > 0 ? first : second;
}

std::optional<aPoint> acis_Straight::maxOffsetPoint(const aVector& direction) const
{
    // Across the line every point has the same offset, so the stored one serves; otherwise the
    // offset grows without end.
    return std::abs(line.direction().dot(direction)) < generalTolerance ? std::optional(line.point()) : std::nullopt;
}

void acis_Straight::readData(SatReader& in)
{
    // A statement of its own, since C++ leaves the order of argument evaluation open.
    const aPoint root = in.readPoint();
    line = c_Line(root, in.readVector());
    readRange(in);
}

std::optional<c_Plane> acis_Ellipse::exactPlane() const
{
    return c_Plane(ellipse.center(), ellipse.normal(), ellipse.xAxis());
}

void acis_Ellipse::readData(SatReader& in)
{
    const aPoint center = in.readPoint();
    const aVector normal = in.readVector();
    aVector majorAxis = in.readVector();
    // A major axis of (4, 0, 0) and a ratio of 0.5 give radii 4 and 2.
    const double majorRadius = majorAxis.normalize();
    ellipse = c_Ellipse(center, majorAxis, normal, majorRadius, in.readDouble() * majorRadius);
    readRange(in);
}

} // namespace zkx::sat
