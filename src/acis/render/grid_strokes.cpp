#include "acis/render/grid_strokes.h"

#include "acis/render/loops/loop_strokes.h"

namespace zkx {
namespace {

/// The share of a cell by which a crossing keeps clear of the boundary, and which a stroke must be long.
constexpr double kClearance = 1e-3;

/// Along a direction that needs no lines the surface is straight, and a long triangle does no harm.
constexpr double kStraightCell = 8;

/// A stroke on its way into the graph, from its low end.
struct GridStroke {
    double position;
    OdGeInterval inside; ///< Where it may cross others.
    std::uint32_t reached, last;

    void extendTo(std::uint32_t vertex, EdgeGraph& graph)
    {
        if (vertex != reached)
            graph.connect(reached, vertex);
        reached = vertex;
    }
};

/// By position, then along the line.
using GridStrokeSet = std::vector<GridStroke>;

/// Finds the graph vertex at which a stroke ends.
class GridStrokeEnds {
public:
    explicit GridStrokeEnds(const EdgeGraph& graph) : graph_(graph)
    {
        for (const OdGeContour& contour : graph.contours())
            for (std::size_t i = 0; i < contour.size(); ++i)
                segments_.push_back({contour[i], contour[(i + 1) % contour.size()]});
    }

    std::uint32_t nearerEnd(std::size_t segment, const OdGePoint2d& uv) const
    {
        const auto distanceTo = [&](std::uint32_t vertex) { return (graph_.vertices()[vertex].uv - uv).lengthSqrd(); };
        const auto [first, second] = segments_[segment];
        return distanceTo(first) < distanceTo(second) ? first : second;
    }

private:
    const EdgeGraph& graph_;
    std::vector<std::array<std::uint32_t, 2>> segments_;
};

GridStrokeSet cutStrokes(const TrimLoopSet& set, Direction fixed, const std::vector<double>& lines, double clearance,
                         const GridStrokeEnds& ends)
{
    GridStrokeSet strokes;
    if (lines.empty())
        return strokes;
    for (const OdGeStroke& stroke : strokesInsideLoops(set, fixed, OdGeNonEqualStepHatchStrokes(lines), kZeroStep))
        if (stroke.yHigh - stroke.yLow > clearance)
            strokes.push_back({stroke.x,
                               {stroke.yLow + clearance, stroke.yHigh - clearance},
                               ends.nearerEnd(stroke.lowSegment, paramPoint(fixed, stroke.x, stroke.yLow)),
                               ends.nearerEnd(stroke.highSegment, paramPoint(fixed, stroke.x, stroke.yHigh))});
    return strokes;
}

/// Leads both families through a vertex at each crossing. The strokes of constant u come in ascending order, which
/// is the order in which those of constant v have to meet them.
void buildGridCells(EdgeGraph& graph, GridStrokeSet& uStrokes, GridStrokeSet& vStrokes)
{
    for (GridStroke& uStroke : uStrokes) {
        auto vStroke = std::partition_point(vStrokes.begin(), vStrokes.end(), [&](const GridStroke& stroke) {
            return stroke.position < uStroke.inside.lowerBound();
        });
        for (; vStroke != vStrokes.end() && vStroke->position <= uStroke.inside.upperBound(); ++vStroke) {
            if (!vStroke->inside.contains(uStroke.position, 0))
                continue;
            const std::uint32_t crossing = graph.addVertex({{uStroke.position, vStroke->position}});
            uStroke.extendTo(crossing, graph);
            vStroke->extendTo(crossing, graph);
        }
    }
}

void mergeStrokeEnds(EdgeGraph& graph, GridStrokeSet& strokes)
{
    for (GridStroke& stroke : strokes)
        stroke.extendTo(stroke.last, graph);
}

} // namespace

OdGeVector2d buildGridStrokes(EdgeGraph& graph, const TrimLoopSet& set, PointBudget& budget)
{
    const ParamBox box = set.parameterBox();
    std::array lines{set.tessellator.meshLines(kU, box[kU]), set.tessellator.meshLines(kV, box[kV])};
    if (!budget.take((lines[kU].size() + 1) * (lines[kV].size() + 1)))
        lines = {};
    const auto cellSize = [&](Direction d) { return box[d].length() / (lines[d].size() + 1); };

    const GridStrokeEnds ends(graph);
    GridStrokeSet uStrokes = cutStrokes(set, kU, lines[kU], kClearance * cellSize(kV), ends);
    GridStrokeSet vStrokes = cutStrokes(set, kV, lines[kV], kClearance * cellSize(kU), ends);
    buildGridCells(graph, uStrokes, vStrokes);
    mergeStrokeEnds(graph, uStrokes);
    mergeStrokeEnds(graph, vStrokes);

    const auto measure = [&](Direction d) { return cellSize(d) * (set.tessellator.step(d) > 0 ? 1 : kStraightCell); };
    return {measure(kU), measure(kV)};
}

} // namespace zkx
