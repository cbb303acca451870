#pragma once

#include "acis/render/edges/mesh_edge_samples.h"

#include <cstdint>
#include <vector>

namespace zkx::mesh {

/// Which samples of a body's shared pool the clean-up of repeated points keeps, and which it drops, decided once for
/// the body along each edge: the faces of an edge hold the same samples, and so they must keep the same ones, or
/// they no longer meet on them.
///
/// Along an edge that two coedges hold (two faces, or the two sides of a seam), in the edge's order, its two ends are
/// kept, and an inner sample is dropped where it repeats the sample kept before it in every face that holds the
/// edge, each face within its own tolerance (`faceRepeatTolerance`); a kept inner sample that repeats the end so is
/// dropped too. What is kept in one face is thus kept in all, however much one face's tolerance would drop. A sample
/// that one face takes to the very parameter point of the sample kept before it, or of the end, while it lies apart
/// from that sample in space, can't stand apart from it there, whatever the other faces do: it collapses, and goes
/// from every face, as where an edge's curve leaves the surface of one of its faces near a tolerant vertex, and that
/// face takes the samples beyond the surface to one corner of its domain. A sample of an edge that one coedge alone
/// holds is left to its face.
class SharedSamples {
public:
    enum class Fate : std::uint8_t { LeftToTheFace, Kept, Dropped, Collapsed };

    /// From the finished samples of every edge of the body.
    explicit SharedSamples(const EdgeSampleStore& store);

    /// `LeftToTheFace` for a point that was added to the pool later.
    Fate fateOf(int poolIndex) const
    {
        return poolIndex >= 0 && static_cast<std::size_t>(poolIndex) < fates_.size()
                   ? fates_[static_cast<std::size_t>(poolIndex)]
                   : Fate::LeftToTheFace;
    }

private:
    struct Holder {
        const OdArray<OdGePoint2d>* uvPoints;
        double tolerance;
    };

    void decideAlong(const OdArray<int>& pointIndices, const std::vector<Holder>& holders,
                     const OdArray<OdGePoint3d>& pool);

    std::vector<Fate> fates_;
};

} // namespace zkx::mesh
