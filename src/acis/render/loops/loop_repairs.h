#pragma once

#include "acis/render/loops/loop_assembly.h"

// The passes that repair the trimming loops of a face on a closed surface before they are cut at its seams, and the
// clean-up of repeated points. Each changes the (u, v) of loop vertices, or adds and removes them, in place.

namespace zkx::mesh {

/// Within which the points of loops on a closed surface are normalized, as both the face meshes and the iso-lines
/// clean their loops.
inline constexpr double kClosedSurfaceTolerance = 1e-6;
/// Within which a loop's points lie on a seam, for `settleSeamPoints`.
inline constexpr double kSeamPointTolerance = 1e-4;

/// Wraps every point into the range of each closed direction, puts corner points on a collapsed side at the end from
/// which the loop's way along that side requires them, and on a surface closed both ways moves each corner point to
/// the corner nearest the point before it. `reversed` tells that loops run counter-clockwise round the sides.
/// Equality is within `tolerance`.
void normalizeLoopsOnClosedSurface(TrimLoopSet& set, bool reversed, double tolerance);

/// Gives each point on a seam the bound that matches the side from which its loop reaches it, and a stretch along a
/// seam the side of the rectangle that the loop's sense implies. A loop that winds round a closed direction is made
/// continuous instead. Equality is within `tolerance`.
void settleSeamPoints(TrimLoopSet& set, double tolerance);

/// Drops loops of fewer than two vertices, the vertices at the end of a loop that repeat its first, and each vertex
/// that repeats the one before it, within `tolerance` or the default one. Loops are left open.
void removeRepeatedPoints(TrimLoopSet& set, double tolerance);

/// On a surface closed both ways, replaces each step that crosses both seams at once by a way along the sides
/// through corners, which all stand for the point in space of the loop vertex at its corner.
void routeCornerCrossings(TrimLoopSet& set);

} // namespace zkx::mesh
