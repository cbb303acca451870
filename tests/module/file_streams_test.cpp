#include "module/services/system_services.h"
#include "tests/support/error_code.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(stream->seek(3, SeekOrigin::End), 8189U);
    EXPECT_EQ(stream->getByte(), 'a');
    EXPECT_EQ(stream->seek(2, SeekOrigin::Current), 8192U);
    EXPECT_TRUE(stream->isEof());
    EXPECT_EQ(errorCodeOf([&] { stream->getByte(); }), OdResult::EndOfFile);
    EXPECT_EQ(errorCodeOf([&] { stream->seek(8193, SeekOrigin::Start); }), OdResult::EndOfFile);
    EXPECT_EQ(errorCodeOf([&] { stream->seek(-1, SeekOrigin::Start); }), OdResult::EndOfFile);
    stream->seek(-2, SeekOrigin::Current);
    EXPECT_EQ(asText(stream->getRest()), "bc");
}

TEST_F(FileStreams, WhatCantBeReadHasItsOwnCode)
{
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
    EXPECT_EQ(stream->seek(3, SeekOrigin::Current), 5U);
    EXPECT_EQ(stream->length(), 2U);
    stream->putByte('z');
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
