// How the import's time grows with the number of each kind of thing that a drawing has many of.

#include "import/converters/converter_context.h"
#include "import/database_reader.h"
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/shapes/entity_shapes.h"
#include "platform/exchange_archive.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <random>

namespace zkx {
namespace {

// Appends the entity before the caller sets its fields. The local pointer is gone on return, so
// the reference stays good only while the block keeps the entity.
template <class Entity> Entity& add(OdDbBlockTableRecord& block)
{
    const auto entity = Entity::createObject();
    block.appendEntity(entity);
    return *entity;
}

void entities(OdDbDatabase& database, int count)
{
    OdDbBlockTableRecord& model = database.modelSpace();
    // Each step adds four entities, so 20,000 gives 5,000 of each kind. A count that isn't a
    // multiple of 4 is rounded up: 6 would give 8.
    for (int i = 0; i < count; i += 4) {
        add<OdDbLine>(model).setEndPoint({1, 2, 0});
        add<OdDbCircle>(model).setRadius(1);
        add<OdDbText>(model).setTextString("a line of text");
        add<OdDbPolyline>(model).fields().vertices.resize(6);
    }
}

void multilineTexts(OdDbDatabase& database, int count)
{
    OdDbBlockTableRecord& model = database.modelSpace();
    for (int i = 0; i < count; ++i)
        add<OdDbMText>(model).fields().contents = "one line\\Pand another";
}

void dimensions(OdDbDatabase& database, int count)
{
    for (int i = 0; i < count; ++i) {
        // An unused name makes getOrAdd create a block instead of returning an earlier one, so
        // each dimension has its own picture and blocks grow in step with dimensions.
        OdDbBlockTableRecord& picture = database.blocks().getOrAdd(database.blocks().freeName("*D"));
        add<OdDbLine>(picture);
        add<OdDbAlignedDimension>(database.modelSpace()).fields().block = picture.objectId();
    }
}

void blocks(OdDbDatabase& database, int count)
{
    for (int i = 0; i < count; ++i) {
        OdDbBlockTableRecord& block = database.blocks().getOrAdd(database.blocks().freeName("BLOCK"));
        add<OdDbLine>(block);
        add<OdDbBlockReference>(database.modelSpace()).setBlockTableRecord(block.objectId());
    }
}

void layers(OdDbDatabase& database, int count)
{
    for (int i = 0; i < count; ++i) {
        const OdDbObjectId layer = database.layers().getOrAdd(database.layers().freeName("LAYER")).objectId();
        add<OdDbLine>(database.modelSpace()).setLayer(layer);
    }
}

void shuffledHatchEdges(OdDbDatabase& database, int count)
{
    // Corners on a circle of radius 1000. The last edge ends at corner(count), a full turn, which
    // meets corner(0) only to within rounding.
    const auto corner = [&](int i) { return OdGePoint2d() + OdGeVector2d::fromAngle(kTwoPi * i / count) * 1000; };
    OdArray<HatchEdge> edges;
    for (int i = 0; i < count; ++i)
        edges.push_back(HatchLineEdge{corner(i), corner(i + 1)});
    // Neighbouring edges end up far apart in the list, so the outline can't be followed by taking
    // them in turn. The fixed seed keeps the order the same from run to run.
    std::ranges::shuffle(edges, std::mt19937(1));
    add<OdDbHatch>(database.modelSpace()).appendLoop(0, std::move(edges));
}

// Times turning a database into an archive; `fill` decides what the drawing has many of. The
// drawing is built anew for each pass with the clock stopped.
template <void (*fill)(OdDbDatabase&, int)> void open(benchmark::State& state)
{
    installEntityShapes();
    ConverterContext converters;
    // Declared after the converters and before the database, so on return the database goes first,
    // then this scope, then the converters it refers to.
    const ConverterScope attached(converters);
    OdDbDatabasePtr database;
    for (auto _ : state) {
        state.PauseTiming();
        // Drops the last pass's drawing before the trim, so that its memory can be given back and
        // its release isn't timed.
        database = nullptr;
        malloc_trim(0); // as in a new process, small and large runs alike pay for the memory that they touch
        database = OdDbDatabase::createObject();
        database->initialize();
        fill(*database, static_cast<int>(state.range()));
        state.ResumeTiming();

        // Created with the clock running and destroyed at the end of the pass, before the next
        // pause, so both count towards the time.
        ExchangeArchive archive;
        DatabaseReader(*database, {}).writeDocumentFromDatabase(archive);
    }
    state.SetItemsProcessed(state.iterations() * state.range());
}

void tenfold(benchmark::internal::Benchmark* run)
{
    // If time grows linearly, the second size takes ten times as long and items per second stay
    // level. The fixed 5 iterations also bound the untimed building, which would otherwise be
    // repeated until enough timed work had gathered.
    run->Arg(20'000)->Arg(200'000)->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(open<entities>)->Apply(tenfold);
BENCHMARK(open<multilineTexts>)->Apply(tenfold);
BENCHMARK(open<dimensions>)->Apply(tenfold);
BENCHMARK(open<blocks>)->Apply(tenfold);
BENCHMARK(open<layers>)->Apply(tenfold);
BENCHMARK(open<shuffledHatchEdges>)->Apply(tenfold);

} // namespace
} // namespace zkx
