#pragma once

#include "acis/model/geom/nurbs_surface.h"

#include <functional>

namespace zkx::sat {

/// The cross section at a parameter of the spine; an empty curve where there is none.
using CrossSections = std::function<c_NURBSCurve(double v)>;

/// The surface whose u runs along the cross sections and whose v is the spine's parameter.
///
/// The spine is cut into Bezier segments, and the surface holds the true cross section at each joint. The rows of
/// control points between two joints are those two sections, carried along the control polygon from one mitre plane to
/// the next, and blended, points and weights alike, by their place in the segment; each row also takes the weight of
/// its point of the spine. That is exact for a constant section on a circle or a line; elsewhere, between the joints,
/// the surface only approaches the true sections.
///
/// Empty when a section is missing or differs in size from the first, when the spine is not clamped, when its
/// polygon has a leg without length or folds back, or when the net would pass `c_NURBSSurface::kMaxMadeNet`.
c_NURBSSurface sweepToNURBS(const c_NURBSCurve& spine, const CrossSections& makeCrossSection);

} // namespace zkx::sat
