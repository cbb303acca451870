#pragma once

#include "kit/base/handle.h"
#include "kit/db/res_buf.h"
#include "kit/dwg/legacy/entity_records.h"

#include <optional>

/// The part that every entity record has in front of its own fields.
namespace zkx::dwg::legacy {

/// The bits of the flags byte.
inline constexpr std::uint8_t kHasColor = 0x01, kHasLinetype = 0x02, kHasElevation = 0x04, kHasThickness = 0x08,
                              kHasHandle = 0x20, kHasExtraFlags = 0x40, kHasSequence = 0x80;
/// The bits of the extra flags of R12.
inline constexpr std::uint8_t kHasExtendedData = 0x02, kInPaperSpace = 0x04;
/// Added to the type of an erased record.
inline constexpr std::uint8_t kErasedEntity = 0x80;

/// The type, flags and length that every record opens with; in R12, the CRC follows the fields.
inline constexpr std::size_t kRecordHead = 4;
/// Where the head keeps the record's length, which counts the whole record.
inline constexpr std::size_t kLengthAt = 2;
inline constexpr std::size_t kCrcSize = 2;

struct CommonPart {
    RecordType type = RecordType::Line;
    std::uint8_t flags = 0;
    std::uint8_t extraFlags = 0;
    std::uint16_t layer = 0;
    std::uint16_t options = 0;
    std::optional<std::uint8_t> color;    ///< absent: by layer; 0 by block
    std::optional<std::int16_t> linetype; ///< absent: by layer
    double elevation = 0;
    double thickness = 0;
    OdDbHandle handle;
    Bytes extendedData;
    std::int16_t paperViewport = 1;
};

/// LINE, POINT, 3DLINE and 3DFACE keep no elevation from R10 on: flag 4 says that they lie in z = 0.
inline bool isFlatByFlag(RecordType type, OdDwgVersion version)
{
    return version >= OdDwgVersion::R10 && (type == RecordType::Line || type == RecordType::Point ||
                                            type == RecordType::Line3d || type == RecordType::Face);
}

/// Reads the common part, from the type on.
void readCommonPart(ByteReader& in, OdDwgVersion version, CommonPart& common);

/// Writes type, flags, a length to be filled in, and the rest of the common part.
void writeCommonPart(ByteWriter& out, OdDwgVersion version, const CommonPart& common);

} // namespace zkx::dwg::legacy
