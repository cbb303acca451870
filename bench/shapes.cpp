/*
 * Times the completion of derived geometry for lines and for dimensions, and the explosion of
 * multiline texts. Each benchmark fills the model space of a new database with equal entities.
 * Completion gets a fresh database for every iteration, built while the clock is stopped, so that
 * it always meets entities not yet completed. Explosion goes over one database again and again.
 */
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/shapes/derived_geometry.h"
#include "kit/shapes/entity_shapes.h"

#include <benchmark/benchmark.h>

namespace zkx {
namespace {

template <class Entity, class Fields> OdDbDatabasePtr drawingOf(std::int64_t count, const Fields& fields)
{
    installEntityShapes();
    const auto database = OdDbDatabase::createObject();
    database->initialize();
    for (; count > 0; --count) {
        const auto entity = Entity::createObject();
        entity->fields() = fields;
        database->modelSpace().appendEntity(entity);
    }
    return database;
}

template <class Entity, class Fields> void complete(benchmark::State& state, const Fields& fields)
{
    // Declared outside the loop so that the assignment below lets go of the previous database
    // while timing is paused. Inside the loop, its release would be timed.
    OdDbDatabasePtr database;
    for (auto _ : state) {
        state.PauseTiming();
        database = drawingOf<Entity>(state.range(0), fields);
        state.ResumeTiming();
        completeDerivedGeometry(*database);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void completeLines(benchmark::State& state)
{
    complete<OdDbLine>(state, LineFields{{}, {1, 1, 0}});
}

void completeDimensions(benchmark::State& state)
{
    complete<OdDbRotatedDimension>(state, DimensionFields{.point10 = {10, 5, 0}, .point14 = {10, 3, 0}});
}

void explodeMText(benchmark::State& state)
{
    const auto database = drawingOf<OdDbMText>(
        state.range(0),
        MTextFields{.width = 4, .contents = "{\\fArial|b1;Note}\\PAll holes 1{\\H0.7x;\\S1/2;} deep unless marked"});
    for (auto _ : state) {
        for (const OdDbEntity& text : database->modelSpace().entities()) {
            // The pieces stay in this array and are not added to the model space, so each
            // iteration explodes the same texts.
            OdArray<OdDbEntityPtr> pieces;
            text.explode(pieces);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The count of iterations is fixed because the library would otherwise repeat until the timed part
// alone had run long enough, with 100'000 lines built untimed each time.
BENCHMARK(completeLines)->Arg(100'000)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(completeDimensions)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK(explodeMText)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zkx
