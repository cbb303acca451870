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

    /// An `end` that is not above `start` is moved on by whole turns. There is no answer for angles that are not
    /// finite, or when a segment would be half a turn or more.
    static std::optional<ArcSegments> between(double start, double end, int minSegments = 1);

    double segmentAngle() const { return (endAngle - startAngle) / segmentCount; }
    /// For the arc of center + cos·xArm + sin·yArm.
    std::vector<pPoint> controlPoints(const aPoint& center, const aVector& xArm, const aVector& yArm) const;
    std::vector<double> knots(const ParamRange& range) const;
    c_NURBSCurve curveOn(const c_Conic& conic, const ParamRange& range) const;
};

/// What the parameter of a `c_NURBSEllipse` runs over. It equals the angle only at the joints of the segments.
enum class KnotMode { unit, angles, givenRange };

/// An arc of a circle or an ellipse as an exact NURBS curve of order 3; empty when `ArcSegments` has no answer.
class c_NURBSEllipse final : public c_NURBSCurve {
public:
    c_NURBSEllipse(const c_Conic& conic, double startAngle, double endAngle, KnotMode mode, int minSegments = 1,
                   const ParamRange& givenRange = {});

    /// In closed form. A point beside the arc gets the parameter 1 below the range.
    double parameterOfPoint(const aPoint& p) const;
    double getParameterOf(const aPoint& p) const override { return parameterOfPoint(p); }

private:
    c_Ellipse exactConic_;
    ArcSegments segments_;
};

/// The parameter in [0, 1] of `p` on a rational quadratic segment that lies in a plane with that normal.
double conicSegmentParameter(const aPoint& p, std::span<const pPoint, 3> segment, const aVector& normal);

} // namespace zkx::sat
