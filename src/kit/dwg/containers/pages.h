#pragma once

#include "kit/dwg/bits/bytes.h"

#include <array>

/// The records of the 2004 container, each laid out as it is stored.
namespace zkx::dwg {

inline constexpr std::size_t kFirstPageOffset = 0x100;
inline constexpr std::size_t kPageAlignment = 32;
inline constexpr std::uint32_t kCompressedPageSize = 0x7400;

inline constexpr std::string_view kVariablesSection = "AcDb:Header";
inline constexpr std::string_view kClassesSection = "AcDb:Classes";
inline constexpr std::string_view kObjectMapSection = "AcDb:Handles";
inline constexpr std::string_view kObjectsSection = "AcDb:AcDbObjects";
inline constexpr std::string_view kTemplateSection = "AcDb:Template";
inline constexpr std::string_view kSummaryInfoSection = "AcDb:SummaryInfo";
inline constexpr std::string_view kSecuritySection = "AcDb:Security";

enum class Storage : std::uint32_t { Plain = 1, Compressed = 2 };
/// `Exempt` marks a section that stays readable in a protected file.
enum class Encryption : std::uint32_t { None = 0, Encrypted = 1, Exempt = 2 };

template <class Record> ByteSpan bytesOf(const Record& record)
{
    static_assert(std::has_unique_object_representations_v<Record>);
    return {reinterpret_cast<const std::uint8_t*>(&record), sizeof record};
}

/// The first `size` bytes of the pseudo-random sequence that masks the directory and pads the pages.
Bytes maskSequence(std::size_t size);

#pragma pack(push, 1)

/// What follows the `FileHeader`. The offsets lead straight to the data of the sections' only pages.
struct PagedHeader {
    static constexpr std::uint32_t kDataEncrypted = 1;
    static constexpr std::uint32_t kPropertiesEncrypted = 2;

    std::uint8_t zero = 0;
    std::uint8_t versionNumber = 0;
    std::uint8_t maintenance = 0;
    std::uint32_t securityFlags = 0;
    std::uint32_t reserved = 0;
    std::uint32_t summaryInfoOffset = 0;
    std::uint32_t macroProjectOffset = 0;
    std::uint32_t directoryOffset = 0x80;
    std::uint32_t applicationInfoOffset = 0;
};

/// Says where the two maps are. It is stored masked, in the file's header and again at the file's end.
struct PageDirectory {
    std::array<char, 12> signature = {"AcFssFcAJMB"};
    std::array<std::uint32_t, 3> format = {0, 0x6C, 4};
    std::array<std::uint32_t, 3> gapTree = {};
    std::uint32_t one = 1;
    std::uint32_t lastPage = 0;
    /// This and `pageMapOffset` count from the first page.
    std::uint64_t lastPageEnd = 0;
    std::uint64_t copyOffset = 0;
    std::uint32_t gapCount = 0;
    std::uint32_t pageCount = 0;
    std::array<std::uint32_t, 3> limits = {0x20, 0x80, 0x40};
    std::uint32_t pageMapPage = 0;
    std::uint64_t pageMapOffset = 0;
    std::uint32_t sectionMapPage = 0;
    std::uint32_t highestPage = 0;
    std::uint32_t gapArraySize = 0;
    std::uint32_t crc = 0;

    std::uint32_t expectedCrc() const;
    /// Masks a plain directory, and unmasks a stored one.
    PageDirectory masked() const;
};

enum class SystemPageType : std::uint32_t { PageMap = 0x41630E3B, SectionMap = 0x4163003B };

struct SystemPageHeader {
    SystemPageType type{};
    std::uint32_t plainSize = 0;
    std::uint32_t storedSize = 0;
    Storage storage = Storage::Compressed;
    std::uint32_t checksum = 0;

    std::uint32_t expectedChecksum(ByteSpan stored) const;
};

struct PageMapEntry {
    /// Negative for a gap.
    std::int32_t number = 0;
    std::uint32_t size = 0;
};

struct SectionMapHeader {
    std::uint32_t count = 0;
    Storage storage = Storage::Compressed;
    std::uint32_t pageSize = kCompressedPageSize;
    Encryption encryption = Encryption::None;
    std::uint32_t countAgain = 0;
};

struct SectionDescription {
    std::uint64_t size = 0;
    std::uint32_t pageCount = 0;
    std::uint32_t pageSize = kCompressedPageSize;
    std::uint32_t one = 1;
    Storage storage = Storage::Compressed;
    std::uint32_t number = 0;
    Encryption encryption = Encryption::None;
    std::array<char, 64> name = {};
};

struct SectionPageEntry {
    std::int32_t number = 0;
    std::uint32_t storedSize = 0;
    std::uint64_t sectionOffset = 0;
};

struct DataPageHeader {
    static constexpr std::uint32_t kType = 0x4163043B;
    static constexpr std::uint32_t kMask = 0x4164536B;

    std::uint32_t type = kType;
    std::uint32_t section = 0;
    std::uint32_t storedSize = 0;
    std::uint32_t sizeInFile = 0;
    std::uint64_t sectionOffset = 0;
    std::uint32_t headerChecksum = 0;
    std::uint32_t dataChecksum = 0;

    std::uint32_t expectedHeaderChecksum() const;
    /// Masks the header of a page that lies at `fileOffset`, and unmasks a stored one.
    DataPageHeader masked(std::uint64_t fileOffset) const;
};

#pragma pack(pop)

} // namespace zkx::dwg
