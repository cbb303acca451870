#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/shared_samples.h"
#include "acis/render/tess/wr_surface.h"

#include <algorithm>
#include <limits>

namespace zkx::mesh {
namespace {

constexpr double kRepeatShareOfBox = 1e-5;

} // namespace

double faceRepeatTolerance(const wrSurface& tessellator, const std::function<ParamBox()>& loopsBox)
{
    const double tolerance = stepTolerance(tessellator);
    if (tolerance != -std::numeric_limits<double>::infinity())
        return tolerance;
    const ParamBox box = loopsBox();
    return kRepeatShareOfBox * std::min(box[kU].length(), box[kV].length());
}

bool parameterPointsRepeat(const OdGePoint2d& p, const OdGePoint2d& q, double tolerance)
{
    return p.isEqualTo(q, {tolerance, tolerance}) || p.isEqualTo(q) || (p - q).isZeroLength();
}

void removeRepeatedPoints(TrimLoopSet& set, double tolerance, const SharedSamples* shared)
{
    using Fate = SharedSamples::Fate;
    const auto fateOf = [&](LoopVertexHandle vertex) {
        return shared ? shared->fateOf(vertex->pointIndex) : Fate::LeftToTheFace;
    };
    // The nearest vertex on either side of `k` whose sample the body does not drop, read cyclically.
    const auto neighbour = [&](const OdArray<LoopVertexHandle>& v, std::size_t k, std::size_t step) {
        for (std::size_t j = (k + step) % v.size(); j != k; j = (j + step) % v.size())
            if (const Fate fate = fateOf(v[j]); fate != Fate::Dropped && fate != Fate::Collapsed)
                return v[j];
        return v[k];
    };
    // Whether vertex `k` goes, which follows `before`. A sample that the body drops stays where this face's loop
    // holds it apart from the samples that it repeats, as on the other side of a seam.
    const auto goes = [&](const OdArray<LoopVertexHandle>& v, LoopVertexHandle before, std::size_t k) {
        const LoopVertexHandle b = v[k];
        switch (fateOf(b)) {
        case Fate::Kept: return before == b || !vertexPositionsDiffer(before, b);
        case Fate::Collapsed: return true;
        case Fate::Dropped:
            return parameterPointsRepeat(before->uv, b->uv, tolerance) ||
                   parameterPointsRepeat(neighbour(v, k, v.size() - 1)->uv, b->uv, tolerance) ||
                   parameterPointsRepeat(neighbour(v, k, 1)->uv, b->uv, tolerance);
        default: return parameterPointsRepeat(before->uv, b->uv, tolerance);
        }
    };
    for (std::size_t i = 0; i < set.loops.size();) {
        OdArray<LoopVertexHandle>& v = set.loops[i].vertices;
        if (v.size() < 2) {
            set.loops.erase(set.loops.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        while (v.size() > 1 && goes(v, v.front(), v.size() - 1))
            v.pop_back();
        for (std::size_t k = 1; k < v.size();) {
            if (goes(v, v[k - 1], k))
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
        ++i;
    }
}

} // namespace zkx::mesh
