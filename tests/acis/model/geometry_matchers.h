#pragma once

#include "acis/model/geom/nurbs_surface.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

namespace zkx::sat {

/// Matches a point or a vector.
MATCHER_P4(IsWithin, tolerance, x, y, z, "")
{
    return std::hypot(arg.x - x, arg.y - y, arg.z - z) <= tolerance;
}

inline auto IsAt(double x, double y, double z)
{
    return IsWithin(1e-9, x, y, z);
}

template <class Triple> auto IsAt(const Triple& p, double tolerance = 1e-9)
{
    return IsWithin(tolerance, p.x, p.y, p.z);
}

/// The largest magnitude of `measure` over a 20 x 20 grid on the surface.
template <class Measure> double worstOver(const c_NURBSSurface& surface, Measure measure)
{
    constexpr int kSamples = 20;
    const ParamRange u{surface.uStart(), surface.uEnd()}, v{surface.vStart(), surface.vEnd()};
    double worst = 0;
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const aPoint p = surface.getPointAt(u.sample(i / kSamples, kSamples), v.sample(i % kSamples, kSamples)).value();
        if (const double error = std::abs(measure(p)); !(error <= worst))
            worst = std::isnan(error) ? HUGE_VAL : error;
    }
    return worst;
}

/// The signed distance from the torus about the z axis.
inline auto offTorus(double major, double minor)
{
    return [=](const aPoint& p) { return std::hypot(std::hypot(p.x, p.y) - major, p.z) - minor; };
}

/// What an action wrote to the standard output stream and to the standard error stream.
struct Written {
    std::string output, errors;
    bool operator==(const Written&) const = default;
};

template <class Action> Written writtenBy(Action action)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    action();
    Written written;
    written.output = testing::internal::GetCapturedStdout();
    written.errors = testing::internal::GetCapturedStderr();
    return written;
}

inline std::ostream& operator<<(std::ostream& out, const Written& written)
{
    return out << "output \"" << written.output << "\", errors \"" << written.errors << '"';
}

/// Parsing changes the point tolerance for good; this starts a test from the library's own.
class GeometryTest : public testing::Test {
protected:
    GeometryTest() { setPointTolerance(1e-6); }
};

} // namespace zkx::sat
