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

/// A real part, which the repository does not hold: a file of the corpus beside it, or the one that
/// ZKX_BENCH_SOLID names.
void meshFile(benchmark::State& state, const char* corpusName)
{
    const char* chosen = std::getenv("ZKX_BENCH_SOLID");
    const std::string name = chosen ? chosen : std::string(ZKX_ACIS_CORPUS) + "/" + corpusName;
    std::ifstream file(name, std::ios::binary);
    if (!file)
        return state.SkipWithError(("no " + name).c_str());
    mesh(state, {std::istreambuf_iterator<char>(file), {}});
}

BENCHMARK(meshPlate)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesh, sphere, SatBody().face(SatBody::sphere(1)).text())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(mesh, torus, SatBody().face(SatBody::torus(3, 1)).text())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(meshFile, blendedFinger, "v700-blended-finger.sat")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zkx::test
