#pragma once

#include "kit/db/res_buf.h"
#include "kit/dwg/bits/bytes.h"
#include "kit/dwg/legacy/table_index.h"

#include <string>
#include <unordered_map>

/// Extended data of R12: items of one byte's code (the group code less 1000) and a value, which name applications
/// and layers by their index.
namespace zkx::dwg::legacy {

/// Reads all of `bytes`. An unknown code, or an item before any application, raises OdResult::BadDwg.
OdXData readExtendedData(ByteSpan bytes, const TableIndex& tables);

/// Writes extended data by the indexes of a drawing's tables, which are looked up by name once for all entities.
class ExtendedDataWriter {
public:
    explicit ExtendedDataWriter(const TableIndex& tables);

    /// Raises OdResult::NotRepresentable for a text of more than 255 bytes, or an application or layer that the
    /// tables lack.
    Bytes write(const OdXData& groups) const;

private:
    /// By the name in upper case; of two records of one name, the first.
    using IndexByName = std::unordered_map<std::string, std::uint16_t>;

    static IndexByName indexesOf(const TableIndex& tables, Table table);
    static std::uint16_t indexOf(const IndexByName& indexes, std::string_view name);

    IndexByName applications_, layers_;
};

} // namespace zkx::dwg::legacy
