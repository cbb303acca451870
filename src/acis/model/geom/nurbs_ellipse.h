#pragma once

#include "acis/model/geom/conic.h"
#include "acis/model/geom/nurbs_curve.h"

namespace zkx::sat {

/// How many quadratic segments an arc takes: one for each quarter turn begun, and at most 4.
int segmentCountForSweep(double sweep);

/// An arc cut into equal rational quadratic segments.
struct ArcSegments {
    double startAngle = 0, endAngle = 0;
    int segmentCount = 0;

    /// An `end` that is not above `start` is moved on by whole turns, and the sweep gets `segmentCountForSweep`
    /// segments, or `minSegments` where that is more. There is no answer for angles that are not finite, or when a
    /// segment would be half a turn or more, whose end tangents would not meet.
    static std::optional<ArcSegments> setupSegments(double start, double end, int minSegments = 1);

    double segmentAngle() const { return (endAngle - startAngle) / segmentCount; }

    /// For the arc of center + cos·xArm + sin·yArm: the points at the joints with weight 1, and between them the
    /// corners where the tangents at the ends of a segment meet, with weight cos(segment angle / 2).
    std::vector<pPoint> buildControlPoints(const aPoint& center, const aVector& xArm, const aVector& yArm) const;

    /// Order 3, with a double knot at each joint, mapped linearly onto `range`.
    std::vector<double> buildKnots(const ParamRange& range) const;
};

/// What the parameter of a `c_NURBSEllipse` runs over. It equals the angle only at the joints of the segments.
enum class KnotMode { unit, angles, givenRange };

/// A NURBS curve that is exactly a conic. It is a NURBS curve in all it answers.
class c_NURBSConic : public c_NURBSCurve {};

/// An arc of a circle or an ellipse as an exact NURBS curve of order 3; empty when `ArcSegments` has no answer.
class c_NURBSEllipse final : public c_NURBSConic {
public:
    c_NURBSEllipse(const c_Conic& conic, double startAngle, double endAngle, KnotMode mode, int minSegments = 1,
                   const ParamRange& givenRange = {});

    /// In closed form, through the exact conic. A point beside the arc gets the parameter 1 below the range.
    double parameterOfPoint(const aPoint& p) const;
    double getParameterOf(const aPoint& p) const override { return parameterOfPoint(p); }

    /// The conic that the curve was made from; null when it could not be made.
    const c_Ellipse* exactConic() const { return exactConic_ ? &*exactConic_ : nullptr; }
    /// The angle on the exact conic at which the curve starts, the sweep of each segment, and their number.
    double startAngle() const { return segments_.startAngle; }
    double segmentAngle() const { return segments_.segmentCount > 0 ? segments_.segmentAngle() : 0; }
    int segmentCount() const { return segments_.segmentCount; }

private:
    std::optional<c_Ellipse> exactConic_;
    ArcSegments segments_;
};

/// The parameter in [0, 1] of `p` on a rational quadratic segment that lies in a plane with that normal.
double conicSegmentParameter(const aPoint& p, std::span<const pPoint, 3> segment, const aVector& normal);

} // namespace zkx::sat
