#pragma once

#include "kit/db/database.h"
#include "kit/dwg/legacy/entity_common.h"

#include <memory>
#include <vector>

/// Encodes entity records for a file before R13: those of model space and the sheet, and those of the blocks.
namespace zkx::dwg::legacy {

/// Raises OdResult::NotRepresentable with `what` as its detail.
[[noreturn]] void refuse(std::string what);

/// Records of one part of the file, and the address that the next one will have.
struct Part {
    Bytes bytes;
    std::size_t fileStart = 0;    ///< for the entities, whose addresses are file offsets
    std::uint32_t addressTag = 0; ///< kInBlocks for the blocks

    /// Raises OdResult::NotRepresentable past what an address can reach.
    std::uint32_t nextAddress() const;
};

struct SheetViewport {
    const OdDbViewport* viewport;
    std::uint32_t address;
};

/// The name that the BLOCK table and a BLOCK record hold: an anonymous block's is its star and letter.
OdString nameInTable(const OdDbBlockTableRecord& block);

/// The number that a record gives a linetype, by layer and by block included.
std::int16_t linetypeIndex(const OdDbDatabase& database, const TableIndex& tables, OdDwgVersion version,
                           OdDbObjectId linetype);

/// Writes the records of a database that has been fitted to `version` and whose tables are numbered. A value that the
/// release cannot hold raises OdResult::NotRepresentable.
class EntityWriter {
public:
    /// The database and the tables must outlive the writer.
    EntityWriter(const OdDbDatabase& database, OdDwgVersion version, const TableIndex& tables);
    ~EntityWriter();

    /// Model space, then in R12 the current sheet behind its own viewport.
    void writeSpaces(Part& part);

    /// Each block of the BLOCK table as its BLOCK, its entities and its ENDBLK.
    void writeBlocks(Part& part);

    /// The address of the block's BLOCK record; 0 before `writeBlocks`.
    std::uint32_t blockAddress(OdDbObjectId block) const;

    /// Those of the sheet, in the order of their numbers.
    const std::vector<SheetViewport>& sheetViewports() const;

    /// All that have been written.
    std::size_t recordCount() const;

private:
    class Encoder;
    std::unique_ptr<Encoder> encoder_;
};

} // namespace zkx::dwg::legacy
