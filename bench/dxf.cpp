/*
 * Times DXF reading and writing in text and binary form on a generated drawing of 60,000 entities.
 * fileOf serves both sides: the writing benchmark times it, while the reading one calls it once
 * beforehand to get its input. Everything stays in memory, so no disk time enters the figures.
 */
#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/reader.h"
#include "kit/dxf/writer.h"

#include <benchmark/benchmark.h>

#include <random>

namespace zkx {
namespace {

constexpr int kEntitiesOfEachKind = 20'000;

/// Lines, polylines and texts, at coordinates that need all their digits.
OdDbDatabasePtr largeDrawing()
{
    OdDbDatabasePtr database = OdDbDatabase::createObject();
    database->initialize();
    // Without a seed argument the engine starts from its fixed default, so each call of
    // largeDrawing draws the same numbers.
    std::mt19937 random;
    std::uniform_real_distribution coordinate(0.0, 1000.0);
    const auto anywhere = [&] { return OdGePoint3d{coordinate(random), coordinate(random), 0}; };

    OdDbBlockTableRecord& model = database->modelSpace();
    for (int i = 0; i < kEntitiesOfEachKind; ++i) {
        const auto line = OdDbLine::createObject();
        line->setStartPoint(anywhere());
        line->setEndPoint(anywhere());
        model.appendEntity(line);

        const auto polyline = OdDbPolyline::createObject();
        // The index equals the number of vertices so far, so each insertion is at the end.
        for (std::size_t vertex = 0; vertex < 6; ++vertex)
            polyline->insertVertex(vertex, anywhere().xy());
        model.appendEntity(polyline);

        const auto text = OdDbText::createObject();
        text->setPosition(anywhere());
        text->setTextString("Label " + std::to_string(i));
        model.appendEntity(text);
    }
    // Done here, once the last entity is in, so that the writing benchmark doesn't time it.
    prepareForWriting(*database);
    return database;
}

ByteBuffer fileOf(const OdDbDatabase& database, dxf::Form form)
{
    OdMemoryStream stream;
    dxf::write(database, stream, OdDwgVersion::R2000, form);
    return stream.takeBytes();
}

void writeDxf(benchmark::State& state, dxf::Form form)
{
    const OdDbDatabasePtr database = largeDrawing();
    std::int64_t bytes = 0;
    // The size of a file is known only once it is written, so the sizes are summed as they come;
    // reading can multiply its one input's size by the iterations instead.
    for ([[maybe_unused]] const auto run : state)
        bytes += std::ssize(fileOf(*database, form));
    state.SetBytesProcessed(bytes);
}

void readDxf(benchmark::State& state, dxf::Form form)
{
    const ByteBuffer file = fileOf(*largeDrawing(), form);
    for ([[maybe_unused]] const auto run : state) {
        // A new database for each pass keeps entities from piling up across passes; its
        // construction and destruction are part of the time. Unlike in largeDrawing, initialize is
        // not called before it is read into.
        OdDbDatabase database;
        dxf::read(file.bytes(), database, nullptr);
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(file));
}

BENCHMARK_CAPTURE(readDxf, text, dxf::Form::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readDxf, binary, dxf::Form::Binary)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeDxf, text, dxf::Form::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(writeDxf, binary, dxf::Form::Binary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zkx
