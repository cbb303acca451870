#pragma once

#include "kit/db/version.h"
#include "kit/dwg/bits/bit_writer.h"

namespace zkx::dwg {

/// The releases whose layouts differ, from R13 on.
enum class Release : std::uint8_t { R13, R14, R2000, R2004 };

/// The bytes with which every file from R13 on opens.
struct FileHeader {
    static constexpr std::size_t kCodeSize = 6;
    static constexpr std::size_t kSize = 0x15;

    std::string_view code;
    Release release = Release::R2000;
    std::uint8_t versionNumber = 0;
    std::uint8_t maintenance = 0;
    std::uint16_t codePage = 0;
    std::uint32_t previewOffset = 0;

    /// The header of a new file. Throws for a version before R13.
    static FileHeader forVersion(OdDwgVersion version);

    /// Throws when `file` is too short, or of no release from R13 to 2004; a later release is named in the error.
    static FileHeader read(ByteSpan file);

    OdDwgVersion version() const;

    void write(BitWriter& out) const;
    /// The version code and the maintenance number, which the second header repeats.
    void writeIdentity(BitWriter& out) const;
};

/// Whether `file` opens with the code of a release from R13 on, be it one that is too late to be read.
bool isR13OrLater(ByteSpan file);

} // namespace zkx::dwg
