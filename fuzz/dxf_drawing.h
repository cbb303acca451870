#pragma once

#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/audit_info.h"
#include "kit/db/database.h"
#include "kit/dxf/reader.h"
#include "kit/dxf/writer.h"

namespace zkx {

/// Recovers what it can of `file` and writes that out. Only the first read may fail: what is written must be sound.
inline void recoverAndRewrite(std::span<const std::uint8_t> file, dxf::Form form)
{
    OdDbDatabase database;
    OdDbAuditInfo audit;
    try {
        dxf::read(file, database, &audit);
    } catch (const OdError&) {
        return;
    }
    auditDatabase(database, audit);
    prepareForWriting(database);

    using enum OdDwgVersion;
    constexpr OdDwgVersion kVersions[] = {R2_6, R12, R14, R2000, R2004};
    OdMemoryStream stream;
    dxf::write(database, stream, kVersions[file.size() % std::size(kVersions)], form);
    OdDbDatabase again;
    dxf::read(stream.takeBytes().bytes(), again, nullptr);
}

} // namespace zkx
