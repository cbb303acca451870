/*
 * Measures trimming loops in the parameter plane: boxes grow vertex by vertex, and the area is
 * summed over a fan of triangles about the first vertex.
 */
#include "acis/render/loops/trim_loop_set.h"

namespace zkx {
namespace {

ParamBox extended(ParamBox box, const stLoop& loop)
{
    for (const LoopVertex& vertex : loop) {
        for (Direction direction : kDirections) {
            const double value = coordinate(vertex.uv, direction);
            OdGeInterval& range = box[direction];
            // A range that is not yet bounded has taken no value, so the first vertex sets both
            // its ends.
            range = range.isBounded()
                        ? OdGeInterval(std::min(range.lowerBound(), value), std::max(range.upperBound(), value))
                        : OdGeInterval(value, value);
        }
    }
    return box;
}

} // namespace

ParamBox TrimLoopSet::parameterBox() const
{
    ParamBox box;
    for (const stLoop& loop : loops)
        box = extended(box, loop);
    return box;
}

ParamBox loopBounds(const stLoop& loop)
{
    return extended({}, loop);
}

double twiceSignedArea(const stLoop& loop)
{
    double sum = 0;
    // The unit square, run counter-clockwise from the origin, gives 1 + 1 = 2; fewer than three
    // vertices give 0.
    for (std::size_t i = 2; i < loop.size(); ++i)
        sum += (loop[i - 1].uv - loop.front().uv).crossProduct(loop[i].uv - loop.front().uv);
    return sum;
}

} // namespace zkx
