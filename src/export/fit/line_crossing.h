#pragma once

#include "export/fit/elementary_curves.h"

namespace zkx::fit {

/// Watches the points of a polyline go by, and tells where it crosses an endless line.
class LineCrossingTest {
public:
    struct Crossing {
        double lineT = 0;
        double weight = 0; ///< of the point before: 1 when the crossing is there, 0 when it is at the new point
    };

    explicit LineCrossingTest(const LineCurve& line) : base_(line.base()), direction_(line.direction()) {}

    /// `ZeroLength` when the line has no direction to speak of.
    Status status() const;

    /// The crossing since the point before. A point exactly on the line is one.
    std::optional<Crossing> crossingAt(const Vector3& point);

private:
    Vector3 base_;
    Vector3 direction_;
    Vector3 previous_;
    double previousSide_ = 0;
};

} // namespace zkx::fit
