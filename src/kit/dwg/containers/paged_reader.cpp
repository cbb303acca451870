#include "kit/dwg/containers/paged_reader.h"

#include "kit/base/crypt.h"
#include "kit/base/registry.h"
#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/bits/lz77.h"
#include "kit/dwg/containers/page_index.h"
#include "kit/dwg/containers/sentinels.h"
#include "platform/wipe.h"

#include <fmt/core.h>

#include <string.h>

namespace zkx::dwg {
namespace {

/// Pages of zeros are left out of a file, so a section's size says nothing of what is stored: a section holds what its
/// pages decompress to, and the room between and after them is zeros. Real files leave out a few pages at most; all
/// sections together get no more zeros of that kind than this, and a few times the file's size.
constexpr std::uint64_t kLeastZeroFill = std::uint64_t{1} << 20;
constexpr std::uint64_t kZeroFillToFileRatio = 4;

/// A byte of compressed data yields at most 255.
constexpr std::uint64_t kMaxExpansion = 256;

/// What the security section says of the key.
struct KeyRecipe {
    std::uint32_t providerType = 0;
    std::u16string providerName;
    std::uint32_t algorithmId = 0;
    std::uint32_t keyBits = 0;

    explicit KeyRecipe(ByteSpan section)
    {
        constexpr std::size_t kPreambleBits = 3 * 32;
        BitReader in(section);
        in.skip(kPreambleBits);
        providerType = in.rawLong();
        for (const std::uint8_t unit : in.bytes(in.rawLong()))
            if (unit != 0) // the name is ASCII, in units of one byte or of two
                providerName.push_back(unit);
        algorithmId = in.rawLong();
        keyBits = in.rawLong();
    }
};

class PagedReader {
public:
    PagedReader(ByteSpan file, const FaultLog& faults) : file_(file), faults_(faults), index_(indexPages(file, faults))
    {
    }

    /// The flag alone may be damage; it counts once a section says the same.
    bool isProtected() const
    {
        const auto header = BitReader(clipped(file_, FileHeader::kSize)).record<PagedHeader>();
        return (header.securityFlags & (PagedHeader::kDataEncrypted | PagedHeader::kPropertiesEncrypted)) &&
               (find(kSecuritySection) || std::ranges::any_of(index_, isEncrypted));
    }

    void unlock(const PasswordSource& passwords)
    {
        const IndexedSection* variables = find(kVariablesSection);
        if (variables && !isEncrypted(*variables))
            return; // only the properties are locked, and nothing would tell a right password from a wrong one
        const auto crypt = odSystemRegistry().serviceDictionary.create<OdCrypt>();
        if (!crypt || !variables || variables->pages.empty() || !find(kSecuritySection))
            throw OdError(OdResult::EncryptedData);

        const KeyRecipe recipe(assemble(kSecuritySection));
        crypt_ = crypt;
        while (std::optional<std::u16string> password = passwords()) {
            const bool keyed = crypt->initialize(
                {*password, recipe.providerType, recipe.providerName, recipe.algorithmId, recipe.keyBits});
            secureZero(password->data(), password->size() * sizeof(char16_t));
            if (keyed && showsSentinel(*variables))
                return;
        }
        throw OdError(OdResult::EncryptedData);
    }

    /// Empty for a section that is missing or locked.
    Bytes assemble(std::string_view name) const
    {
        const IndexedSection* section = find(name);
        if (!section || (isEncrypted(*section) && !crypt_))
            return {};
        const std::uint64_t declared = section->description.size;
        Bytes data;
        std::uint64_t provided = 0; // by the pages so far
        std::uint64_t end = 0;      // of the last byte that a page gave
        for (const StoredPage& page : section->pages) {
            const std::uint64_t offset = page.header.sectionOffset;
            if (offset >= declared)
                continue;
            const std::uint64_t room = std::min(declared - offset, capacityOf(*section, page));
            const std::string place = fmt::format("{}, page at {:#x}", name, offset);
            if (offset + room > data.size()) {
                const std::uint64_t unfilled = offset - std::min(provided, offset); // before this page
                if (unfilled > zeroFillLeft_) {
                    faults_.report(place, OdError(OdResult::BadDwg, "the page lies out of all proportion"),
                                   "Page left out");
                    continue;
                }
                data.resize(offset + room);
            }
            faults_.checkSum(place, page.header.dataChecksum == pageChecksum(0, page.data));
            std::size_t written = room; // what a damaged page may have given before it failed
            const auto out = std::span(data).subspan(offset, room);
            faults_.attempt(place, "Rest of the page left out", [&] { written = expand(*section, page, out); });
            provided += written;
            end = std::max(end, offset + written);
        }
        data.resize(end);
        const std::uint64_t filled = end - std::min(provided, end);
        zeroFillLeft_ -= std::min(filled, zeroFillLeft_);
        if (declared > end) {
            const std::uint64_t tail = std::min(declared - end, zeroFillLeft_);
            if (tail < declared - end)
                faults_.report(name, OdError(OdResult::BadDwg, "the size is out of all proportion"), "Cut");
            data.resize(end + tail);
            zeroFillLeft_ -= tail;
        }
        return data;
    }

private:
    static bool isEncrypted(const IndexedSection& section)
    {
        return section.description.encryption == Encryption::Encrypted;
    }

    const IndexedSection* find(std::string_view name) const
    {
        const auto found = std::ranges::find(index_, name, &IndexedSection::name);
        return found != index_.end() ? &*found : nullptr;
    }

    /// The most that `page` can give: what its section says of a page, and what its stored bytes can expand to.
    static std::uint64_t capacityOf(const IndexedSection& section, const StoredPage& page)
    {
        const bool compressed = section.description.storage == Storage::Compressed;
        return std::min<std::uint64_t>(section.description.pageSize,
                                       page.data.size() * (compressed ? kMaxExpansion : 1));
    }

    /// Answers how many bytes of `out` the page filled.
    std::size_t expand(const IndexedSection& section, const StoredPage& page, std::span<std::uint8_t> out) const
    {
        ByteSpan stored = page.data;
        Bytes decrypted;
        if (isEncrypted(section)) {
            append(decrypted, stored);
            if (!crypt_->decryptData(decrypted))
                throw OdError(OdResult::EncryptedData);
            stored = decrypted;
        }
        if (section.description.storage == Storage::Compressed)
            return decompress(stored, out);
        const ByteSpan plain = clipped(stored, 0, out.size());
        std::ranges::copy(plain, out.begin());
        return plain.size();
    }

    bool showsSentinel(const IndexedSection& variables) const
    {
        Sentinel start{};
        try {
            expand(variables, variables.pages.front(), start);
        } catch (const OdError_DwgObjectImproperlyRead&) {
            return false;
        }
        return start == kVariablesSentinel;
    }

    ByteSpan file_;
    const FaultLog& faults_;
    std::vector<IndexedSection> index_;
    OdSmartPtr<OdCrypt> crypt_;
    mutable std::uint64_t zeroFillLeft_ = kLeastZeroFill + kZeroFillToFileRatio * file_.size();
};

} // namespace

StoredSections readPagedFile(ByteSpan file, const FaultLog& faults, const PasswordSource& passwords)
{
    PagedReader reader(file, faults);
    if (reader.isProtected())
        reader.unlock(passwords);

    StoredSections sections;
    const auto keep = [&](std::string_view name) {
        return ByteSpan(sections.storage.emplace_back(reader.assemble(name)));
    };
    sections.variables = keep(kVariablesSection);
    sections.classes = keep(kClassesSection);
    sections.objectMap = keep(kObjectMapSection);
    sections.objects = keep(kObjectsSection);
    sections.drawingTemplate = keep(kTemplateSection);
    sections.summaryInfo = keep(kSummaryInfoSection);
    return sections;
}

} // namespace zkx::dwg
