// Parsing SAT text, and finding the parameters of points on NURBS.

#include "acis/model/geom/circle.h"
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/geom/nurbs_surface.h"
#include "acis/model/sat/sat_parser.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

using namespace zkx::sat;

/// One loop of straight edges.
std::string polygon(int sides)
{
    constexpr int kRecordsPerSide = 5;
    std::string text = "400 0 1 0\n5 bench 3 4.0 0 \n1 1e-06 1e-10\n";
    for (int i = 0; i < sides; ++i) {
        // Record numbers of this side's coedge and the next one's. The remainder closes the loop:
        // with 4 sides the last has own = 15 and next = 4 % 4 * 5 = 0.
        const int own = i * kRecordsPerSide, next = (i + 1) % sides * kRecordsPerSide;
        // i is an angle in radians, so the corner is on the unit circle and (-y, x) already has
        // length 1: i = 0 gives corner (1, 0) and direction (0, 1).
        const double x = std::cos(i), y = std::sin(i);
        text += fmt::format("coedge $-1 ${} $-1 $-1 ${} forward $-1 $-1 #\n", next, own + 1);
        text += fmt::format("edge $-1 ${} ${} ${} ${} forward #\n", own + 2, next + 2, own, own + 4);
        text += fmt::format("vertex $-1 ${} ${} #\npoint $-1 {} {} 0 #\n", own + 1, own + 3, x, y);
        text += fmt::format("straight-curve $-1 {} {} 0 {} {} 0 I I #\n", x, y, -y, x);
    }
    return text;
}

c_NURBSEllipse tube()
{
    return {c_Circle({3, 0, 0}, xAxisVector, yAxisVector, 1), 0, 0, KnotMode::angles};
}

void parse(benchmark::State& state)
{
    const std::string text = polygon(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(satParser(text).parse());
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}

void invertOnCurve(benchmark::State& state)
{
    // The point inverted below is about 0.87 from the circle's centre (3, 0, 0), while the radius
    // is 1, so it is not on the curve.
    const c_NURBSEllipse curve = tube();
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.invert({3.5, 0.1, 0.7}));
}

void invertOnSurface(benchmark::State& state)
{
    const auto torus = c_NURBSSurface::makeRevolved(originPoint, zAxisVector, tube(), {0, kTwoPi});
    for (auto _ : state)
        benchmark::DoNotOptimize(torus.getParametersOf({3, 2, 0.7}));
}

} // namespace

// The default multiplier of 8 puts powers of 8 between the ends: 1024, 4096, 32768 and 65536
// sides, the last making 327,680 records.
BENCHMARK(parse)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK(invertOnCurve)->Unit(benchmark::kMicrosecond);
BENCHMARK(invertOnSurface)->Unit(benchmark::kMicrosecond);
