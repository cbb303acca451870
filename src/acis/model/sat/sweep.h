#pragma once

#include "acis/model/geom/nurbs_surface.h"

#include <functional>

namespace zkx::sat {

/// The cross section at a parameter of the spine; an empty curve where there is none.
using CrossSections = std::function<c_NURBSCurve(double v)>;

/// The tolerance for circular sections, as a share of their radius.
inline constexpr double kSweepPrecision = 5e-3;

/// The surface whose u runs along the cross sections and whose v is the spine's parameter.
///
/// The spine is cut into Bezier segments, and the surface holds the true cross section at each joint. The rows of
/// control points between two joints are those two sections, carried along the control polygon from one mitre plane to
/// the next, and blended. That is exact for a constant section on a circle or a line. Elsewhere a segment whose middle
/// misses the true section by more than `tolerance` is halved, up to four times.
///
/// Empty when a section is missing or differs in size from the first, when the spine is not clamped, when its
/// polygon has a leg without length or folds back, or when the net would pass `c_NURBSSurface::kMaxMadeNet`.
c_NURBSSurface sweepToNURBS(const c_NURBSCurve& spine, const CrossSections& makeCrossSection, double tolerance);

} // namespace zkx::sat
