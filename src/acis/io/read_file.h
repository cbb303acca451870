#pragma once

#include "acis/io/file.h"

namespace zkx::ACIS {

struct ReadResult {
    /// Null when a record could not be read; `failure` then names the version, the record and the cause.
    std::unique_ptr<File> file;
    std::string failure;

    /// How many bytes were read. An end marker behind the header's count of records is not.
    std::size_t consumed = 0;
};

/// Reads SAT text or SAB binary data. Whatever version the header names is tried; 103 to 700 and 20800 are understood.
/// Data shorter than the binary signature is an empty model, and binary data that is cut keeps its whole records.
/// A bad header raises an ABException, or OdResult::EndOfFile.
ReadResult readAcisFile(std::string_view data, bool compactGeometry = true);

} // namespace zkx::ACIS
