#pragma once

namespace zkx {

class OdDbDatabase;

/// Computes what files hold and plots need, but no caller sets: the picture block, measurement and default text
/// position of a dimension that has no picture; the knots and control points of a spline, or a hatch's spline edge,
/// that has only fit points; stale hatch lines and text positions; and the header's extents when they are empty. What
/// is there is left alone, so a second call changes nothing. The extents need `installEntityShapes`.
void completeDerivedGeometry(OdDbDatabase& database);

} // namespace zkx
