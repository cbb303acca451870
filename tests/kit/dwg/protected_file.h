#pragma once

#include "kit/base/crypt.h"
#include "kit/base/memory_stream.h"
#include "kit/base/registry.h"
#include "kit/dwg/containers/page_index.h"
#include "kit/dwg/containers/paged_writer.h"

namespace zkx::dwg::test {

/// A copy of a 2004 file whose data pages the registered service has encrypted with a 40-bit RC4 key.
inline Bytes protectedCopy(ByteSpan file, std::u16string_view password)
{
    // Drawings name the DSS provider of type 13 with these, but Wine's derives no key.
    constexpr std::uint32_t kProviderType = 1, kRc4 = 0x6801, kKeyBits = 40;
    constexpr std::string_view kProvider = "Microsoft Base Cryptographic Provider v1.0";
    const std::u16string provider(kProvider.begin(), kProvider.end());
    const auto crypt = odSystemRegistry().serviceDictionary.create<OdCrypt>();
    crypt->initialize({password, kProviderType, provider, kRc4, kKeyBits});

    PageWriter writer;
    for (IndexedSection& section : indexPages(file, FaultLog())) {
        if (section.pages.empty())
            continue;
        const bool isEncrypted = section.description.storage == Storage::Compressed;
        section.description.pageCount = 0;
        section.description.encryption = isEncrypted ? Encryption::Encrypted : Encryption::None;
        writer.beginSection(section.name, section.description);
        for (const StoredPage& page : section.pages) {
            Bytes data(page.data.begin(), page.data.end());
            if (isEncrypted)
                crypt->encryptData(data);
            writer.addPage(data, page.header.sectionOffset);
        }
    }

    BitWriter security;
    for (const std::uint32_t value :
         {12u, 0u, 0xABCDABCDu, kProviderType, static_cast<std::uint32_t>(kProvider.size())})
        security.rawLong(value);
    security.bytes(asBytes(kProvider));
    for (const std::uint32_t value : {kRc4, kKeyBits, 0u})
        security.rawLong(value);
    writer.beginSection(kSecuritySection, {.size = security.data().size(), .storage = Storage::Plain, .number = 13});
    writer.addPage(security.data(), 0);

    OdMemoryStream stream;
    writer.finish(FileHeader::forVersion(OdDwgVersion::R2004), {.securityFlags = PagedHeader::kDataEncrypted}, stream);
    return {stream.bytes().begin(), stream.bytes().end()};
}

} // namespace zkx::dwg::test
