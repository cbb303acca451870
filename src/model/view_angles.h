#pragma once

#include "model/matrix.h"

namespace zkx {

/// How the host describes where a view looks from: turns about X, Y and Z, in degrees.
struct ViewAngles {
    double first = 0;
    double second = 0;
    double twist = 0;

    bool operator==(const ViewAngles&) const = default;
};

/// From the world to the coordinates of a view of `target`.
Matrix4 viewMatrixFromAngles(const Point3d& target, const ViewAngles& angles);

/// The unit vector from the target towards the eye.
Point3d directionFromAngles(const Point3d& target, const ViewAngles& angles);

/// In whole degrees; a fraction of 0.15 or more rounds up.
ViewAngles anglesFromMatrix(const Matrix4& matrix);

/// Of the view that looks against `direction`, which may have any length.
ViewAngles anglesFromNormal(const Point3d& direction);

} // namespace zkx
