/*
 * Supplies the vector and point arithmetic that needs more than one line, the shared point
 * tolerance, and the building of axes. Normalising underlies much of it: it reports the former
 * length, so a caller can scale and test for zero in one step.
 */
#include "acis/model/geom/points.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <ostream>

namespace zkx::sat {
namespace {

std::atomic<double> storedPointTolerance = 1e-6;

} // namespace

double getPointTolerance()
{
    return storedPointTolerance.load(std::memory_order_relaxed);
}

void setPointTolerance(double pointTolerance)
{
    if (pointTolerance >= 0)
        storedPointTolerance.store(pointTolerance, std::memory_order_relaxed);
}

double aVector::normalize()
{
    const double size = length();
    if (size > 0)
        *this = *this / size;
    return size;
}

aVector aVector::unit() const
{
    aVector copy = *this;
    copy.normalize();
    return copy;
}

bool aVector::isParallel(const aVector& b) const
{
    // The unit vectors' dot product is the cosine, so angles up to about 0.0014 radians pass. A
    // zero vector gives 0 and fails.
    return std::abs(1 - std::abs(unit().dot(b.unit()))) < generalTolerance;
}

aVector aVector::perpendicular() const
{
    // The component of least size is dropped and the other two are swapped, the larger one
    // negated: (1,2,3) gives (0,-3,2). A vector with length therefore never yields zero.
    const double ax = std::abs(x), ay = std::abs(y), az = std::abs(z);
    if (ax < ay && ax <= az)
        return ay > az ? aVector{0, z, -y} : aVector{0, -z, y};
    if (ax >= ay && ay <= az)
        return ax > az || ax < generalTolerance ? aVector{z, 0, -x} : aVector{-z, 0, x};
    return ax > ay ? aVector{y, -x, 0} : aVector{-y, x, 0};
}

aVector::Parts aVector::decompose(const aVector& v) const
{
    const aVector along = dot(v) * *this;
    return {along, v - along};
}

aPoint aPoint::average(std::span<const aPoint> points)
{
    return std::accumulate(points.begin(), points.end(), originPoint) / static_cast<double>(points.size());
}

std::ostream& operator<<(std::ostream& out, const aVector& v)
{
    return out << '(' << v.x << ',' << v.y << ',' << v.z << ')';
}

std::ostream& operator<<(std::ostream& out, const aPoint& p)
{
    return out << p.asVector();
}

void addUniquePoint(const aPoint& p, std::vector<aPoint>& list, std::size_t capacity)
{
    // The comparison is strict, so with a point tolerance of 0 even identical points are added.
    if (list.size() < capacity && std::ranges::none_of(list, [&](const aPoint& known) { return known.isEqual(p); }))
        list.push_back(p);
}

MaxOffset maxOffsetOfPoints(const aPoint& origin, const aVector& direction, std::span<const aPoint> points)
{
    if (points.empty())
        return {};
    MaxOffset best{direction.dot(points[0] - origin), 0, 0};
    for (int i = 1; i < std::ssize(points); ++i) {
        const double offset = direction.dot(points[i] - origin);
        // Ties count only while they continue the run: offsets 5, 7, 7, 3, 7 give first 1 and last
        // 2, and the final 7 is passed over.
        if (std::abs(offset - best.offset) < generalTolerance) {
            if (i == best.last + 1)
                best.last = i;
        } else if (offset > best.offset) {
            best = {offset, i, i};
        }
    }
    return best;
}

Frame makeOrthonormalFrame(const aVector& u, const aVector& w)
{
    // Less than this of `u` across `w` is rounding error, whose direction means nothing.
    constexpr double kRoundingError = 1e-14;

    Frame frame{.w = w};
    if (frame.w.normalize() <= 0)
        return {};
    // The split needs w at length 1 already. For w = (0,0,2) and u = (1,0,5) it leaves (1,0,0),
    // and v becomes (0,1,0).
    frame.u = frame.w.decompose(u).across;
    if (frame.u.normalize() <= kRoundingError * u.length())
        frame.u = frame.w.perpendicular().unit();
    frame.v = frame.w.cross(frame.u).unit();
    return frame;
}

} // namespace zkx::sat
