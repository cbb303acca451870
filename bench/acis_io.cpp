/*
 * Times reading and writing ACIS data in text and binary form at growing sizes. makeData builds a
 * text of linked records and sends it through the reader and writer, so both benchmarks start from
 * data in the form under test. That setup comes before the timed loop, and report comes after it,
 * when the iteration count is final.
 */
#include "acis/io/read_file.h"
#include "acis/io/write_file.h"

#include <benchmark/benchmark.h>

namespace zkx::ACIS {
namespace {

/// `count` straight edges with their vertices and points, and as many curves that refer to an earlier one's subtype.
std::string makeData(std::int64_t count, const SaveFormat& format)
{
    constexpr int kRecordsPerEdge = 6;
    std::string text = "400 0 1 0\n1 p 1 v 1 d\n1 1e-06 1e-10\n";
    for (std::int64_t i = 0; i < count; ++i) {
        // Turns a record's place in its group of six into a file-wide reference: for i = 2, to(3)
        // gives $15, that group's straight-curve. Adding or reordering records below shifts what
        // these numbers point to.
        const auto to = [i](int record) { return " $" + std::to_string(i * kRecordsPerEdge + record); };
        const std::string x = std::to_string(0.37 * static_cast<double>(i));
        text += "edge $-1" + to(1) + to(1) + " $-1" + to(3) + " forward #\n";
        text += "vertex $-1" + to(0) + to(2) + " #\n";
        text += "point $-1 " + x + " 2.5 -3.125 #\n";
        text += "straight-curve $-1 " + x + " 2.5 -3.125 0.6 0.8 0 I I #\n";
        text += "pcurve $-1 0 forward { exppc nubs 1 open 2 0 1 1 1 0 0 " + x + " 1 0 null_surface } 0 0 #\n";
        // i / 2 never exceeds i, so the subtype meant already stands above: i = 5 refers to 2, and
        // i = 0 to the one just written.
        text += "pcurve $-1 0 forward { ref " + std::to_string(i / 2) + " } 0 0 #\n";
    }
    return writeAcisFile(*readAcisFile(text).file, format);
}

void report(benchmark::State& state, const std::string& data)
{
    state.SetComplexityN(state.range());
    state.SetBytesProcessed(state.iterations() * std::ssize(data));
}

void read(benchmark::State& state, SaveFormat format)
{
    const std::string data = makeData(state.range(), format);
    for (auto _ : state)
        benchmark::DoNotOptimize(readAcisFile(data));
    report(state, data);
}

void write(benchmark::State& state, SaveFormat format)
{
    const std::string data = makeData(state.range(), format);
    const ReadResult result = readAcisFile(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeAcisFile(*result.file, format));
    report(state, data);
}

void overSizes(benchmark::internal::Benchmark* benchmark)
{
    // Gives 1024, 4096, 16384 and 65536 edges, fitted to linear growth over the N that report
    // sets.
    benchmark->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

constexpr SaveFormat kText{SaveForm::Text, 400};
constexpr SaveFormat kBinary{SaveForm::Binary, kAsmVersion};

BENCHMARK_CAPTURE(read, text, kText)->Apply(overSizes);
BENCHMARK_CAPTURE(read, binary, kBinary)->Apply(overSizes);
BENCHMARK_CAPTURE(write, text, kText)->Apply(overSizes);
BENCHMARK_CAPTURE(write, binary, kBinary)->Apply(overSizes);

} // namespace
} // namespace zkx::ACIS
