#pragma once

#include <algorithm>

namespace zkx {

/// A range of parameters. A fresh one is unbounded, with both values 0.
class OdGeInterval {
public:
    static constexpr double kTolerance = 1e-12;

    constexpr OdGeInterval() = default;
    constexpr OdGeInterval(double lower, double upper) : lower_(lower), upper_(upper), bounded_(true) {}

    constexpr bool isBounded() const { return bounded_; }
    constexpr double lowerBound() const { return lower_; }
    constexpr double upperBound() const { return upper_; }
    constexpr double length() const { return upper_ - lower_; }

    /// The value that lies `fraction` of the way from the lower to the upper bound.
    constexpr double at(double fraction) const { return lower_ + length() * fraction; }

    constexpr bool contains(double t, double tolerance = kTolerance) const
    {
        return !bounded_ || (t >= lower_ - tolerance && t <= upper_ + tolerance);
    }
    constexpr double clamp(double t) const { return bounded_ ? std::max(lower_, std::min(t, upper_)) : t; }

    /// `t` moved into the range by whole lengths of it. A value inside stays; one that is not finite gives the lower
    /// bound.
    double wrap(double t) const;

    bool operator==(const OdGeInterval&) const = default;

private:
    double lower_ = 0;
    double upper_ = 0;
    bool bounded_ = false;
};

} // namespace zkx
