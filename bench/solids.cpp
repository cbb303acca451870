#include "tests/acis/render/sat_body.h"
#include "zkxfiles/zkxfiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zkx::test {
namespace {

/// From the bytes of save data to the block of geometry records.
void mesh(benchmark::State& state, const std::string& data)
{
    for (auto _ : state) {
        ZkxGlobal block = ACISDataToProxy(data.data(), static_cast<std::int32_t>(data.size()));
        if (!block)
            return state.SkipWithError(zkxGetLastErrorText());
        state.counters["bytes out"] = static_cast<double>(zkxGlobalSize(block));
        zkxGlobalFree(block);
    }
}

void meshPlate(benchmark::State& state)
{
    const int count = static_cast<int>(state.range()), columns = static_cast<int>(std::ceil(std::sqrt(count)));
    std::vector<OdGePoint2d> holes;
    for (int i = 0; i < count; ++i)
        holes.push_back({10.0 * (1 + i % columns), 10.0 * (1 + i / columns)});
    mesh(state, plate(10 * (columns + 1), 10 * (columns + 1), 5, holes, 3).text());
}

/// A real part, which the repository does not hold.
void meshFile(benchmark::State& state)
{
    const char* name = std::getenv("ZKX_BENCH_SOLID");
    std::ifstream file(name ? name : "", std::ios::binary);
    if (!file)
        return state.SkipWithError("set ZKX_BENCH_SOLID to a SAT or SAB file");
    mesh(state, {std::istreambuf_iterator<char>(file), {}});
}

BENCHMARK(meshPlate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesh, sphere, SatBody().face(SatBody::sphere(1)).text())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesh, torus, SatBody().face(SatBody::torus(3, 1)).text())->Unit(benchmark::kMillisecond);
BENCHMARK(meshFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zkx::test
