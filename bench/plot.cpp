// Plotting costs what saving does, within a factor of two: from the host's block to a database, then either to an
// SVG document or to a DXF file.

#include "export/document_to_database.h"
#include "kit/base/memory_stream.h"
#include "kit/files/drawing_file.h"
#include "kit/plot/layout_plot.h"
#include "kit/plot/svg_device.h"
#include "kit/shapes/entity_shapes.h"
#include "platform/standard_palette.h"
#include "tests/export/sample_drawing.h"

#include <benchmark/benchmark.h>

namespace zkx {
namespace {

/// Lines, arcs, polylines and texts in turn, spread over the plane.
ByteBuffer figures(std::int64_t count)
{
    DocumentBuilder document;
    for (std::int64_t number = 0; number < count; ++number) {
        // Each row holds 1000 figures: number 2345 lands at x 345, y 2, and as 2345 % 4 is 1 it
        // becomes an arc. More figures add rows, 20 for 20'000 and 200 for 200'000, and the rows
        // keep their width.
        const double x = static_cast<double>(number % 1000);
        const double y = static_cast<double>(number / 1000);
        switch (number % 4) {
        case 0:
            document.model.entities.push_back(with<DocLine>([&](auto& line) {
                line.start = {x, y, 0};
                line.end = {x + 0.8, y + 0.5, 0};
            }));
            break;
        case 1:
            document.model.entities.push_back(with<DocArc>([&](auto& arc) {
                arc.center = {x, y, 0};
                arc.radius = 0.4;
                arc.endAngle = 2;
            }));
            break;
        // Polylines and texts are added just as the sample functions give them; x and y place only
        // the lines and arcs.
        case 2: document.model.entities.push_back(sample::polyline()); break;
        default: document.model.entities.push_back(sample::text());
        }
    }
    return document.stream();
}

// Times the whole path from block to output. The block is made once, ahead of the loop; each
// iteration fills a new database from it and hands that to `finish`, which adds the stage to be
// compared.
template <class Finish> void measure(benchmark::State& state, Finish finish)
{
    installEntityShapes();
    const ByteBuffer block = figures(state.range());
    for (auto _ : state) {
        // Lives for one iteration, so its construction and destruction are part of the measured
        // time.
        OdDbDatabase database;
        documentToDatabase(database, block.bytes());
        finish(database);
    }
    uninstallEntityShapes();
    state.SetComplexityN(state.range());
    state.SetItemsProcessed(state.iterations() * state.range());
}

void toSvg(benchmark::State& state)
{
    measure(state, [](OdDbDatabase& database) {
        plot::SvgOutput out;
        const auto device = plot::makeSvgDevice({}, out);
        plot::plotActiveLayout(database, {1600, 1200, kStandardPalette}, *device);
        // Nothing else reads the SVG text, so this keeps the optimiser from dropping the work that
        // made it.
        benchmark::DoNotOptimize(out.document.data());
    });
}

void toDxf(benchmark::State& state)
{
    measure(state, [](OdDbDatabase& database) {
        OdMemoryStream file;
        writeFile(database, file, {.type = OdDbFileType::Dxf});
    });
}

// Both benchmarks run at the same two counts, so that their times can be set side by side.
BENCHMARK(toSvg)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);
BENCHMARK(toDxf)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zkx
