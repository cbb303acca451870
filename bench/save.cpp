// Saving is linear in the number of each kind of thing: from the host's block to a database, and on to a DXF file.

#include "export/document_to_database.h"
#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/export/sample_drawing.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>

namespace zkx {
namespace {

/// Adds the thing of that number to a document.
using Add = void (*)(DocumentBuilder&, std::size_t);

void figures(DocumentBuilder& document, std::size_t number)
{
    const AnyDocEntity kinds[] = {DocLine(), DocArc(), sample::polyline(), sample::text()};
    document.model.entities.push_back(kinds[number % std::size(kinds)]);
}

void patternFills(DocumentBuilder& document, std::size_t)
{
    document.model.entities.push_back(sample::patternedHatch());
}

void layers(DocumentBuilder& document, std::size_t number)
{
    const std::string name = document.addLayer("Layer " + std::to_string(number)).layerName;
    document.model.entities.push_back(with<DocLine>([&](auto& line) { line.layerName = name; }));
}

void dimensions(DocumentBuilder& document, std::size_t)
{
    document.model.entities.push_back(sample::dimension());
}

void blocks(DocumentBuilder& document, std::size_t number)
{
    const std::string name = document.addBlock("Block " + std::to_string(number), {DocLine()}).name;
    document.model.entities.push_back(with<DocInsert>([&](auto& insert) { insert.blockName = name; }));
}

template <class Finish> void measure(benchmark::State& state, Add add, Finish finish)
{
    DocumentBuilder document;
    for (std::int64_t number = 0; number < state.range(); ++number)
        add(document, static_cast<std::size_t>(number));
    const ByteBuffer block = document.stream();

    for (auto _ : state) {
        auto database = std::make_unique<OdDbDatabase>();
        documentToDatabase(*database, block.bytes());
        finish(*database);

        state.PauseTiming();
        database.reset();
        malloc_trim(0); // as in a new process, small and large runs alike pay for the memory that they touch
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

void toDatabase(benchmark::State& state, Add add)
{
    measure(state, add, [](OdDbDatabase&) {});
}

void toDxf(benchmark::State& state, Add add)
{
    installEntityShapes();
    measure(state, add, [](OdDbDatabase& database) {
        OdMemoryStream file;
        writeFile(database, file, {.type = OdDbFileType::Dxf});
    });
    uninstallEntityShapes();
}

/// Ten times as many of a thing should take at most fifteen times as long.
void tenfold(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(20'000)->Arg(200'000)->Iterations(3)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(toDatabase, figures, figures)->Apply(tenfold);
BENCHMARK_CAPTURE(toDxf, figures, figures)->Apply(tenfold);
BENCHMARK_CAPTURE(toDxf, patternFills, patternFills)->Apply(tenfold);
BENCHMARK_CAPTURE(toDxf, layers, layers)->Apply(tenfold);
BENCHMARK_CAPTURE(toDxf, dimensions, dimensions)->Apply(tenfold);
BENCHMARK_CAPTURE(toDxf, blocks, blocks)->Apply(tenfold);

} // namespace
} // namespace zkx
