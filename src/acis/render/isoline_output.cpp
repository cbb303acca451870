#include "acis/render/wire_output.h"

#include "acis/render/body_transform.h"
#include "acis/render/curve_deviation.h"
#include "acis/render/edge_sample_cache.h"
#include "acis/render/loops/face_loops.h"
#include "acis/render/loops/trim_loop_set.h"
#include "kit/ge/hatch_strokes.h"

namespace zkx {
namespace {

/// The most that a drawing can ask for.
constexpr int kMaxIsolines = 2047;

bool sameCoordinate(double a, double b)
{
    return std::abs(a - b) < kZeroStep;
}

/// The loops as segments, one loop after the other, `loopIndex` giving each segment's loop. A straight run along a
/// constant u or v becomes one segment; the segment that closes a loop is never merged, and a loop whose last point
/// repeats its first is not closed a second time.
std::vector<OdGeBoundarySegment> buildHatchBoundary(const TrimLoopSet& loops, std::vector<std::int32_t>& loopIndex)
{
    std::vector<OdGeBoundarySegment> segments;
    for (std::size_t i = 0; i < loops.loops.size(); ++i) {
        const stLoop& loop = loops.loops[i];
        const auto at = [&](std::size_t j) { return loop[j].uv; };
        std::size_t count = loop.size();
        if (count >= 2 && at(0).isEqualTo(at(count - 1)))
            --count;
        if (count < 2)
            continue;
        segments.push_back({at(0), at(1)});
        for (std::size_t j = 1; j + 1 < count; ++j) {
            const OdGePoint2d start = segments.back().start, here = at(j), next = at(j + 1);
            const bool alongU = sameCoordinate(start.x, here.x) && sameCoordinate(here.x, next.x);
            const bool alongV = sameCoordinate(start.y, here.y) && sameCoordinate(here.y, next.y);
            if (alongU || alongV)
                segments.back().end = next;
            else
                segments.push_back({here, next});
        }
        segments.push_back({at(count - 1), at(0)});
        loopIndex.resize(segments.size(), static_cast<std::int32_t>(i));
    }
    return segments;
}

void transpose(std::vector<OdGeBoundarySegment>& segments)
{
    for (OdGeBoundarySegment& segment : segments) {
        std::swap(segment.start.x, segment.start.y);
        std::swap(segment.end.x, segment.end.y);
    }
}

/// Drops the strokes that leave the surface's envelope by more than a little; `transposed` when they hold v in x and
/// u in y. A stroke of no length is dropped too: it would draw a point where a line touches a corner of the face.
void filterIsolineStrokes(std::vector<OdGeStroke>& strokes, const wrSurface& tessellator, bool transposed)
{
    constexpr double kMargin = 0.01;
    const OdGeInterval& across = tessellator.envelope()[transposed ? kV : kU];
    const OdGeInterval& along = tessellator.envelope()[transposed ? kU : kV];
    std::erase_if(strokes, [&](const OdGeStroke& stroke) {
        return !across.contains(stroke.x, kMargin) || !along.contains(stroke.yLow, kMargin) ||
               !along.contains(stroke.yHigh, kMargin) || stroke.yLow == stroke.yHigh;
    });
}

std::vector<OdGeStroke> isolineStrokes(const std::vector<OdGeBoundarySegment>& boundary, const GridLines& family)
{
    constexpr double kTolerance = 1e-15;
    return odGeHatchStrokes(boundary, OdGeEqualStepHatchStrokes(family.first, family.spacing), kTolerance);
}

} // namespace

void drawIsolines(const OdBrBrep& brep, OdGiWorldDraw& draw)
{
    // With no iso-lines every face would only have its edges sampled, and draw nothing.
    const int count = std::min(draw.numberOfIsolines(), kMaxIsolines);
    if (count <= 0)
        return;
    const BodyTransformScope transform(brep, draw.geometry());
    const FaceTessellatorMap faces(brep, {.isolineCount = count});
    PointBudget budget;
    EdgeSampleStore store(faces, budget, [&](const OdGePoint3d& point) {
        return modelDeviation(draw, OdGiDeviationType::Isoline, point);
    });
    store.sampleBrepEdges(brep);
    EdgeSampleCache samples;
    for (const FaceTessellatorEntry& entry : faces) {
        wrSurface& tessellator = *entry.tessellator;
        tessellator.setIsolineCount(count);
        tessellator.isolineSamples = &samples;
        const bool noU = tessellator.noIsolinesU(), noV = tessellator.noIsolinesV();
        if (noU && noV)
            continue;

        const TrimLoopSet loops = buildFaceLoops(entry, store);
        std::vector<std::int32_t> loopIndex;
        std::vector<OdGeBoundarySegment> boundary = buildHatchBoundary(loops, loopIndex);
        if (boundary.empty())
            continue;
        ParamGrid grid;
        if (tessellator.getIsolineGrid(nullptr, grid)) {
            const ParamBox box = loops.parameterBox();
            tessellator.getIsolineGrid(&box, grid);
        }

        if (!noU) {
            std::vector<OdGeStroke> strokes = isolineStrokes(boundary, grid.u);
            filterIsolineStrokes(strokes, tessellator, false);
            for (const OdGeStroke& stroke : strokes)
                tessellator.drawIsolineAlongV(stroke.x, stroke.yLow, stroke.yHigh, draw);
        }
        transpose(boundary);
        if (!noV) {
            std::vector<OdGeStroke> strokes = isolineStrokes(boundary, grid.v);
            filterIsolineStrokes(strokes, tessellator, true);
            for (const OdGeStroke& stroke : strokes)
                tessellator.drawIsolineAlongU(stroke.x, stroke.yLow, stroke.yHigh, draw);
        }
    }
}

} // namespace zkx
