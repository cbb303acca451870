#pragma once

#include "kit/db/object_id.h"
#include "kit/gi/world_draw.h"
#include "platform/ascii.h"

#include <string>
#include <unordered_map>

namespace zkx {

class ExchangeArchive;
class OdDbBlockTableRecord;
class OdDbSymbolTable;

/// Tells a GeometryCapture where its output goes: into an archive as tagged records, or into a block as entities.
class CaptureContext final : public OdGiContext {
public:
    explicit CaptureContext(ExchangeArchive& archive) : archive_(&archive) {}

    /// Each capture needs an owner block of this database. One context may serve many in turn.
    explicit CaptureContext(OdDbDatabase& database) : database_(&database) {}

    OdDbDatabase* database() const override { return database_; }
    ExchangeArchive* archive() const { return archive_; }
    OdDbBlockTableRecord* ownerBlock() const { return ownerBlock_; }
    void setOwnerBlock(OdDbBlockTableRecord& block) { ownerBlock_ = &block; }

    /// The database's last text style with the same typeface and font file, in any case; a new one when none has.
    OdDbObjectId textStyleFor(const OdGiTextStyle& style);

private:
    ExchangeArchive* archive_ = nullptr;
    OdDbDatabase* database_ = nullptr;
    OdDbBlockTableRecord* ownerBlock_ = nullptr;
    std::unordered_map<std::string, OdDbObjectId, HashIgnoreCase, EqualIgnoreCase> stylesByFont_;
};

/// A name for a captured block or style that `table` does not have, and that this process has not given before:
/// "Proxy_<time>_<counter>", both in hexadecimal.
std::string makeUniqueName(const OdDbSymbolTable& table);

} // namespace zkx
