/*
 * Gives the import tests a drawing in memory, the converters and an archive to write to. A test
 * adds entities, calls open once and reads the decoded result; the free functions build items of
 * extended data and match vertices.
 */
#pragma once

#include "import/converters/converter_context.h"
#include "import/database_reader.h"
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/shapes/entity_shapes.h"
#include "tests/model/streams.h"
#include "tests/support/decoded_document.h"

#include <gmock/gmock.h>

namespace zkx {

/// A new drawing to fill, and its import, with the converters attached.
class ImportTest : public testing::Test {
protected:
    // The shapes are installed before the database is filled with its standard contents. Without
    // services the database runs with a null pointer for its host.
    explicit ImportTest(OdDbHostAppServices* services = nullptr) : database(services)
    {
        installEntityShapes();
        database.initialize();
    }

    template <class Entity> Entity& addTo(OdDbBlockTableRecord& block)
    {
        // The pointer here is local, but the block shares ownership of the entity, so the
        // reference stays valid for as long as the block keeps it.
        const auto entity = Entity::createObject();
        block.appendEntity(entity);
        return *entity;
    }
    template <class Entity> Entity& add() { return addTo<Entity>(database.modelSpace()); }

    test::DecodedDocument open(ImportOptions options = {})
    {
        // The reader is gone after this line, so a test that wants its omissions has to create one
        // itself.
        DatabaseReader(database, options).writeDocumentFromDatabase(archive);
        return test::DecodedDocument(archive.storedBytes());
    }

    ConverterContext converters;
    // Declared after converters, which it refers to, and so detached before they are destroyed.
    ConverterScope<ConverterContext> attached{converters};
    OdDbDatabase database;
    ExchangeArchive archive;
};

inline OdResBuf textItem(std::string text, std::int16_t code = xdata::kString)
{
    return {code, std::move(text)};
}

inline OdResBuf integerItem(std::int64_t value, std::int16_t code = xdata::kInt32)
{
    return {code, value};
}

inline OdResBuf realItem(double value)
{
    return {xdata::kReal, value};
}

inline testing::Matcher<DocVertex> vertexAt(double x, double y, double z = 0)
{
    return testing::Field(&DocVertex::point, isNear(x, y, z));
}

} // namespace zkx
