#pragma once

#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/database.h"
#include "kit/dwg/reader.h"
#include "kit/dwg/writer.h"

#include <algorithm>

namespace zkx {

/// Recovers `input` as a DWG of the release `code`, with checksums off so that changes reach the objects. What
/// comes of it must either be refused by the writer, or be written as a file that the plain read takes.
inline void fuzzDwg(std::span<const std::uint8_t> input, std::string_view code)
{
    OdBinaryData file(input.begin(), input.end());
    if (file.size() < code.size())
        return;
    std::ranges::copy(code, file.begin());

    OdMemoryStream written;
    try {
        OdDbDatabase database;
        OdDbAuditInfo log;
        dwg::read(file, database, {.recovery = &log, .verifyChecksums = false});
        auditDatabase(database, log);
        prepareForWriting(database);
        dwg::write(database, written, database.originalFileVersion());
    } catch (const OdError&) {
        return;
    }
    OdDbDatabase copy;
    dwg::read(written.bytes(), copy);
}

} // namespace zkx
