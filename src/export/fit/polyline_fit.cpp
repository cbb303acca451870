#include "export/fit/polyline_fit.h"

#include "export/fit/spline_sampling.h"

#include <algorithm>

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

/// The unit tangent, at the first vertex of a loop, of the circle through it and its neighbours; zero when the three
/// lie in a line. A vertex that repeats the first is no neighbour.
Vector3 seamTangent(std::span<const Vector3> loop)
{
    const auto differs = [&](const Vector3& vertex) { return length(inPlane(vertex - loop.front())) > kZero; };
    const auto after = std::find_if(loop.begin(), loop.end(), differs);
    if (after == loop.end())
        return {};
    const Vector3 arriving = inPlane(loop.front() - *std::find_if(loop.rbegin(), loop.rend(), differs));
    const Vector3 leaving = inPlane(*after - loop.front());
    if (std::abs(crossZ(arriving, leaving)) < kResolution * length(arriving) * length(leaving))
        return {};
    const double ratio = length(leaving) / length(arriving);
    const Vector3 tangent = arriving * ratio + leaving / ratio;
    return tangent / length(tangent);
}

Result<Samples> sampleInterpolation(std::span<const Vector3> vertices, bool closed)
{
    const Vector3 tangent = closed ? seamTangent(vertices) : Vector3{};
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

} // namespace

FittedOutline fitPolylineCurve(std::int32_t kind, bool closed, std::span<const Vector3> vertices)
{
    auto samples = sampleCurve(kind, closed, vertices);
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
