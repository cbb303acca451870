#pragma once

#include "acis/model/geom/bounding_box.h"
#include "acis/model/sat/entity.h"

#include <array>

namespace zkx::sat {

/// The placement of a body.
struct acis_Transform final : acis_Entity {
    /// Points are rows: the images of the three axes, then the translation. `scale` is not part of it.
    std::array<std::array<double, 4>, 4> matrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    double scale = 1;
    bool rotate = false, reflect = false, shear = false;

    void readData(SatReader& in) override;

private:
    bool hasPattern() const override { return false; }
};

/// The position of a vertex.
struct acis_Point final : acis_Entity {
    aPoint point;

    const aPoint& getPoint() const { return point; }
    void readData(SatReader& in) override;
};

/// A parameter interval, either bound of which may be missing. The value of a missing bound is 0.
struct acis_Interval {
    bool finiteLow = false, finiteHigh = false;
    double low = 0, high = 0;

    acis_Interval() = default;
    /// From the smaller of the two to the larger.
    acis_Interval(double a, double b);
    /// The bounds stay in the order in which they are written. A bound whose word begins with 'F' is finite, and its
    /// value follows; any other word, as I, leaves it unbounded.
    explicit acis_Interval(SatReader& in);

    bool isFinite() const { return finiteLow && finiteHigh; }
    double lowerBound() const { return low; }
    double upperBound() const { return high; }

    /// Replaces each end of `range` for which there is a bound. Answers whether the result looks like the former range
    /// negated, which is how the range of a reversed curve is written.
    bool applyBounds(ParamRange& range) const;
};

} // namespace zkx::sat
