#pragma once

#include "import/import_context.h"
#include "model/doc_polyline.h"

#include <vector>

/// A drawing's chains of vertices may be longer than the stream can count.
namespace zkx {

/// Drops vertices evenly until the stream can hold the rest. Both ends stay; a segment that passes over a vertex is
/// straight.
void thinToVertexLimit(std::vector<DocVertex>& vertices);

/// Stores a polyline of any length. A long one becomes several open ones that share their ends, of which the first
/// has the handle; but a fitted or filled one must stay whole, and is thinned.
void storePolyline(DocPolyline& polyline, ImportContext& context);

} // namespace zkx
