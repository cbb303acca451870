#include "acis/render/wire_output.h"

#include "acis/render/body_transform.h"
#include "acis/render/curve_deviation.h"
#include "acis/render/loops/face_loops.h"
#include "acis/render/loops/loop_strokes.h"

namespace zkx {
namespace {

/// The most that a drawing can ask for.
constexpr int kMaxIsolines = 2047;

/// Drops the strokes that leave the surface's envelope by more than a little.
void filterIsolineStrokes(std::vector<OdGeStroke>& strokes, const wrSurface& tessellator, Direction fixed)
{
    constexpr double kMargin = 0.01;
    const OdGeInterval &across = tessellator.envelope()[fixed], &along = tessellator.envelope()[otherDirection(fixed)];
    std::erase_if(strokes, [&](const OdGeStroke& stroke) {
        return !across.contains(stroke.x, kMargin) || !along.contains(stroke.yLow, kMargin) ||
               !along.contains(stroke.yHigh, kMargin) || stroke.yLow == stroke.yHigh;
    });
}

void drawIsolineFamily(const TrimLoopSet& set, Direction fixed, OdGiWorldDraw& draw)
{
    constexpr double kTolerance = 1e-15;
    const wrSurface& tessellator = set.tessellator;
    if (tessellator.isolineCount(fixed) == 0)
        return;
    const GridLines grid = tessellator.getIsolineGrid(fixed, set.parameterBox()[fixed]);
    std::vector<OdGeStroke> strokes =
        strokesInsideLoops(set, fixed, OdGeEqualStepHatchStrokes(grid.first, grid.spacing), kTolerance);
    filterIsolineStrokes(strokes, tessellator, fixed);
    for (const OdGeStroke& stroke : strokes)
        tessellator.drawIsoline(fixed, stroke.x, {stroke.yLow, stroke.yHigh}, draw);
}

} // namespace

void drawIsolines(const OdBrBrep& brep, OdGiWorldDraw& draw)
{
    if (draw.numberOfIsolines() <= 0)
        return;
    const BodyTransformScope transform(brep, draw.geometry());
    const FaceTessellatorMap faces(brep, {.isolineCount = std::min(draw.numberOfIsolines(), kMaxIsolines)});
    PointBudget budget;
    EdgeSampleStore store(faces, budget, [&](const OdGePoint3d& point) {
        return modelDeviation(draw, OdGiDeviationType::Isoline, point);
    });
    store.sampleBrepEdges(brep);
    for (const FaceTessellatorEntry& entry : faces) {
        const TrimLoopSet set = buildFaceLoops(entry, store);
        if (!set.loops.empty())
            for (Direction fixed : kDirections)
                drawIsolineFamily(set, fixed, draw);
    }
}

} // namespace zkx
