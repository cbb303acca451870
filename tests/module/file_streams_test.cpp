/*
 * Runs the file streams and queries of SystemServices against real files in a scratch folder.
 * Streams come from createFile, and their errors are caught and compared as codes through
 * errorCodeOf. The read tests find out what a stream holds in memory by rewriting the file while
 * the stream is open. The write tests compare the file before and after close, since the bytes
 * show up under the file's name at that point.
 */
#include "module/services/file_streams.h"
#include "module/services/system_services.h"
#include "tests/support/error_code.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace zkx {
namespace {

using test::errorCodeOf;

struct FileStreams : testing::Test {
    test::ScratchFolder folder;
    SystemServices services;
};

TEST_F(FileStreams, EveryPositionUpToTheLengthIsValid)
{
    const std::string path = folder.write("file", std::string(8189, '.') + "abc");
    const OdStreamBufPtr stream = services.createFile(path, FileAccess::Read);
    // The file has 8189 + 3 = 8192 bytes. An offset from the end counts backwards here, so 3 lands
    // on 8189, the 'a'. Reading it moves to 8190, and 2 more reach 8192: a valid position, but
    // with nothing left to read.
    EXPECT_EQ(stream->seek(3, SeekOrigin::End), 8189U);
    EXPECT_EQ(stream->getByte(), 'a');
    EXPECT_EQ(stream->seek(2, SeekOrigin::Current), 8192U);
    EXPECT_TRUE(stream->isEof());
    EXPECT_EQ(errorCodeOf([&] { stream->getByte(); }), OdResult::EndOfFile);
    EXPECT_EQ(errorCodeOf([&] { stream->seek(8193, SeekOrigin::Start); }), OdResult::EndOfFile);
    EXPECT_EQ(errorCodeOf([&] { stream->seek(-1, SeekOrigin::Start); }), OdResult::EndOfFile);
    // The refused seeks left the position at 8192, so two back is 8190, the 'b'.
    stream->seek(-2, SeekOrigin::Current);
    EXPECT_EQ(asText(stream->getRest()), "bc");
}

/// A file of `blocks` blocks of the read stream, each of one letter from `first` on.
std::string lettered(int blocks, char first, std::size_t length = 0)
{
    // A length of 0 keeps the whole text; another length cuts it, which leaves the last block part
    // full.
    std::string bytes;
    for (int block = 0; block < blocks; ++block)
        bytes.append(FileReadStream::kBlockSize, static_cast<char>(first + block));
    return length ? bytes.substr(0, length) : bytes;
}

/// The letter at the start of each block, in the order given.
std::string lettersAt(OdStreamBuf& stream, std::initializer_list<int> blocks)
{
    std::string letters;
    for (const int block : blocks) {
        // One byte is enough to bring a block into memory, so the order of the list is the order
        // in which the stream uses its blocks.
        stream.seek(static_cast<std::int64_t>(block * FileReadStream::kBlockSize), SeekOrigin::Start);
        letters += static_cast<char>(stream.getByte());
    }
    return letters;
}

// What the stream has read stays in memory: once the file has changed under it, a block in memory still gives the old
// bytes, and a block that gave way to others the new ones.
TEST_F(FileStreams, ReadingKeepsTheEightBlocksUsedLast)
{
    const std::string path = folder.write("file", lettered(10, 'a'));
    const OdStreamBufPtr stream = services.createFile(path, FileAccess::Read);
    // Nine blocks are read and eight stay, so block 0 is gone and 1 to 8 are held with their small
    // letters.
    EXPECT_EQ(lettersAt(*stream, {0, 1, 2, 3, 4, 5, 6, 7, 8}), "abcdefghi");
    folder.write("file", lettered(10, 'A'));
    // Reading block 0 again fetches the new 'A' and pushes out block 1, by now the one used least
    // recently. Blocks 8, 2 and 7 then still give the old letters, and block 1 comes from the file
    // as 'B'.
    EXPECT_EQ(lettersAt(*stream, {0}), "A") << "the block read first gave way to the ninth";
    EXPECT_EQ(lettersAt(*stream, {8, 2, 7, 1}), "ichB") << "the one used least recently gave way to the first";
}

TEST_F(FileStreams, AReadRunsOverBlocksToTheEndOfTheFile)
{
    const std::string bytes = lettered(3, 'a', 20000);
    const std::string path = folder.write("file", bytes);
    const OdStreamBufPtr stream = services.createFile(path, FileAccess::Read);
    EXPECT_EQ(asText(stream->getRest()), bytes);
    EXPECT_TRUE(stream->isEof());
    folder.write("file", lettered(3, 'A', 20000));
    EXPECT_EQ(lettersAt(*stream, {2, 1, 0}), "cba") << "three blocks are in memory";

    // From 20000 the seek goes back to 19900, then on to 19995, so five bytes are left for a read
    // of ten. The read fails, yet it delivers those five and leaves the position at the end.
    EXPECT_EQ(stream->seek(100, SeekOrigin::End), 19900U);
    EXPECT_EQ(stream->seek(95, SeekOrigin::Current), 19995U);
    std::string rest(10, '.');
    EXPECT_EQ(errorCodeOf([&] { stream->getBytes({reinterpret_cast<std::uint8_t*>(rest.data()), rest.size()}); }),
              OdResult::EndOfFile);
    EXPECT_EQ(rest, "ccccc.....") << "what the file had was copied";
    EXPECT_EQ(stream->tell(), 20000U);
}

/// Takes the right to write a file away while it lives. Windows removes no read-only file, nor the folder that holds
/// it.
class ReadOnly {
public:
    explicit ReadOnly(std::string path) : path_(std::move(path))
    {
        std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::remove);
    }
    // A copy would give the right back when it dies, while the first object still counts on its
    // absence.
    ReadOnly(const ReadOnly&) = delete;
    ReadOnly& operator=(const ReadOnly&) = delete;
    ~ReadOnly() { std::filesystem::permissions(path_, kWrite, std::filesystem::perm_options::add); }

private:
    static constexpr auto kWrite = std::filesystem::perms::owner_write;
    std::string path_;
};

// Denying others the right to write asks for that right, as the system does.
TEST_F(FileStreams, DenyingWritesNeedsTheRightToWrite)
{
    const std::string path = folder.write("file", "read only");
    // This object dies at the end of the test body, before the fixture's folder, so the file is
    // writable again when the folder is cleared away.
    const ReadOnly readOnly(path);
    // A user such as root is not bound by the permission bits, and createFile would then succeed.
    // Opening with "r+b" tries this without changing the file.
    if (std::FILE* file = std::fopen(path.c_str(), "r+b")) {
        std::fclose(file);
        GTEST_SKIP() << "this user may write any file";
    }
    EXPECT_EQ(errorCodeOf([&] { services.createFile(path, FileAccess::Read, FileShare::DenyWrite); }),
              OdResult::CantOpenFile);
    EXPECT_EQ(asText(services.createFile(path, FileAccess::Read, FileShare::DenyRead)->getRest()), "read only");
}

TEST_F(FileStreams, WhatCantBeReadHasItsOwnCode)
{
    // An empty file fails as it is opened, before any read, and with a code of its own: it exists
    // but has no first byte.
    const std::pair<std::string, OdResult> cases[] = {{"", OdResult::NoFileName},
                                                      {folder.path("missing"), OdResult::CantOpenFile},
                                                      {folder.path("."), OdResult::CantOpenFile},
                                                      {folder.write("empty", ""), OdResult::EndOfFile}};
    for (const auto& item : cases)
        EXPECT_EQ(errorCodeOf([&] { services.createFile(item.first, FileAccess::Read); }), item.second) << item.first;
}

TEST_F(FileStreams, AWrittenFileCanBePatchedAndAppearsWhenItIsClosed)
{
    const OdStreamBufPtr stream = services.createFile(folder.write("file", "a longer old text"), FileAccess::Write);
    stream->putText("0123456");
    // Five back from the end of 7 is position 2, so the 'x' replaces the '2' and the length stays
    // 7. The old text remains in place until close.
    stream->seek(5, SeekOrigin::End);
    stream->putByte('x');
    EXPECT_EQ(stream->length(), 7U);
    EXPECT_EQ(folder.read("file"), "a longer old text");

    stream->close();
    EXPECT_EQ(folder.read("file"), "01x3456");
    EXPECT_EQ(errorCodeOf([&] { stream->putByte('y'); }), OdResult::FileWriteError);
}

TEST_F(FileStreams, AWriteStreamSeeksPastItsEndAndFillsTheGapWithZeros)
{
    const OdStreamBufPtr stream = services.createFile(folder.path("file"), FileAccess::Write);
    stream->putText("ab");
    // Seeking past the end doesn't lengthen the file; the next write does. The 'z' at 5 makes the
    // length 6, with zeros at 2 to 4.
    EXPECT_EQ(stream->seek(3, SeekOrigin::Current), 5U);
    EXPECT_EQ(stream->length(), 2U);
    stream->putByte('z');
    // As offsets from the end count backwards, -2 goes beyond it: 6 + 2 = 8. The refused seek
    // after it leaves that position alone, so the 'y' lands at 8.
    EXPECT_EQ(stream->seek(-2, SeekOrigin::End), 8U);
    EXPECT_EQ(errorCodeOf([&] { stream->seek(-1, SeekOrigin::Start); }), OdResult::FileWriteError);
    stream->putByte('y');
    EXPECT_EQ(stream->length(), 9U);
    stream->close();
    EXPECT_EQ(folder.read("file"), std::string("ab\0\0\0z\0\0y", 9));
}

// A device that is always full is the POSIX system's.
#ifndef _WIN32
TEST_F(FileStreams, AFullDiskIsReportedByClose)
{
    // The device opens normally and refuses the bytes once they are written out. The short text
    // still waits in the buffer after putText, so close is the last chance to report the loss.
    const OdStreamBufPtr stream = services.createFile("/dev/full", FileAccess::Write);
    stream->putText("short enough to wait in the buffer");
    EXPECT_EQ(errorCodeOf([&] { stream->close(); }), OdResult::FileWriteError);
}
#endif

TEST_F(FileStreams, QueriesTellAMissingFileFromAnEmptyOne)
{
    const std::string empty = folder.write("empty", "");
    EXPECT_EQ(services.getFileSize(empty), 0);
    EXPECT_GT(services.getFileMTime(empty), 0);
    EXPECT_TRUE(services.accessFile(empty, FileAccess::None));

    const std::string missing = folder.path("missing");
    // The -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(services.getFileSize(missing), -1);
    EXPECT_EQ(services.getFileMTime(missing), -1);
    EXPECT_FALSE(services.accessFile(missing, FileAccess::Read));
}

TEST(SystemServices, GivesMessagesAndTheCodePage)
{
    SystemServices services;
    EXPECT_EQ(services.formatMessage(OdResult::EncryptedData), "Dwg file is encrypted");
    EXPECT_EQ(services.formatMessage(OdResult{424}), "Unknown message (code: 424)");
    EXPECT_EQ(services.systemCodePage(), 30);
}

} // namespace
} // namespace zkx
