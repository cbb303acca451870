/*
 * Saves a 2004 drawing, changes the sizes declared in its section map to 2^40 bytes and opens it
 * again. Without a recovery log this must throw; with one, the 3000 lines must still arrive. A
 * last run repeats the recovery in a bounded address space, to show that memory follows the file's
 * real length.
 */
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/bits/lz77.h"
#include "kit/dwg/containers/pages.h"
#include "tests/kit/dwg/drawings.h"
#include "tests/support/address_space.h"

#include <gtest/gtest.h>

#include <cstring>

namespace zkx::dwg::test {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

/// Declares every named section of a 2004 file to be `size` bytes long, as a hostile file may: the section map is
/// compressed again in its place, with its checksum.
void declareSectionSizes(Bytes& file, std::uint64_t size)
{
    const auto type = static_cast<std::uint32_t>(SystemPageType::SectionMap);
    std::size_t at = 0;
    // Searches byte by byte for the page's type number and passes over a match whose plain size is
    // 0, since such a page has no map to change.
    while (load<std::uint32_t>(&file.at(at)) != type || load<SystemPageHeader>(&file[at]).plainSize == 0)
        ++at;
    auto header = load<SystemPageHeader>(&file[at]);
    Bytes map(header.plainSize);
    decompress(ByteSpan(file).subspan(at + sizeof header, header.storedSize), map);

    const std::uint32_t count = load<std::uint32_t>(map.data());
    std::size_t entry = sizeof(SectionMapHeader);
    for (std::uint32_t section = 0; section < count; ++section) {
        const auto description = load<SectionDescription>(&map.at(entry));
        // The size is the first field of a description, so the copy goes to the start of the
        // entry. Sections without a name keep theirs.
        if (description.name[0] != '\0')
            std::memcpy(&map[entry], &size, sizeof size);
        // Entries vary in length: each description is followed by one record for each of its
        // pages.
        entry += sizeof description + description.pageCount * sizeof(SectionPageEntry);
    }

    const Bytes stored = compress(map);
    // The new map must fit into the old one's space, because the pages behind it cannot move.
    ASSERT_LE(stored.size(), header.storedSize);
    header.storedSize = static_cast<std::uint32_t>(stored.size());
    // Computed once the header holds its new stored size, and over the compressed bytes that go
    // into the file.
    header.checksum = header.expectedChecksum(stored);
    std::memcpy(&file[at], &header, sizeof header);
    std::ranges::copy(stored, file.begin() + static_cast<std::ptrdiff_t>(at + sizeof header));
}

TEST(SectionSize, ASectionHoldsNoMoreThanItsPagesGiveHoweverLongItIsDeclared)
{
    constexpr int kLines = 3000;
    Bytes file = saved(*drawingOfLines(kLines), OdDwgVersion::R2004);
    declareSectionSizes(file, std::uint64_t{1} << 40);

    EXPECT_THROW(opened(file), OdError);
    OdDbAuditInfo log;
    const OdDbDatabasePtr database = opened(file, {.recovery = &log});
    EXPECT_EQ(entitiesOf<OdDbLine>(database->modelSpace()).size(), std::size_t{kLines});
    EXPECT_GT(log.errorCount(), 0u);

    // Placed after the checks above, so that those still run under the sanitizers.
    if (!ZKX_BOUNDED_ADDRESS_SPACE)
        GTEST_SKIP() << "the sanitizers' address space can't be bounded";
    // The allowance grows with the file: 1 MiB of file would get 48 MiB. Reserving the declared
    // 2^40 bytes cannot succeed within it.
    const auto end = zkx::test::runWithin(16 * file.size() + 32 * kMiB, [&] {
        OdDbAuditInfo again;
        opened(file, {.recovery = &again});
    });
    EXPECT_EQ(end, zkx::test::BoundedEnd::Done) << nameOf(end);
}

} // namespace
} // namespace zkx::dwg::test
