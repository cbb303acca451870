/*
 * Times writing a large generated drawing as DWG to memory and reading it back, for two newer and
 * two older releases. The release goes to largeDrawing as well as to the writer, because it
 * decides which kind of polyline the drawing holds. Building the drawing, and for reading also
 * saving it, happens before the timed loop.
 */
#include "tests/kit/dwg/drawings.h"

#include <benchmark/benchmark.h>

#include <random>

using namespace zkx;
using namespace zkx::dwg::test;

namespace {

constexpr int kEntityCount = 200'000;

/// Lines, circles, texts and polylines of six vertices in equal parts: light polylines where the release has them,
/// else the older kind with a vertex record each.
OdDbDatabasePtr largeDrawing(OdDwgVersion version)
{
    const OdDbDatabasePtr database = newDrawing();
    OdDbBlockTableRecord& model = database->modelSpace();
    // The fixed seed repeats the same sequence on each call, so the writing and reading benchmarks
    // of a release work on equal drawings.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> coordinate(0, 1000);
    // Braces evaluate from left to right, so x is drawn before y; in parentheses the order would
    // be unspecified and the drawing could differ between compilers.
    const auto point = [&] { return OdGePoint3d{coordinate(random), coordinate(random), 0}; };
    for (int n = 0; n < kEntityCount / 4; ++n) {
        add<OdDbLine>(model).fields() = {point(), point()};
        add<OdDbCircle>(model).fields() = {point(), coordinate(random)};
        add<OdDbText>(model).fields() = {.position = point(), .text = "Room " + std::to_string(n)};
        // Relies on the releases being ordered in the enumeration: R2000 and R2004 come here, R12
        // and R10 take the other branch.
        if (version >= OdDwgVersion::R14) {
            auto& vertices = add<OdDbPolyline>(model).fields().vertices;
            for (int corner = 0; corner < 6; ++corner)
                vertices.push_back({point().xy()});
        } else {
            auto& polyline = add<OdDb2dPolyline>(model);
            for (int corner = 0; corner < 6; ++corner)
                polyline.appendVertex(point().xy());
        }
    }
    prepareForWriting(*database);
    return database;
}

void writeDwg(benchmark::State& state, OdDwgVersion version)
{
    const OdDbDatabasePtr database = largeDrawing(version);
    for (auto _ : state) {
        // A new stream for each pass, so the time includes growing its buffer from nothing.
        OdMemoryStream stream;
        dwg::write(*database, stream, version);
    }
    // Counts the 200,000 entities, 50,000 of each kind; the 300,000 polyline vertices are not in
    // the figure, even where they are records of their own.
    state.SetItemsProcessed(state.iterations() * kEntityCount);
}

void readDwg(benchmark::State& state, OdDwgVersion version)
{
    const dwg::Bytes file = saved(*largeDrawing(version), version);
    for (auto _ : state) {
        OdDbDatabase database;
        dwg::read(file, database);
    }
    state.SetItemsProcessed(state.iterations() * kEntityCount);
}

} // namespace

BENCHMARK_CAPTURE(writeDwg, 2000, OdDwgVersion::R2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeDwg, 2004, OdDwgVersion::R2004)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readDwg, 2000, OdDwgVersion::R2000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readDwg, 2004, OdDwgVersion::R2004)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeDwg, R12, OdDwgVersion::R12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeDwg, R10, OdDwgVersion::R10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readDwg, R12, OdDwgVersion::R12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readDwg, R10, OdDwgVersion::R10)->Unit(benchmark::kMillisecond);
