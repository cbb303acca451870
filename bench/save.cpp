// Saving is linear in the number of each kind of thing: from the host's block to a database, and on to a DXF file.

#include "export/document_to_database.h"
#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/export/sample_drawing.h"

#include <benchmark/benchmark.h>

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
        OdDbDatabase database;
        documentToDatabase(database, block.bytes());
        finish(database);
    }
    state.SetComplexityN(state.range());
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

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

BENCHMARK_CAPTURE(toDatabase, figures, figures)->Apply(sizes)->Arg(200'000);
BENCHMARK_CAPTURE(toDxf, figures, figures)->Apply(sizes);
BENCHMARK_CAPTURE(toDxf, patternFills, patternFills)->Apply(sizes);
BENCHMARK_CAPTURE(toDxf, layers, layers)->Apply(sizes);
BENCHMARK_CAPTURE(toDxf, dimensions, dimensions)->Apply(sizes);
BENCHMARK_CAPTURE(toDxf, blocks, blocks)->Apply(sizes);

} // namespace
} // namespace zkx
