#include "acis/render/loops/loop_repairs.h"

namespace zkx::mesh {

void removeRepeatedPoints(TrimLoopSet& set, double tolerance)
{
    const auto isRepeat = [&](LoopVertexHandle a, LoopVertexHandle b) {
        return a->uv.isEqualTo(b->uv, {tolerance, tolerance}) || !vertexPositionsDiffer(a, b);
    };
    for (std::size_t i = 0; i < set.loops.size();) {
        OdArray<LoopVertexHandle>& v = set.loops[i].vertices;
        if (v.size() < 2) {
            set.loops.erase(set.loops.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        while (v.size() > 1 && isRepeat(v.front(), v.back()))
            v.pop_back();
        for (std::size_t k = 1; k < v.size();) {
            if (isRepeat(v[k - 1], v[k]))
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(k));
            else
                ++k;
        }
        ++i;
    }
}

} // namespace zkx::mesh
