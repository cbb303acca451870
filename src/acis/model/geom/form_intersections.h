#pragma once

#include "acis/model/geom/intersection_list.h"
#include "acis/model/geom/record_forms.h"

/// The exact intersections of planes, lines and circles.
namespace zkx::sat {

/// Every answer but `found` means that the two have nothing in common, and some say why.
enum class Meeting {
    found = 0,
    none = 1,
    firstCircleInside = -1,
    secondCircleInside = -2,
    circleOffPlane = -3,
    parallelLines = -6,
    lineOffPlane = -7,
    parallelPlanes = -8,
};

/// `found` without records means that one of the two lies wholly in the other.
struct FormIntersection {
    Meeting meeting = Meeting::none;
    IntersectionList records;

    static FormIntersection whole() { return {Meeting::found}; }
    static FormIntersection touchingAt(const aPoint& p);
    static FormIntersection crossingAt(std::initializer_list<aPoint> points);

    bool found() const { return meeting == Meeting::found; }
    bool isWhole() const { return found() && records.empty(); }

    /// Those of its points for which `test` holds.
    template <class Test> FormIntersection where(Test test) const
    {
        IntersectionList kept = records;
        kept.keepPoints(test);
        return {kept.empty() ? Meeting::none : Meeting::found, kept};
    }
};

FormIntersection intersectPlanes(const PlaneForm& first, const PlaneForm& second);
FormIntersection intersectLinePlane(const LineForm& line, const PlaneForm& plane);
FormIntersection intersectCirclePlane(const CircleForm& circle, const PlaneForm& plane);

/// `tolerance` decides what is parallel, and what is skew.
FormIntersection intersectLines(const LineForm& a, const LineForm& b, double tolerance = fineTolerance);
FormIntersection intersectLineCircle(const LineForm& line, const CircleForm& circle);
FormIntersection intersectCircles(const CircleForm& first, const CircleForm& second);

/// A line or a circle with any curve form, in either order. Other pairs answer `none`.
FormIntersection intersectRecordCurves(const OldStyleEntity& a, const OldStyleEntity& b);

} // namespace zkx::sat
