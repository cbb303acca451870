/*
 * Builds small text files from strings, reads them into databases and writes databases back as
 * strings. The builders nest: readEntities wraps its groups in a section, readSections adds the
 * end of the file and turns bars into line ends, and readBytes does the reading. Barred text must
 * pass through withLineEnds before it reaches readBytes.
 */
#pragma once

#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/audit_info.h"
#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/reader.h"
#include "kit/dxf/writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

/// Tests spell a text file on few lines, with a bar for each line end and no blanks before codes: "0|LINE|8|walls|".
namespace zkx::dxf {

// Replaces each bar, so a value in a test's text cannot contain one itself.
inline std::string withLineEnds(std::string groups)
{
    std::ranges::replace(groups, '|', '\n');
    return groups;
}

// The content must end with a bar of its own, or be empty, because the closing group is joined
// straight on.
inline std::string section(std::string_view name, std::string_view content)
{
    return "0|SECTION|2|" + std::string(name) + "|" + std::string(content) + "0|ENDSEC|";
}

inline std::string header(std::string_view version, std::string_view variables = {})
{
    return section("HEADER", "9|$ACADVER|1|" + std::string(version) + "|" + std::string(variables));
}

// Without a recovery log, faults in the file are thrown. The database is settled after reading, so
// tests see it in that state.
inline OdDbDatabasePtr readBytes(std::string_view file, OdDbAuditInfo* recovery = nullptr)
{
    OdDbDatabasePtr database = OdDbDatabase::createObject();
    read(asBytes(file), *database, recovery);
    settleDatabase(*database);
    return database;
}

inline OdDbDatabasePtr readSections(const std::string& sections)
{
    return readBytes(withLineEnds(sections + "0|EOF|"));
}

inline OdDbDatabasePtr readEntities(std::string_view entities)
{
    return readSections(section("ENTITIES", entities));
}

// Takes the database by plain reference, since prepareForWriting may change it, and that step has
// to come before write.
inline std::string writeBytes(OdDbDatabase& database, OdDwgVersion version, Form form)
{
    OdMemoryStream stream;
    prepareForWriting(database);
    write(database, stream, version, form, {.withThumbnail = true});
    return std::string(stream.takeBytes().text());
}

/// The text file, spelt with bars.
inline std::string written(OdDbDatabase& database, OdDwgVersion version = OdDwgVersion::R2000)
{
    std::string groups;
    // Lines alternate between code and value, and each line end flips the flag. Blanks are dropped
    // from code lines only, so "  0", "A B" becomes "0|A B|".
    bool isCode = true;
    for (const char c : writeBytes(database, version, Form::Text)) {
        if (c == '\n')
            isCode = !isCode;
        if (c != ' ' || !isCode)
            groups += c == '\n' ? '|' : c;
    }
    return groups;
}

/// The entity at that place in model space.
template <class Entity> Entity& entityAt(const OdDbDatabase& database, std::size_t index = 0)
{
    // The index counts from 0 in model space order, and the entity there must be of the type asked
    // for.
    return database.modelSpace().entityIds().at(index).openObjectChecked<Entity>();
}

} // namespace zkx::dxf
