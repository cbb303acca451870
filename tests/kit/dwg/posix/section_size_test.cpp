#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/bits/lz77.h"
#include "kit/dwg/containers/pages.h"
#include "tests/kit/dwg/drawings.h"
#include "tests/support/posix/address_space.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace zkx::dwg::test {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

/// Changes the entry of every named section in the section map of a 2004 file, as a hostile file may: the map is
/// compressed again in its place, with its checksum. `edit` is given the entry's description and its pages.
template <class Edit> void rewriteSectionMap(Bytes& file, Edit edit)
{
    const auto type = static_cast<std::uint32_t>(SystemPageType::SectionMap);
    std::size_t at = 0;
    while (load<std::uint32_t>(&file.at(at)) != type || load<SystemPageHeader>(&file[at]).plainSize == 0)
        ++at;
    auto header = load<SystemPageHeader>(&file[at]);
    Bytes map(header.plainSize);
    decompress(ByteSpan(file).subspan(at + sizeof header, header.storedSize), map);

    const std::uint32_t count = load<std::uint32_t>(map.data());
    std::size_t entry = sizeof(SectionMapHeader);
    for (std::uint32_t section = 0; section < count; ++section) {
        auto description = load<SectionDescription>(&map.at(entry));
        const auto pageAt = [&](std::size_t page) {
            return entry + sizeof description + page * sizeof(SectionPageEntry);
        };
        std::vector<SectionPageEntry> pages;
        for (std::size_t page = 0; page < description.pageCount; ++page)
            pages.push_back(load<SectionPageEntry>(&map.at(pageAt(page))));
        if (description.name[0] != '\0') {
            edit(description, pages);
            std::memcpy(&map[entry], &description, sizeof description);
            for (std::size_t page = 0; page < pages.size(); ++page)
                std::memcpy(&map[pageAt(page)], &pages[page], sizeof pages[page]);
        }
        entry = pageAt(pages.size());
    }

    const Bytes stored = compress(map);
    ASSERT_LE(stored.size(), header.storedSize);
    header.storedSize = static_cast<std::uint32_t>(stored.size());
    header.checksum = header.expectedChecksum(stored);
    std::memcpy(&file[at], &header, sizeof header);
    std::ranges::copy(stored, file.begin() + static_cast<std::ptrdiff_t>(at + sizeof header));
}

/// Pages that lie far beyond each other leave the room between them out, and so does the section with them.
TEST(SectionSize, ASectionHoldsNoMoreThanItsPagesGiveHoweverLongItIsDeclared)
{
    constexpr int kLines = 3000;
    constexpr std::uint64_t kHuge = std::uint64_t{1} << 40;
    using Edit = std::function<void(SectionDescription&, std::vector<SectionPageEntry>&)>;
    const struct {
        const char* what;
        Edit edit;
        zkx::test::BoundedEnd end;
    } cases[] = {
        {"sizes", [&](SectionDescription& section, auto&) { section.size = kHuge; }, zkx::test::BoundedEnd::Done},
        {"pages far out",
         [&](SectionDescription& section, std::vector<SectionPageEntry>& pages) {
             section.size = kHuge;
             for (SectionPageEntry& page : pages)
                 page.sectionOffset += kHuge / 2;
         },
         zkx::test::BoundedEnd::Refused},
    };
    const Bytes sound = saved(*drawingOfLines(kLines), OdDwgVersion::R2004);
    for (const auto& [what, edit, expected] : cases) {
        SCOPED_TRACE(what);
        Bytes file = sound;
        rewriteSectionMap(file, edit);
        const auto recover = [&] {
            OdDbAuditInfo log;
            const OdDbDatabasePtr database = opened(file, {.recovery = &log});
            return entitiesOf<OdDbLine>(database->modelSpace()).size();
        };
        EXPECT_THROW(opened(file), OdError);
        if (expected == zkx::test::BoundedEnd::Done)
            EXPECT_EQ(recover(), std::size_t{kLines});
        else
            EXPECT_THROW(recover(), OdError);
        if (!ZKX_BOUNDED_ADDRESS_SPACE)
            continue; // the sanitizers' address space can't be bounded
        const auto end = zkx::test::runWithin(16 * file.size() + 32 * kMiB, recover);
        EXPECT_EQ(end, expected) << nameOf(end);
    }
}

} // namespace
} // namespace zkx::dwg::test
