/*
 * Chooses the parameters at which an edge's curve is first evaluated: the two ends for a line, the
 * curve's own choice for a given deviation, else even steps, which on a spline are halved further
 * where it bends.
 */
#include "acis/render/edges/first_samples.h"

namespace zkx {
namespace {

/// Appends the end of `stretch`, after halving it wherever the curve turns by more than about 45 degrees. The probes
/// are uneven so that no helix can pass through them all.
void appendWithoutWinding(const OdGeCurve3d& curve, const OdGeInterval& stretch, int depth, std::vector<double>& params)
{
    // An arc that turns by 45 degrees rises from its chord by tan(11.25°) / 2, or 0.0995 of the
    // chord's length.
    constexpr double kMostAsideOfChord = 0.1;
    const OdGeLineSeg3d chord(curve.evalPoint(stretch.lowerBound()), curve.evalPoint(stretch.upperBound()));
    const auto strays = [&](double fraction) {
        return chord.distanceTo(curve.evalPoint(stretch.at(fraction))) >
               kMostAsideOfChord * chord.length() + OdGeTol().equalPoint;
    };
    // Only the upper end is appended, as the lower one is already there from the stretch before.
    // With 8 halvings a stretch yields at most 256 pieces.
    if (depth == 0 || !(strays(0.29) || strays(0.5) || strays(0.77)))
        return params.push_back(stretch.upperBound());
    appendWithoutWinding(curve, {stretch.lowerBound(), stretch.at(0.5)}, depth - 1, params);
    appendWithoutWinding(curve, {stretch.at(0.5), stretch.upperBound()}, depth - 1, params);
}

} // namespace

std::vector<double> sampleEdgeCurve(const OdGeCurve3d& curve, const OdGeInterval& range, const EdgeSampling& sampling)
{
    constexpr int kMaxHalvings = 8;
    if (curve.type() == OdGeEntityType::LineSeg3d)
        return {range.lowerBound(), range.upperBound()};

    std::vector<double> params;
    if (sampling.deviation) {
        std::vector<OdGePoint3d> points;
        curve.getSamplePoints(range.lowerBound(), range.upperBound(), *sampling.deviation, points, &params);
        return params;
    }
    params.push_back(range.lowerBound());
    for (std::size_t i = 1; i < sampling.count; ++i) {
        // A count of 6 puts the ends of the stretches at 0.2, 0.4, 0.6, 0.8 and 1 of the range.
        const OdGeInterval stretch(params.back(), range.at(double(i) / (sampling.count - 1)));
        if (curve.type() == OdGeEntityType::NurbCurve3d)
            appendWithoutWinding(curve, stretch, kMaxHalvings, params);
        else
            params.push_back(stretch.upperBound());
    }
    return params;
}

} // namespace zkx
