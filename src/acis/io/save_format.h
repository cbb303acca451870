#pragma once

#include <cstdint>
#include <string_view>

namespace zkx::ACIS {

/// What binary data starts with. All other data is taken for text.
inline constexpr std::string_view kBinarySignature = "ACIS BinaryFile";

/// Stands where the next record's type name would.
inline constexpr std::string_view kEndOfData = "End-of-ACIS-data";

/// Stands in place of a subtype's name, before the number of one that came earlier.
inline constexpr std::string_view kSubtypeReference = "ref";

/// The version of the solids in drawings of 2004: that of 700, with an "asmheader" record in front.
inline constexpr std::int32_t kAsmVersion = 20800;

enum class SaveForm { Text, Binary };

struct SaveFormat {
    SaveForm form = SaveForm::Text;

    /// 400 for ACIS 4.0.
    std::int32_t version = 400;

    /// When false, points, curves and surfaces carry one more integer. The data does not say which it is.
    bool compactGeometry = true;

    bool operator==(const SaveFormat&) const = default;
};

} // namespace zkx::ACIS
