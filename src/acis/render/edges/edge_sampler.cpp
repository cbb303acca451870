/*
 * Adds samples to one edge until each of its faces can follow it through poles, seams and grid
 * cells. The samples themselves are only ever appended, so a number once given stays valid, while
 * order_ holds those numbers in their sequence along the edge. Poles are inserted for all faces
 * first; then each face splits the segments left by the faces before it; a last pass maps what
 * other faces added. Each face's uv points are indexed by sample number, and a sample that a face
 * can't map leaves the order but keeps its number.
 */
#include "acis/render/edges/edge_sampler.h"

#include "acis/render/edges/edge_range.h"

#include <numeric>

namespace zkx {
namespace {

/// Enough for an edge that passes a pole by a millionth of the surface's size.
constexpr int kMaxDepth = 24;
/// Two samples further apart than this share of a grid step, less the margin (in parameter units), are split, so
/// that an edge has a sample in each cell it crosses.
constexpr double kSplitShareOfStep = 0.9;
constexpr double kSplitMargin = 1e-9;

/// At a pole the parameter that runs along the collapsed side means nothing.
bool isMeaningful(const wrSurface& tessellator, const OdGePoint2d& uv, Direction direction)
{
    const auto pole = tessellator.poleAt(uv);
    return !pole || fixedDirection(*pole) == direction;
}

bool spansMoreThanAStep(const wrSurface& tessellator, const OdGePoint2d& a, const OdGePoint2d& b)
{
    return std::any_of(kDirections.begin(), kDirections.end(), [&](Direction d) {
        // With a step of 1 the limit is just under 0.9, so a span of 0.95 is split and one of 0.85
        // is not. The test against kZeroStep keeps a direction with a vanishing step from
        // splitting everything.
        const double shrunkStep = kSplitShareOfStep * tessellator.step(d) - kSplitMargin;
        return shrunkStep > kZeroStep && std::abs(tessellator.paramDistance(a, b, d)) > shrunkStep &&
               isMeaningful(tessellator, a, d) && isMeaningful(tessellator, b, d);
    });
}

std::optional<Direction> crossedSeam(const wrSurface& tessellator, const OdGePoint2d& a, const OdGePoint2d& b)
{
    for (Direction d : kDirections) {
        const auto isOffSeam = [&](const OdGePoint2d& uv) {
            return !tessellator.isOnSeam(uv, d) && isMeaningful(tessellator, uv, d);
        };
        // The raw coordinates are compared because the jump shows only in them. A point on the
        // seam counts as no crossing, so a segment that has been split there is not found again.
        if (std::abs(coordinate(a, d) - coordinate(b, d)) > tessellator.seamJump(d) && isOffSeam(a) && isOffSeam(b))
            return d;
    }
    return std::nullopt;
}

OdGePoint2d halfway(const wrSurface& tessellator, const OdGePoint2d& a, const OdGePoint2d& b)
{
    // Averaging the coordinates would fail across a seam: on a full turn, 0.1 and 6.2 average to
    // 3.15, on the opposite side.
    return a + OdGeVector2d{tessellator.paramDistance(a, b, kU), tessellator.paramDistance(a, b, kV)} / 2;
}

} // namespace

EdgeSampler::EdgeSampler(const OdGeCurve3d* curve, std::vector<Sample> firstSamples, std::vector<FaceView> faces,
                         std::size_t maxSamples, PointBudget& budget)
    : curve_(curve), samples_(std::move(firstSamples)), order_(samples_.size()), faces_(std::move(faces)),
      maxSamples_(maxSamples), budget_(budget)
{
    std::iota(order_.begin(), order_.end(), 0);
}

std::vector<std::size_t> EdgeSampler::run()
{
    if (curve_) {
        // Poles are appended to the samples without uv points, so this has to be finished before a
        // face is mapped and refined.
        for (const FaceView& face : faces_)
            insertPoles(face);
        for (FaceView& face : faces_)
            refine(face);
    }
    // Faces refined early have not seen the samples of later ones. Points that are already mapped
    // are kept.
    for (FaceView& face : faces_)
        mapSamples(face);
    return order_;
}

/// A parameter curve is only fitted to the edge, so it gives the seed and the surface the answer.
std::optional<OdGePoint2d> EdgeSampler::boundaryParamPoint(const FaceView& face, const Sample& sample,
                                                           std::optional<OdGePoint2d> seed) const
{
    return face.tessellator->surfaceParamOf(sample.point,
                                            face.parameterCurve ? face.parameterCurve->pointAt(sample.t) : seed);
}

void EdgeSampler::mapSamples(FaceView& face)
{
    face.uvPoints.resize(samples_.size());
    std::optional<OdGePoint2d> previous;
    for (std::size_t number : order_) {
        if (!face.uvPoints[number])
            face.uvPoints[number] = boundaryParamPoint(face, samples_[number], previous);
        // The last point mapped is the seed for the next. After a failure there is none, and the
        // next sample starts without a seed.
        previous = face.uvPoints[number];
    }
    // Callers of uvOf depend on this: it dereferences the point unchecked, which holds only for
    // numbers left in the order.
    std::erase_if(order_, [&](std::size_t number) { return !face.uvPoints[number]; });
}

void EdgeSampler::insertPoles(const FaceView& face)
{
    for (const Pole& pole : face.tessellator->poles()) {
        const auto isAtPole = [&](const Sample& sample) {
            return sample.point.distanceTo(pole.point) <= face.tessellator->pointTolerance();
        };
        if (std::any_of(samples_.begin(), samples_.end(), isAtPole))
            continue;
        Sample nearest = sampleAt(curve_->paramOf(pole.point));
        if (nearest.t < samples_.front().t)
            nearest.t += closedCurvePeriod(*curve_);
        // The search needs order_ to ascend in t, which the first samples do and each insertion
        // here preserves.
        const auto place = std::partition_point(order_.begin(), order_.end(),
                                                [&](std::size_t number) { return samples_[number].t < nearest.t; });
        // The projection is only the curve's nearest point, so it must really reach the pole, and
        // it must fall strictly between the first and the last sample.
        if (isAtPole(nearest) && place != order_.begin() && place != order_.end()) {
            // The size is the number that the sample gets from the push_back below, so the two
            // lines can't change places.
            order_.insert(place, samples_.size());
            samples_.push_back(nearest);
        }
    }
}

void EdgeSampler::refine(FaceView& face)
{
    // With no grid to follow and no seam to cross, the samples so far are enough for this face.
    if (!face.tessellator->needsGrid() && !face.tessellator->isClosed(kU) && !face.tessellator->isClosed(kV))
        return;
    // Brings the face's uv points to the length of samples_; addSample relies on that when it
    // appends to both.
    mapSamples(face);
    // The order is rebuilt from empty: each segment appends its inserted samples, then its own end
    // follows.
    const std::vector<std::size_t> coarse = std::exchange(order_, {});
    for (std::size_t i = 0; i < coarse.size(); ++i) {
        if (i > 0)
            refineSegment(face, coarse[i - 1], coarse[i], 0);
        order_.push_back(coarse[i]);
    }
}

/// Appends to the order what it inserts between the two.
void EdgeSampler::refineSegment(FaceView& face, std::size_t from, std::size_t to, int depth)
{
    if (depth == kMaxDepth || samples_.size() >= maxSamples_)
        return;
    std::optional<std::size_t> split = findSeamCrossing(face, from, to);
    if (!split)
        split = findMidpoint(face, from, to);
    if (!split)
        return;
    // Left part, split, right part: this sequence keeps the order ascending. If 0 to 1 is split by
    // 2, and 0 to 2 by 3, the order becomes 0, 3, 2, 1.
    refineSegment(face, from, *split, depth + 1);
    order_.push_back(*split);
    refineSegment(face, *split, to, depth + 1);
}

// Bisects the segment in t until a point lies on the seam. The two ends lie in opposite halves of
// the envelope, and each middle replaces the end whose half it shares: between 6.0 and 0.2 on a
// turn of 6.28, a middle at 6.2 replaces 6.0. If mapping fails or the halvings run out, the caller
// tries a plain midpoint.
std::optional<std::size_t> EdgeSampler::findSeamCrossing(FaceView& face, std::size_t from, std::size_t to)
{
    constexpr int kMaxBisections = 40;
    const wrSurface& tessellator = *face.tessellator;
    OdGePoint2d before = *face.uvPoints[from], after = *face.uvPoints[to];
    const auto direction = crossedSeam(tessellator, before, after);
    if (!direction)
        return std::nullopt;
    const auto isHigh = [&](const OdGePoint2d& uv) {
        return coordinate(uv, *direction) > tessellator.envelope()[*direction].at(0.5);
    };
    OdGeInterval bracket(samples_[from].t, samples_[to].t);
    for (int i = 0; i < kMaxBisections; ++i) {
        const Sample middle = sampleAt(bracket.at(0.5));
        const auto uv = boundaryParamPoint(face, middle, halfway(tessellator, before, after));
        if (!uv)
            break;
        if (tessellator.isOnSeam(*uv, *direction))
            return addSample(face, middle, *uv);
        const bool isBefore = isHigh(*uv) == isHigh(before);
        (isBefore ? before : after) = *uv;
        bracket =
            isBefore ? OdGeInterval(middle.t, bracket.upperBound()) : OdGeInterval(bracket.lowerBound(), middle.t);
    }
    return std::nullopt;
}

std::optional<std::size_t> EdgeSampler::findMidpoint(FaceView& face, std::size_t from, std::size_t to)
{
    const wrSurface& tessellator = *face.tessellator;
    const OdGePoint2d a = *face.uvPoints[from], b = *face.uvPoints[to];
    if (!spansMoreThanAStep(tessellator, a, b))
        return std::nullopt;
    const Sample middle = sampleAt(std::midpoint(samples_[from].t, samples_[to].t));
    const auto isApartFrom = [&](const Sample& end) {
        // Ends the splitting where the curve hardly moves between samples, or where no further
        // double lies between the two parameters.
        return middle.t != end.t && middle.point.distanceTo(end.point) > tessellator.pointTolerance() / 8;
    };
    if (!isApartFrom(samples_[from]) || !isApartFrom(samples_[to]))
        return std::nullopt;
    const auto uv = boundaryParamPoint(face, middle, halfway(tessellator, a, b));
    return uv ? addSample(face, middle, *uv) : std::nullopt;
}

std::optional<std::size_t> EdgeSampler::addSample(FaceView& face, const Sample& sample, const OdGePoint2d& uv)
{
    // The cost is one point per face, since every face will have to map the new sample: an edge
    // between two faces pays 2.
    if (!budget_.take(faces_.size()))
        return std::nullopt;
    samples_.push_back(sample);
    // Both lists grow by one, so the sample and its uv point share the number returned.
    face.uvPoints.push_back(uv);
    return samples_.size() - 1;
}

} // namespace zkx
