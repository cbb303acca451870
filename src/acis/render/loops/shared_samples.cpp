/*
 * Settles one fate per pool sample, so that the faces sharing an edge thin it out alike. The
 * constructor first works out a tolerance for each face from the whole store, then hands the edges
 * with two or more holders to the decision pass. That pass walks an edge forward and then back
 * from its end, and writes into the table that `fateOf` reads. Samples it doesn't reach stay
 * `LeftToTheFace`.
 */
#include "acis/render/loops/shared_samples.h"

#include "acis/render/loops/loop_repairs.h"

#include <algorithm>
#include <map>

namespace zkx::mesh {
namespace {

bool holdsSamples(const EdgeSamples& edge, const CoedgeSamples& coedge)
{
    // Equal lengths let one index address the same sample in the edge's list and in the coedge's.
    return coedge.face && !edge.pointIndices.empty() && coedge.uvPoints.size() == edge.pointIndices.size();
}

/// The box of parameter points that a face holds: those that its loops are collected from.
struct Bounds {
    explicit Bounds(const OdGePoint2d& first) : uLo(first.x), uHi(first.x), vLo(first.y), vHi(first.y) {}

    void extend(const OdArray<OdGePoint2d>& points)
    {
        for (const OdGePoint2d& uv : points) {
            uLo = std::min(uLo, uv.x);
            uHi = std::max(uHi, uv.x);
            vLo = std::min(vLo, uv.y);
            vHi = std::max(vHi, uv.y);
        }
    }

    double uLo, uHi, vLo, vHi;
};

/// The tolerance of each face that holds samples.
std::map<const FaceTessellatorEntry*, double> faceTolerances(const EdgeSampleStore& store)
{
    // The key is the face, so both sides of a seam widen one box. The first point seeds it, which
    // spares an empty state.
    std::map<const FaceTessellatorEntry*, Bounds> held;
    for (const auto& [edgeIndex, edge] : store.edges)
        for (const auto& [coedgeIndex, coedge] : edge.coedges)
            if (holdsSamples(edge, coedge))
                held.try_emplace(coedge.face, coedge.uvPoints.front()).first->second.extend(coedge.uvPoints);
    std::map<const FaceTessellatorEntry*, double> tolerances;
    // `faceRepeatTolerance` asks for the box only where the tessellator gives no step tolerance.
    for (const auto& [face, bounds] : held)
        tolerances[face] = faceRepeatTolerance(*face->tessellator, [&] {
            return ParamBox{OdGeInterval(bounds.uLo, bounds.uHi), OdGeInterval(bounds.vLo, bounds.vHi)};
        });
    return tolerances;
}

} // namespace

SharedSamples::SharedSamples(const EdgeSampleStore& store) : fates_(store.pointPool->size(), Fate::LeftToTheFace)
{
    const std::map<const FaceTessellatorEntry*, double> tolerances = faceTolerances(store);
    std::vector<Holder> holders;
    // `at` finds every holder's face, because `faceTolerances` picks coedges by the same
    // `holdsSamples` test.
    for (const auto& [edgeIndex, edge] : store.edges) {
        holders.clear();
        for (const auto& [coedgeIndex, coedge] : edge.coedges)
            if (holdsSamples(edge, coedge))
                holders.push_back({&coedge.uvPoints, tolerances.at(coedge.face)});
        if (holders.size() >= 2)
            decideAlong(edge.pointIndices, holders, *store.pointPool);
    }
}

// With tolerance 0.01 in both faces and samples at u 0, 0.005, 0.5, 0.995 and 1 on one v, the way
// forward drops 0.005 and keeps 0.995; the way back drops 0.995 against the end and stops at 0.5.
void SharedSamples::decideAlong(const OdArray<int>& pointIndices, const std::vector<Holder>& holders,
                                const OdArray<OdGePoint3d>& pool)
{
    const auto repeatsEverywhere = [&](std::size_t kept, std::size_t i) {
        return std::ranges::all_of(holders, [&](const Holder& holder) {
            return parameterPointsRepeat((*holder.uvPoints)[kept], (*holder.uvPoints)[i], holder.tolerance);
        });
    };
    const auto collapsesSomewhere = [&](std::size_t kept, std::size_t i) {
        const auto pointOf = [&](std::size_t j) { return pool[static_cast<std::size_t>(pointIndices[j])]; };
        // A negative index has no point in the pool, so this test must come before the lookup.
        if (pointIndices[kept] < 0 || pointIndices[i] < 0 || pointOf(kept).isEqualTo(pointOf(i)))
            return false;
        // Zero leaves just the library's default comparison, so a face's wide tolerance can't make
        // a sample collapse.
        return std::ranges::any_of(holders, [&](const Holder& holder) {
            return parameterPointsRepeat((*holder.uvPoints)[kept], (*holder.uvPoints)[i], 0);
        });
    };
    const auto decide = [&](std::size_t i, Fate fate) {
        const int poolIndex = pointIndices[i];
        if (poolIndex >= 0 && static_cast<std::size_t>(poolIndex) < fates_.size())
            fates_[static_cast<std::size_t>(poolIndex)] = fate;
    };
    const std::size_t n = pointIndices.size();
    std::vector<std::size_t> kept{0};
    decide(0, Fate::Kept);
    // Each sample is measured from the last kept one, not from its predecessor, so a run of tiny
    // steps can't vanish whole.
    for (std::size_t i = 1; i + 1 < n; ++i) {
        if (repeatsEverywhere(kept.back(), i)) {
            decide(i, Fate::Dropped);
        } else if (collapsesSomewhere(kept.back(), i)) {
            decide(i, Fate::Collapsed);
        } else {
            decide(i, Fate::Kept);
            kept.push_back(i);
        }
    }
    if (n < 2)
        return;
    decide(n - 1, Fate::Kept);
    // Stopping at one kept sample protects the start of the edge, even where it repeats the end.
    for (; kept.size() > 1; kept.pop_back()) {
        if (repeatsEverywhere(kept.back(), n - 1))
            decide(kept.back(), Fate::Dropped);
        else if (collapsesSomewhere(kept.back(), n - 1))
            decide(kept.back(), Fate::Collapsed);
        else
            break;
    }
}

} // namespace zkx::mesh
