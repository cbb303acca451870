/*
 * Checks the byte layout that the archive writes and reads: plain values, texts with a length
 * prefix that grows, and counted lists. Damaged input must end in an error that names its cause,
 * before memory is set aside for what the bytes only claim to hold.
 */
#include "platform/exchange_archive.h"

#include <gmock/gmock.h>

namespace zkx {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAreArray;

// Gives the cause of an ArchiveError, or an empty optional when the action succeeds; other
// exceptions pass through.
template <class Action> auto causeOfFailure(Action action)
{
    try {
        action();
    } catch (const ArchiveError& error) {
        return std::optional(error.cause());
    }
    return std::optional<ArchiveError::Cause>();
}

TEST(ExchangeArchive, ValuesAreLittleEndianAndUnaligned)
{
    ExchangeArchive archive;
    std::uint8_t byte = 7;
    std::int16_t word = -2;
    double real = 1;
    std::string text = "ab";
    archive.transfer(byte, word, real, text);
    EXPECT_THAT(archive.storedBytes(),
                ElementsAreArray(Bytes{7, 0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 2, 'a', 'b'}));
}

TEST(ExchangeArchive, TheLengthPrefixOfATextGrowsWithIt)
{
    // One byte holds lengths up to 254, and 0xFF announces a 16-bit length. 65534 would be stored
    // as FE FF, which after 0xFF is the mark of a UTF-16 text, so it already moves on to 32 bits.
    const std::pair<std::size_t, Bytes> cases[] = {
        {0, {0}},
        {254, {254}},
        {255, {0xFF, 0xFF, 0}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
    };
    for (const auto& [length, prefix] : cases) {
        ExchangeArchive archive;
        archive.write(std::string(length, 'x'));
        ASSERT_EQ(archive.position(), prefix.size() + length);
        EXPECT_THAT(archive.storedBytes().first(prefix.size()), ElementsAreArray(prefix));
        EXPECT_EQ(ExchangeArchive(archive.storedBytes()).readText(), std::string(length, 'x'));
    }
}

TEST(ExchangeArchive, AUtf16TextArrivesInTheAnsiCodePage)
{
    // After the three marking bytes the length 2 counts UTF-16 units, not bytes; the euro sign
    // U+20AC becomes 0x80.
    const Bytes bytes{0xFF, 0xFE, 0xFF, 2, 'a', 0, 0xAC, 0x20};
    EXPECT_EQ(ExchangeArchive(bytes).readText(), "a\x80");
}

TEST(ExchangeArchive, RefusesWhatTheBytesCannotHold)
{
    using enum ArchiveError::Cause;
    // Read as a text, this escalates to a 32-bit length of 0xFFFFFFFF with nothing behind it; as a
    // double it is one byte short.
    const Bytes hugeText{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const Bytes markedTwice{0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0};
    // The count promises 24 bytes and four follow.
    const Bytes threeDoubles{3, 0, 0, 0, 1, 2, 3, 4};
    std::vector<double> values;

    EXPECT_EQ(causeOfFailure([&] { ExchangeArchive(hugeText).readText(); }), EndOfFile);
    EXPECT_EQ(causeOfFailure([&] { ExchangeArchive(hugeText).read<double>(); }), EndOfFile);
    EXPECT_EQ(causeOfFailure([&] { ExchangeArchive(hugeText).readCount<std::uint32_t>(); }), EndOfFile);
    EXPECT_EQ(causeOfFailure([&] { ExchangeArchive(markedTwice).readText(); }), BadFormat);
    EXPECT_EQ(causeOfFailure([&] { ExchangeArchive(threeDoubles).transferCounted(values); }), EndOfFile);
    // Shows that the count was refused before the vector grew.
    EXPECT_EQ(values.capacity(), 0U);
    EXPECT_EQ(ExchangeArchive(hugeText).readCount(), 0U);
}

TEST(ExchangeArchive, ACountIsFilledInAfterItsElements)
{
    ExchangeArchive archive;
    // The count comes first in the bytes but is known when the callback returns, so its four bytes
    // are filled in afterwards.
    archive.writeCountedList([&] {
        archive.write("a");
        return 1;
    });
    EXPECT_THAT(archive.close().bytes(), ElementsAreArray(Bytes{1, 0, 0, 0, 1, 'a'}));
}

} // namespace
} // namespace zkx
