#pragma once

#include "acis/io/file.h"
#include "acis/io/save_format.h"

namespace zkx::ACIS {

struct WriteOptions {
    /// Text only.
    bool writeRecordNumbers = false;
    bool keepAttributes = true;
};

/// The model as save data, with its records numbered afresh, an exact count in the header and no end marker.
/// Values that the version needs and the model lacks are worked out and kept, so two writes differ only in their date.
/// A model that the format can't hold raises an ABException that names the record.
std::string writeAcisFile(File& file, const SaveFormat& format, const WriteOptions& options = {});

} // namespace zkx::ACIS
