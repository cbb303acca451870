#pragma once

#include "acis/model/geom/form_intersections.h"
#include "acis/model/geom/line.h"

namespace zkx::sat {

class c_Plane;

/// What two curves, or two planes, have in common. Lines and conics are intersected exactly, and so are two NURBS
/// curves that are circles; any other NURBS curve by subdivision, where 15 points or more count as none.
class c_IntersectionResult {
public:
    enum class Status { nothing = 1, found = 2 };

    c_IntersectionResult(const c_Curve& a, const c_Curve& b);
    c_IntersectionResult(const c_Plane& a, const c_Plane& b);

    /// `found` without records means that the two coincide.
    Status status() const { return result_.found() ? Status::found : Status::nothing; }
    /// A coincidence counts as one.
    int count() const { return result_.isWhole() ? 1 : result_.records.size(); }
    const IntersectionList& records() const { return result_.records; }
    std::vector<aPoint> points() const { return result_.records.points(); }

private:
    FormIntersection result_;
};

/// One entry of a result, which must outlive it.
class IntersectionEntry {
public:
    enum class Kind { none, whole, point, curve };

    IntersectionEntry(const c_IntersectionResult& result, int index);

    Kind kind() const;
    std::optional<aPoint> asPoint() const;
    std::optional<c_Line> asLine() const;

private:
    bool whole_ = false;
    const IntersectionRecord* record_ = nullptr;
};

} // namespace zkx::sat
