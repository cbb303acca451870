#pragma once

#include "export/fit/cubic_interpolation.h"

#include <span>
#include <vector>

namespace zkx::fit {

using Samples = std::vector<Vector3>;

struct CubicFit {
    Samples samples;
    std::vector<Vector3> controlPoints;
    std::vector<double> knots; ///< the whole clamped sequence: four more than the control points
};

/// The same number of points from every knot span, in equal steps from its first knot (so a span of no length repeats
/// its knot), then the end point unless the curve ends where it starts. `TooMany` beyond `kMaxSamples`; a point that
/// cannot be had ends the sampling with its status.
Result<Samples> sampleSpline(const NurbsCurve& curve, int samplesPerSpan);

/// Samples the uniform B-spline, of at most third degree, on a frame of at least three points. It is periodic when the
/// last point repeats the first exactly, and clamped otherwise.
Result<Samples> sampleVertexSpline(std::span<const Vector3> frame, int samplesPerSpan);

/// Samples a curve to the chord tolerance 1 / (2 density^2).
Result<Samples> approximateCurve(const FitCurve& curve, double density);

/// The cubic of `buildFitSystem` as plain arrays, sampled by `approximateCurve`.
Result<CubicFit> fitCubicSpline(std::span<const Vector3> points, double minDistance, EndTangents tangents,
                                Closure closure, double density);

} // namespace zkx::fit
