#pragma once

#include "kit/ge/point.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zkx {

/// Numbers of points. A contour does not repeat its first point at the end.
using OdGeContour = std::vector<std::uint32_t>;
using OdGeTriangle = std::array<std::uint32_t, 3>;

/// The constrained Delaunay triangulation of what the contours enclose by the even-odd rule, counter-clockwise.
/// Contours may run either way and touch each other. Every point inside or on a contour is used, collinear ones too,
/// and none is added; of points that coincide, one stands for all. Where contours cross, the triangles overlap there
/// but still have the contours as their border. On hopeless input it ends with the triangles it has, and with points
/// that are not finite it has none.
std::vector<OdGeTriangle> triangulate(std::span<const OdGePoint2d> points, std::span<const OdGeContour> contours);

/// The same for the one contour through all the points in their order, and fast for three and four of them.
void triangulatePolygon(std::span<const OdGePoint2d> polygon, std::vector<OdGeTriangle>& triangles);

} // namespace zkx
