/*
 * Shared helpers of the DWG tests: they make a drawing, save it to bytes in memory and open such
 * bytes again. A usual round trip goes from newDrawing and add through saved to opened, and
 * entitiesOf or first then picks entities out of the result. The references and pointers they
 * return belong to the database, which the caller must keep alive.
 */
#pragma once

#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/reader.h"
#include "kit/dwg/writer.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace zkx::dwg::test {

inline constexpr OdDwgVersion kVersions[] = {OdDwgVersion::R13, OdDwgVersion::R14, OdDwgVersion::R2000,
                                             OdDwgVersion::R2004};

inline OdDbDatabasePtr newDrawing()
{
    // A new drawing needs initialize before use, whereas opened leaves it out because read fills
    // the database from the file.
    const auto database = OdDbDatabase::createObject();
    database->initialize();
    return database;
}

template <class Entity> Entity& add(OdDbBlockTableRecord& block)
{
    // The local pointer ends with the call, so the returned reference relies on the block holding
    // the entity.
    const auto entity = Entity::createObject();
    block.appendEntity(entity);
    return *entity;
}

/// Line n runs from (n, 0.5) to (n, 7.25).
inline OdDbDatabasePtr drawingOfLines(int count)
{
    const OdDbDatabasePtr database = newDrawing();
    for (int n = 0; n < count; ++n)
        add<OdDbLine>(database->modelSpace()).fields() = {{double(n), 0.5, 0}, {double(n), 7.25, 0}};
    return database;
}

inline Bytes saved(OdDbDatabase& database, OdDwgVersion version)
{
    // Must come before write, and works on the caller's own database rather than on a copy.
    prepareForWriting(database);
    OdMemoryStream stream;
    write(database, stream, version);
    // Copied out, since the stream and its bytes end with this function.
    return {stream.bytes().begin(), stream.bytes().end()};
}

inline OdDbDatabasePtr opened(ByteSpan file, const ReadOptions& options = {}, OdDbHostAppServices* services = nullptr)
{
    const auto database = OdDbDatabase::createObject(services);
    read(file, *database, options);
    // Runs only once read has succeeded; an OdError from read goes straight to the caller.
    settleDatabase(*database);
    return database;
}

/// Those of exactly that class, in the block's order.
template <class Entity> std::vector<Entity*> entitiesOf(const OdDbBlockTableRecord& block)
{
    std::vector<Entity*> found;
    for (OdDbEntity& entity : block.entities())
        if (entity.kind() == Entity::kKind)
            found.push_back(static_cast<Entity*>(&entity));
    return found;
}

template <class Entity> Entity& first(const OdDbDatabase& database)
{
    // With no such entity, at throws std::out_of_range, so the test fails instead of going on with
    // a bad reference.
    return *entitiesOf<Entity>(database.modelSpace()).at(0);
}

/// The whole of a file of the corpus; empty for one that is not there.
inline Bytes fileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The code that `action` raises.
template <class Action> OdResult resultOf(Action action)
{
    // Only OdError becomes a code. Another exception passes through and fails the test.
    try {
        action();
        return OdResult::Ok;
    } catch (const OdError& error) {
        return error.code();
    }
}

} // namespace zkx::dwg::test
