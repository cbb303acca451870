#pragma once

#include "export/fit/fit_object.h"
#include "export/fit/vector3.h"

#include <vector>

namespace zkx::fit {

/// Receives the points of a sampling. Any status but `Ok` ends the sampling, and becomes its answer.
class FitPointSink : public FitObject {
public:
    virtual Status addPoint(const Vector3& /*point*/, double /*t*/) { return Status::Unsupported; }

    /// A sink that has points is taken to hold the start of the curve already, as the end of the piece before.
    virtual bool hasPoints() const { return true; }

    /// Adds the point where the ray leaves the square of 16-bit coordinates.
    virtual Status addRay(const Vector3& point, const Vector3& direction);
};

/// Keeps the points, without their parameters.
class PointCollector final : public FitPointSink {
public:
    Status addPoint(const Vector3& point, double t) override;
    bool hasPoints() const override { return !points_.empty(); }

    /// Leaves the collector empty.
    std::vector<Vector3> takePoints() { return std::exchange(points_, {}); }

private:
    std::vector<Vector3> points_;
};

} // namespace zkx::fit
