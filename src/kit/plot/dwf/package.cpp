#include "kit/plot/dwf/package.h"

#include "kit/base/error.h"
#include "platform/unicode.h"

#include <zip.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <span>

namespace zkx::plot::dwf {
namespace {

constexpr std::string_view kFileHeader = "(DWF V06.00)";
/// zlib's default level. libzip's own, the slowest, takes four times as long for a tenth less.
constexpr zip_uint32_t kDeflateLevel = 6;
constexpr std::string_view kPageSectionType = "com.autodesk.dwf.ePlot";
constexpr std::string_view kPageInterfaceId = "715941D4-1AC2-4545-8185-BC40E053B551";
constexpr std::string_view kPageInterfaceHref = "http://www.autodesk.com/viewers";

/// A random (version 4) id, in capitals and without braces.
std::string freshId(std::mt19937_64& random)
{
    std::array<std::uint8_t, 16> bytes;
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const std::uint64_t word = random();
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string id;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            id += '-';
        id += kHex[bytes[i] >> 4];
        id += kHex[bytes[i] & 0xF];
    }
    return id;
}

/// `text` as the value of an XML attribute: well-formed UTF-8, with markup escaped and with what XML 1.0 cannot hold
/// (control characters, ill-formed bytes, U+FFFE and U+FFFF) replaced.
std::string xmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char32_t c : utf8ToUtf32(text)) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&apos;"; break;
        default:
            if (c < 0x20)
                escaped += ' ';
            else if (c == 0xFFFE || c == 0xFFFF)
                appendUtf8(escaped, kReplacementCharacter);
            else
                appendUtf8(escaped, c);
        }
    }
    return escaped;
}

/// In decimals without an exponent, as short as reads back the same.
std::string number(double value)
{
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (error != std::errc())
        throwOdError(OdResult::InvalidInput, "a page's sizes must be finite");
    return {digits, end};
}

struct Members {
    std::string manifest;
    std::string descriptor;
    std::string section;
    std::string streamName;
    std::string descriptorName;
};

Members describe(const PackagePage& page, std::size_t streamSize)
{
    std::random_device seed;
    std::mt19937_64 random((std::uint64_t{seed()} << 32) ^ seed());
    const std::string manifestId = freshId(random);
    const std::string pageId = freshId(random);
    const std::string streamId = freshId(random);
    Members members;
    members.section = std::string(kPageSectionType) + "_" + freshId(random);
    members.streamName = members.section + "\\" + streamId + ".w2d";
    members.descriptorName = members.section + "\\descriptor.xml";
    const std::string& descriptorName = members.descriptorName;
    const std::string title = xmlEscaped(page.name.empty() ? "Model" : page.name);

    members.manifest = "<dwf:Manifest xmlns:dwf=\"DWF-Manifest:6.0\" version=\"6.0\" objectId=\"" + manifestId +
                       "\">\n<dwf:Interfaces><dwf:Interface objectId=\"" + std::string(kPageInterfaceId) +
                       "\" name=\"ePlot\" href=\"" + std::string(kPageInterfaceHref) +
                       "\"/></dwf:Interfaces>\n<dwf:Sections><dwf:Section type=\"" + std::string(kPageSectionType) +
                       "\" name=\"" + members.section + "\" title=\"" + title +
                       "\"><dwf:Toc>\n<dwf:Resource role=\"2d streaming graphics\" mime=\"application/x-w2d\" href=\"" +
                       members.streamName + "\"/>\n<dwf:Resource role=\"descriptor\" mime=\"text/xml\" href=\"" +
                       descriptorName + "\"/>\n</dwf:Toc></dwf:Section></dwf:Sections>\n</dwf:Manifest>\n";

    const std::string width = number(page.paperWidth);
    const std::string height = number(page.paperHeight);
    const std::string scale = number(page.streamToPaper);
    const std::string color = std::to_string(page.paperColor.red) + " " + std::to_string(page.paperColor.green) + " " +
                              std::to_string(page.paperColor.blue);
    members.descriptor =
        "<ePlot:Page xmlns:ePlot=\"DWF-ePlot:1.2\" version=\"1.2\" objectId=\"" + pageId + "\" name=\"" + title +
        "\" plotOrder=\"1\">\n<ePlot:Paper units=\"mm\" width=\"" + width + "\" height=\"" + height + "\" color=\"" +
        color + "\" clip=\"0 0 " + width + " " + height +
        "\"/>\n<ePlot:Resources><ePlot:GraphicResource role=\"2d streaming graphics\" mime=\"application/x-w2d\" "
        "href=\"" +
        members.streamName + "\" size=\"" + std::to_string(streamSize) + "\" objectId=\"" + streamId +
        "\" transform=\"" + scale + " 0 0 0 0 " + scale + " 0 0 0 0 1 0 0 0 0 1\"/></ePlot:Resources>\n</ePlot:Page>\n";
    return members;
}

struct ZipMember {
    std::string name;
    std::string_view data;
};

[[noreturn]] void failZip(std::string_view cause)
{
    throwOdError(OdResult::FileWriteError, "ZIP archive: " + std::string(cause));
}

/// Fails with the text of an error of our own, which it releases.
[[noreturn]] void failZip(zip_error_t& error)
{
    const std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    failZip(text);
}

/// Discards an archive that could not be written, and fails with its error.
[[noreturn]] void failZip(zip_t* archive)
{
    const std::string text = zip_strerror(archive);
    zip_discard(archive);
    failZip(text);
}

struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

/// What a finished archive in `buffer` holds.
std::string contentsOf(zip_source_t* buffer)
{
    if (zip_source_open(buffer) != 0)
        failZip(zip_error_strerror(zip_source_error(buffer)));
    std::string bytes;
    zip_int64_t size = -1;
    if (zip_source_seek(buffer, 0, SEEK_END) == 0 && (size = zip_source_tell(buffer)) >= 0 &&
        zip_source_seek(buffer, 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<std::size_t>(size));
        if (zip_source_read(buffer, bytes.data(), bytes.size()) != size)
            size = -1;
    }
    zip_source_close(buffer);
    if (size < 0)
        failZip("cannot read the archive back");
    return bytes;
}

/// A ZIP archive of deflated members, made in memory, with offsets from its own start.
std::string zipOf(std::span<const ZipMember> members)
{
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_source_t, FreeSource> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer)
        failZip(error);
    // The archive takes one reference and drops it when it closes; ours lets the bytes be read afterwards.
    zip_source_keep(buffer.get());
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer.get()); // the reference that the archive did not take
        failZip(error);
    }
    zip_error_fini(&error);
    for (const ZipMember& member : members) {
        // The members' bytes outlive the archive, so libzip need not copy them.
        zip_source_t* source = zip_source_buffer(archive, member.data.data(), member.data.size(), 0);
        if (source == nullptr)
            failZip(archive);
        const zip_int64_t index = zip_file_add(archive, member.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            failZip(archive);
        }
        if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, kDeflateLevel) != 0)
            failZip(archive);
    }
    if (zip_close(archive) != 0)
        failZip(archive);
    return contentsOf(buffer.get());
}

/// The little-endian number of `size` bytes at `at`.
std::uint32_t numberAt(const std::string& bytes, std::size_t at, std::size_t size)
{
    if (at > bytes.size() || bytes.size() - at < size)
        throwOdError(OdResult::FileInternalError, "ZIP archive: a record is cut short");
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::uint32_t u32At(const std::string& bytes, std::size_t at)
{
    return numberAt(bytes, at, 4);
}
std::uint16_t u16At(const std::string& bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(numberAt(bytes, at, 2));
}

void addAt(std::string& bytes, std::size_t at, std::uint32_t shift)
{
    const std::uint32_t value = u32At(bytes, at);
    if (value > UINT32_MAX - shift)
        throwOdError(OdResult::FileWriteError, "ZIP archive: too large for 32-bit offsets");
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value + shift) >> (8 * i));
}

/// Where the fields that `shiftOffsets` reads lie in the end record and in a central directory entry, in bytes
/// from their signatures.
namespace end_record {
constexpr std::uint32_t kSignature = 0x06054B50;
constexpr std::size_t kSize = 22;
constexpr std::size_t kEntryCount = 10;
constexpr std::size_t kDirectoryOffset = 16;
} // namespace end_record
namespace directory_entry {
constexpr std::uint32_t kSignature = 0x02014B50;
constexpr std::size_t kSize = 46;
constexpr std::size_t kNameLength = 28;
constexpr std::size_t kExtraLength = 30;
constexpr std::size_t kCommentLength = 32;
constexpr std::size_t kLocalHeaderOffset = 42;
} // namespace directory_entry

/// Moves every offset of the central directory and of its end record by `shift` bytes.
void shiftOffsets(std::string& zip, std::uint32_t shift)
{
    namespace entry = directory_entry;
    // The archive has no comment, so its end record ends it.
    if (zip.size() < end_record::kSize || u32At(zip, zip.size() - end_record::kSize) != end_record::kSignature)
        throwOdError(OdResult::FileInternalError, "ZIP archive: no end record");
    const std::size_t end = zip.size() - end_record::kSize;
    const std::uint16_t entries = u16At(zip, end + end_record::kEntryCount);
    std::size_t at = u32At(zip, end + end_record::kDirectoryOffset);
    for (std::uint16_t i = 0; i < entries; ++i) {
        if (u32At(zip, at) != entry::kSignature)
            throwOdError(OdResult::FileInternalError, "ZIP archive: a directory entry is not where it should be");
        addAt(zip, at + entry::kLocalHeaderOffset, shift);
        at += entry::kSize + u16At(zip, at + entry::kNameLength) + u16At(zip, at + entry::kExtraLength) +
              u16At(zip, at + entry::kCommentLength);
    }
    addAt(zip, end + end_record::kDirectoryOffset, shift);
}

} // namespace

void appendPackage(const PackagePage& page, std::string_view w2d, std::string& out)
{
    const Members members = describe(page, w2d.size());
    const ZipMember zipMembers[] = {
        {"manifest.xml", members.manifest}, {members.descriptorName, members.descriptor}, {members.streamName, w2d}};
    std::string zip = zipOf(zipMembers);
    shiftOffsets(zip, static_cast<std::uint32_t>(kFileHeader.size()));
    out += kFileHeader;
    out += zip;
}

} // namespace zkx::plot::dwf
