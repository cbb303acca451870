#pragma once

#include "kit/shapes/sketch.h"

namespace zkx {

/// What ends a dimension line or a leader: an oblique stroke, else a block, else a filled triangle.
struct Arrowhead {
    OdDbObjectId block; ///< Drawn for size 1, with its tip at the origin and pointing along x.
    double size = 0.0;
    double strokeSize = 0.0; ///< Half the height of the oblique stroke; 0 for none.

    /// Whether it lies across the line, which then needs no room for it and may run past it.
    bool isStroke() const;
    /// How far before the tip the line ends.
    double setBack() const;
    /// `direction` is the unit vector in which it points.
    void draw(Sketch& sketch, const OdGePoint2d& tip, const OdGeVector2d& direction) const;
};

} // namespace zkx
