#include "export/fit/polyline_fit.h"

#include "export/fit/spline_sampling.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <optional>

namespace zkx::fit {

namespace {

constexpr std::int32_t kCubicFrameBit = 2;
constexpr std::int32_t kQuadraticFrameBit = 4;

constexpr int kQuadraticSteps = 18;
constexpr int kSamplesPerFrameSpan = 15;

/// Twice the chord tolerance of an interpolating spline, as a share of its vertices' diagonal.
constexpr double kDiagonalShare = 1.0 / 1500;

constexpr int kBadArgumentCode = -1;
constexpr int kOutOfMemoryCode = -2;
constexpr int kOtherFailureCode = -3;
constexpr int kOffsetTooLargeCode = 933;

/// Continues the samples with a quadratic Bezier arc. Its last chord is two steps long.
void appendQuadraticSegment(Samples& samples, const Vector3& control, const Vector3& end)
{
    const Vector3 start = samples.back();
    const Vector3 linear = control * 2 - start * 2;
    const Vector3 quadratic = start - control * 2 + end;
    for (int step = 1; step < kQuadraticSteps - 1; ++step) {
        const double t = static_cast<double>(step) / kQuadraticSteps;
        samples.push_back(start + linear * t + quadratic * (t * t));
    }
    samples.push_back(end);
}

Result<Samples> sampleQuadraticPolyline(std::span<const Vector3> vertices, bool closed)
{
    const std::size_t count = vertices.size();
    if (count < 2)
        return Status::BadArgument;
    const auto midpointAfter = [&](std::size_t i) { return averageOf(vertices[i], vertices[(i + 1) % count]); };

    Samples samples{closed ? midpointAfter(0) : vertices.front()};
    samples.reserve(count * (kQuadraticSteps - 1) + 1);
    for (std::size_t i = 1; i + 1 < count; ++i)
        appendQuadraticSegment(samples, vertices[i], !closed && i + 2 == count ? vertices.back() : midpointAfter(i));
    if (closed) {
        appendQuadraticSegment(samples, vertices.back(), midpointAfter(count - 1));
        appendQuadraticSegment(samples, vertices.front(), midpointAfter(0));
    }
    return samples;
}

std::vector<Vector3> closedIf(bool closed, std::span<const Vector3> vertices)
{
    std::vector<Vector3> points(vertices.begin(), vertices.end());
    if (closed)
        points.push_back(vertices.front());
    return points;
}

Result<Samples> sampleCubicFrame(std::span<const Vector3> vertices, bool closed)
{
    auto samples = sampleVertexSpline(closedIf(closed, vertices), kSamplesPerFrameSpan);
    if (samples && closed)
        samples->push_back(samples->front());
    return samples;
}

double samplingDensity(std::span<const Vector3> vertices)
{
    PlanarBox box;
    for (const Vector3& vertex : vertices)
        box.includePoint(vertex);
    const double share = length({box.width(), box.height()}) * kDiagonalShare;
    return share < kZero ? share : std::sqrt(1 / share);
}

// The host's own values of a quarter, a half and a whole turn.
constexpr double kQuarterTurn = 1.5707963267949;
constexpr double kHalfTurn = 3.1415926535898;
constexpr double kWholeTurn = 6.2831853071796;

/// Below this the bisectors of two chords count as parallel: an absolute tolerance on the determinant of their unit
/// directions.
constexpr double kParallelDeterminant = 1e-6;

/// The direction from one point to another in the XY plane, in [0, 2 pi), as the host measures it: a negative angle
/// goes once round its whole turn, and one that is then within `kResolution` above 0 is 0.
double angleInPlane(const Vector3& from, const Vector3& to)
{
    double angle = std::atan2(to.y - from.y, to.x - from.x);
    if (angle < 0)
        angle += kWholeTurn;
    return angle < kResolution ? 0 : angle;
}

Vector3 polarStep(const Vector3& base, double angle, double distance)
{
    return {base.x + distance * std::cos(angle), base.y + distance * std::sin(angle), base.z};
}

/// Where the lines p1-p2 and p3-p4 cross in the XY plane.
std::optional<Vector3> crossingOf(const Vector3& p1, const Vector3& p2, const Vector3& p3, const Vector3& p4)
{
    const double determinant = (p1.x - p2.x) * (p4.y - p3.y) - (p2.y - p1.y) * (p3.x - p4.x);
    if (std::abs(determinant) < kParallelDeterminant)
        return std::nullopt;
    const double c1 = p1.y * p2.x - p2.y * p1.x;
    const double c2 = p3.y * p4.x - p4.y * p3.x;
    return Vector3{(c1 * (p3.x - p4.x) - (p1.x - p2.x) * c2) / determinant,
                   ((p2.y - p1.y) * c2 - c1 * (p4.y - p3.y)) / determinant, p1.z};
}

/// The centre, in the XY plane, of the circle through three points: where the bisectors of their two chords cross.
/// Nothing when the points lie in a line.
std::optional<Vector3> circleCentre(const Vector3& a, const Vector3& b, const Vector3& c)
{
    const Vector3 first = averageOf(a, b);
    const Vector3 second = averageOf(b, c);
    return crossingOf(first, polarStep(first, angleInPlane(a, b) + kQuarterTurn, 1), second,
                      polarStep(second, angleInPlane(b, c) + kQuarterTurn, 1));
}

/// The unit tangent at the first vertex of a loop of the circle through the last vertex, the first and the second,
/// pointing the way the vertices run; zero when the three lie in a line. A last vertex that repeats the first, as in a
/// loop closed by its own points, is passed over for the one before it: a circle through the first vertex twice would
/// turn the seam.
Vector3 seamTangent(std::span<const Vector3> loop)
{
    const auto differs = [&](const Vector3& vertex) { return length(inPlane(vertex - loop.front())) > kZero; };
    const auto before = std::find_if(loop.rbegin(), loop.rend() - 1, differs);
    const Vector3& last = *before;
    const Vector3& first = loop[0];
    const Vector3& second = loop[1];
    const auto centre = circleCentre(last, first, second);
    if (!centre)
        return {};
    const double area = ((first.x * last.y + second.x * first.y + last.x * second.y) -
                         (last.x * first.y + first.x * second.y + second.x * last.y)) *
                        0.5;
    const double sense = area <= 0 ? -1 : 1;
    return polarStep({}, angleInPlane(*centre, first) + kQuarterTurn - kHalfTurn, sense);
}

Result<Samples> sampleInterpolation(std::span<const Vector3> vertices, bool closed)
{
    constexpr std::size_t kLeastSeamPoints = 3; // but for the closing one
    const Vector3 tangent = closed && vertices.size() >= kLeastSeamPoints ? seamTangent(vertices) : Vector3{};
    auto cubic =
        fitCubicSpline(closedIf(closed, vertices), 0, {tangent, tangent}, Closure::Open, samplingDensity(vertices));
    return {cubic.status(), std::move(cubic->samples)};
}

Result<Samples> sampleCurve(std::int32_t kind, bool closed, std::span<const Vector3> vertices)
{
    if (vertices.empty() || !std::ranges::all_of(vertices, isFinite))
        return Status::BadArgument;
    if (kind & kQuadraticFrameBit)
        return sampleQuadraticPolyline(vertices, closed);
    if (kind & kCubicFrameBit)
        return sampleCubicFrame(vertices, closed);
    return sampleInterpolation(vertices, closed);
}

/// What the library's containers fail to allocate is the library's status too.
Result<Samples> sampleCurveInMemory(std::int32_t kind, bool closed, std::span<const Vector3> vertices)
{
    try {
        return sampleCurve(kind, closed, vertices);
    } catch (const std::bad_alloc&) {
        return Status::OutOfMemory;
    }
}

} // namespace

FittedOutline fitPolylineCurve(std::int32_t kind, bool closed, std::span<const Vector3> vertices)
{
    auto samples = sampleCurveInMemory(kind, closed, vertices);
    if (!std::ranges::all_of(*samples, isFinite))
        samples = Status::BadArgument;
    FittedOutline outline{.points = std::move(*samples), .errorCode = fitErrorCode(samples.status())};
    std::ranges::transform(outline.points, outline.points.begin(), inPlane);
    if (!vertices.empty())
        outline.elevation = (kind & kQuadraticFrameBit ? vertices.front() : vertices.back()).z;
    return outline;
}

int fitErrorCode(Status status)
{
    switch (status) {
    case Status::Ok: return 0;
    case Status::OutOfMemory: return kOutOfMemoryCode;
    case Status::BadArgument: return kBadArgumentCode;
    case Status::OffsetTooLarge: return kOffsetTooLargeCode;
    default: return kOtherFailureCode;
    }
}

} // namespace zkx::fit
