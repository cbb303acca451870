#pragma once

#include "kit/db/res_buf.h"
#include "kit/dwg/legacy/record_state.h"

/// Extended data of R12: items of one byte's code (the group code less 1000) and a value, which name applications
/// and layers by their index.
namespace zkx::dwg::legacy {

/// Reads all of `bytes`. An unknown code, or an item before any application, raises OdResult::BadDwg.
OdXData readExtendedData(ByteSpan bytes, const TableIndex& tables);

/// Raises OdResult::NotRepresentable for a text of more than 255 bytes, or an application or layer that the tables
/// lack.
Bytes writeExtendedData(const OdXData& groups, const TableIndex& tables);

} // namespace zkx::dwg::legacy
