#pragma once

#include "acis/model/geom/record_forms.h"

#include <variant>
#include <vector>

namespace zkx::sat {

struct IntersectionRecord {
    std::variant<aPoint, LineForm> place;
    /// Whether the two touch there rather than cross.
    bool tangent = false;
};

/// What an intersection found. A record beyond the capacity is reported and dropped.
class IntersectionList {
public:
    static constexpr std::size_t kCapacity = 20;

    void addIntersectionPoint(const aPoint& p, bool tangent = false) { add({p, tangent}); }
    void addIntersectionLine(const LineForm& line, bool tangent = false) { add({line, tangent}); }

    /// Drops the records that are not points for which `test` holds.
    template <class Test> void keepPoints(Test test)
    {
        std::erase_if(records_, [&](const IntersectionRecord& record) {
            const auto* point = std::get_if<aPoint>(&record.place);
            return !point || !test(*point);
        });
    }

    bool empty() const { return records_.empty(); }
    int size() const { return static_cast<int>(records_.size()); }
    const IntersectionRecord& operator[](int index) const { return records_[index]; }
    std::vector<aPoint> points() const;

private:
    void add(const IntersectionRecord& record);

    std::vector<IntersectionRecord> records_;
};

} // namespace zkx::sat
