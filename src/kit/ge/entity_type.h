#pragma once

namespace zkx {

/// The kinds of curves and surfaces.
enum class OdGeEntityType {
    CircArc2d = 10,
    CircArc3d = 11,
    EllipArc2d = 16,
    EllipArc3d = 17,
    LineSeg2d = 22,
    LineSeg3d = 23,
    Plane = 25,
    Sphere = 29,
    Cylinder = 30,
    Torus = 31,
    Cone = 32,
    NurbCurve2d = 41,
    NurbCurve3d = 42,
    NurbSurface = 49,
    EllipCone = 73,
    EllipCylinder = 74,
};

} // namespace zkx
