/*
 * Stores intersection records up to a fixed capacity and hands out the points among them.
 */
#include "acis/model/geom/intersection_list.h"

#include "acis/model/geom/diagnostics.h"

namespace zkx::sat {

// Returns nothing, so the printed message is the caller's only sign of a dropped record.
void IntersectionList::add(const IntersectionRecord& record)
{
    if (records_.size() < kCapacity)
        records_.push_back(record);
    else
        reportOnOutput("*\n*\n*\n***** TOO MANY INTERSECTION POINTS\n*\n*\n*\n");
}

std::vector<aPoint> IntersectionList::points() const
{
    std::vector<aPoint> points;
    for (const IntersectionRecord& record : records_) {
        // Lines are passed over, so the answer can be shorter than `size()`.
        if (const auto* point = std::get_if<aPoint>(&record.place))
            points.push_back(*point);
    }
    return points;
}

} // namespace zkx::sat
