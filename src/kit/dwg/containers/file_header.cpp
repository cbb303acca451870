/*
 * Reads and writes the fixed bytes at the start of a DWG file and ties the six-character version
 * code to a release. One table of versions serves both directions: reading looks up the code found
 * in the file, and a new file starts from the entry for its version. A code that is not in the
 * table is refused.
 */
#include "kit/dwg/containers/file_header.h"

#include "kit/dwg/bits/bit_reader.h"

#include <fmt/core.h>

namespace zkx::dwg {
namespace {

constexpr std::size_t kZerosAfterCode = 5;

// isR13OrLater takes the first entry for the lowest code and refuse takes the last for the newest,
// so both must keep their places. The codes between them are not sorted: AC1500 comes before
// AC1015.
constexpr FileHeader kVersions[] = {
    {"AC1012", Release::R13, 19, 0},    {"AC1013", Release::R13, 20, 0},    {"AC1014", Release::R14, 21, 10},
    {"AC1500", Release::R2000, 22, 15}, {"AC1015", Release::R2000, 23, 15}, {"AC1018", Release::R2004, 25, 104},
};

constexpr std::pair<std::string_view, std::string_view> kLaterReleases[] = {
    {"AC1021", "2007"}, {"AC1024", "2010"}, {"AC1027", "2013"}, {"AC1032", "2018"}};

std::string_view codeOf(ByteSpan file)
{
    return asText(clipped(file, 0, FileHeader::kCodeSize));
}

[[noreturn]] void refuse(std::string_view code)
{
    if (code <= std::rbegin(kVersions)->code)
        throw OdError(OdResult::UnsupportedVersion, fmt::format("the version code {} is unknown", code));
    std::string_view release = "after 2004";
    for (const auto& [laterCode, name] : kLaterReleases)
        if (code == laterCode)
            release = name;
    throw OdError(OdResult::UnsupportedVersion,
                  fmt::format("this is a DWG of release {} ({}); save it as DWG 2004 or as DXF", release, code));
}

} // namespace

FileHeader FileHeader::forVersion(OdDwgVersion version)
{
    const auto* found = std::ranges::find(kVersions, headerCode(version), &FileHeader::code);
    if (found == std::end(kVersions))
        throw OdError(OdResult::UnsupportedVersion, headerCode(version));
    return *found;
}

OdDwgVersion FileHeader::version() const
{
    return std::min(OdDwgVersion{versionNumber}, OdDwgVersion::R2004);
}

FileHeader FileHeader::read(ByteSpan file)
{
    // The code is judged before the length, so a short file with an unlisted code is refused for
    // its version. The entry's code is a literal, so the header does not point into file.
    const auto* found = std::ranges::find(kVersions, codeOf(file), &FileHeader::code);
    if (found == std::end(kVersions))
        refuse(codeOf(file));
    if (file.size() < kSize)
        throw OdError(OdResult::EndOfFile, "the file ends in its header");

    FileHeader header = *found;
    // Starts at byte 11; the reads below take 10 bytes and so end at kSize, which is 21.
    BitReader in(file.subspan(kCodeSize + kZerosAfterCode));
    header.maintenance = in.byte();
    in.byte();
    header.previewOffset = in.rawLong();
    in.rawShort(); // the version of the program that saved
    header.codePage = in.rawShort();
    return header;
}

void FileHeader::write(BitWriter& out) const
{
    writeIdentity(out);
    out.rawLong(previewOffset);
    // This byte and the next are the ones that read skips as a single short.
    out.byte(versionNumber);
    out.byte(maintenance);
    out.rawShort(codePage);
}

void FileHeader::writeIdentity(BitWriter& out) const
{
    out.bytes(asBytes(code));
    out.zeros(kZerosAfterCode);
    out.byte(maintenance);
    out.byte(release == Release::R2004 ? 3 : 1);
}

bool isR13OrLater(ByteSpan file)
{
    const std::string_view code = codeOf(file);
    // With six characters and only digits from the third on, comparing the text compares the
    // numbers: AC1009 falls below AC1012, and AC1032 above it.
    return code.size() == FileHeader::kCodeSize && code.starts_with("AC1") && code >= kVersions[0].code &&
           code.find_first_not_of("0123456789", 2) == std::string_view::npos;
}

} // namespace zkx::dwg
