#pragma once

#include "acis/render/loops/loop_assembly.h"

#include <functional>

// The passes that repair the trimming loops of a face on a closed surface before they are cut at its seams, and the
// clean-up of repeated points. Each changes the (u, v) of loop vertices, or adds and removes them, in place.

namespace zkx::mesh {

class SharedSamples;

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

/// Within which the loops of a face repeat a point: a thousandth of the face's smaller grid step, or, where it has no
/// grid, 1e-5 of the smaller extent of the box of its loops, which `loopsBox` gives.
double faceRepeatTolerance(const wrSurface& tessellator, const std::function<ParamBox()>& loopsBox);

/// Whether `q` repeats `p`: within `tolerance`, or not apart under the default one.
bool parameterPointsRepeat(const OdGePoint2d& p, const OdGePoint2d& q, double tolerance);

/// Drops loops of fewer than two vertices, the vertices at the end of a loop that repeat its first, and each vertex
/// that repeats the one before it, within `tolerance` or the default one. Loops are left open.
///
/// With `shared`, the vertices of samples that faces share follow the body's decision: one that it keeps goes only as
/// a repeat under the default tolerance, and one that it drops goes where it repeats, within `tolerance`, the vertex
/// before it or the nearest on either side that is not dropped, and so stays only where this face's loop holds it
/// apart from them, as across a seam, at a point that the other faces' loops keep.
void removeRepeatedPoints(TrimLoopSet& set, double tolerance, const SharedSamples* shared = nullptr);

/// On a surface closed both ways, replaces each step that crosses both seams at once by a way along the sides
/// through corners, which all stand for the point in space of the loop vertex at its corner.
void routeCornerCrossings(TrimLoopSet& set);

} // namespace zkx::mesh
