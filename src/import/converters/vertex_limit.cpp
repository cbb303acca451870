/*
 * Fits polylines to the number of vertices that the document can hold. Plain, unfilled segments
 * are cut into pieces without losing a vertex, and other polylines are thinned, as hatch
 * boundaries are through a direct call.
 */
#include "import/converters/vertex_limit.h"

#include <algorithm>

namespace zkx {
namespace {

void storeInPieces(DocPolyline& polyline, ImportContext& context)
{
    std::vector<DocVertex> all = std::move(polyline.vertices);
    // The closing segment becomes a real one, ending in a copy of the first point. Its bulge is
    // still that of the old last vertex.
    if (polyline.isClosed())
        all.push_back({all.front().point});
    polyline.setClosed(false);

    constexpr auto kSegmentsPerPiece = static_cast<std::ptrdiff_t>(kMaxDocVertices - 1);
    // Counts segments, not vertices. With a limit of 4, 8 vertices give the pieces 0 to 3, 3 to 6
    // and 6 to 7.
    for (auto first = all.begin(), last = all.end() - 1; first != last;) {
        const auto end = first + std::min(kSegmentsPerPiece, last - first);
        polyline.vertices.assign(first, end + 1);
        context.store(polyline);
        polyline.handleText.clear();
        first = end;
    }
}

} // namespace

void thinToVertexLimit(std::vector<DocVertex>& vertices)
{
    if (vertices.size() <= kMaxDocVertices)
        return;

    // With a limit of 4, 7 vertices keep 0, 2, 4 and 6. The source index is never below the
    // target, so thinning in place reads no overwritten vertex.
    const auto sourceOf = [segments = vertices.size() - 1](std::size_t kept) {
        return kept * segments / (kMaxDocVertices - 1);
    };
    for (std::size_t kept = 0; kept < kMaxDocVertices; ++kept) {
        vertices[kept] = vertices[sourceOf(kept)];
        if (sourceOf(kept + 1) > sourceOf(kept) + 1)
            vertices[kept].bulge = 0;
    }
    vertices.resize(kMaxDocVertices);
}

void storePolyline(DocPolyline& polyline, ImportContext& context)
{
    const bool mayBeSplit = polyline.curveKind == DocPolyline::CurveKind::Segments && !polyline.fill.isFilled();
    if (mayBeSplit && polyline.vertices.size() > kMaxDocVertices) {
        storeInPieces(polyline, context);
    } else {
        thinToVertexLimit(polyline.vertices);
        context.store(polyline);
    }
}

} // namespace zkx
