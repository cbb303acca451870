#pragma once

#include "acis/render/brep/handles.h"
#include "kit/gi/world_draw.h"

// The lines of a body, drawn under its transform and within the draw's deviations.

namespace zkx {

/// Each edge as a polyline; one without a curve as the points of its vertices.
void drawEdges(const OdBrBrep& brep, OdGiWorldDraw& draw);

/// The draw's number of lines of constant u and of constant v, cut to each curved face.
void drawIsolines(const OdBrBrep& brep, OdGiWorldDraw& draw);

} // namespace zkx
