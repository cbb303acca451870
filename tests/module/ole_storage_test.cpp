/*
 * Opens named streams of a compound file that stands behind 128 other bytes, and checks how they
 * count, seek and read past their end. What can't be found or read comes back as a stream of
 * length 0, not as null.
 */
#include "module/services/ole_storage.h"

#include "kit/base/memory_stream.h"
#include "tests/module/compound_file_maker.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

using namespace std::string_literals;

const std::string kPreamble(128, ' ');

OdStreamBufPtr openStream(const std::string& data, std::string_view name, std::uint32_t startOffset = 0)
{
    // This stream and the storage die on return, so the result has to keep its data by itself.
    OdMemoryStream stream(asBytes(data));
    return createOleStorage(stream)->openStream(name, startOffset);
}

TEST(OleStorage, AStreamCountsWhatIsLeftAndGivesZerosBeyondIt)
{
#ifdef _WIN32
    const char* name = "Pr\xE9s";
#else
    const char* name = "Pr\u00E9s";
#endif
    const OdStreamBufPtr stream = openStream(kPreamble + compoundFile(name, "0123456789"), "Pr\xE9s", 2);
    EXPECT_EQ(stream->getByte(), '2');
    EXPECT_EQ(stream->length(), 7U);

    // Here a negative offset counts back from the end, 10 - 2 = 8, unlike in the file streams. The
    // read of four gets "89" and two zeros.
    EXPECT_EQ(stream->seek(-2, SeekOrigin::End), 8U);
    OdBinaryData bytes(4, 'x');
    stream->getBytes(bytes);
    EXPECT_EQ(asText(bytes), "89\0\0"s);
    EXPECT_EQ(stream->tell(), 12U) << "as far as the read asked";
    EXPECT_EQ(stream->length(), 0U);
    // tell gave 12, but a relative seek starts at 10, where the data ends.
    EXPECT_EQ(stream->seek(0, SeekOrigin::Current), 10U) << "from where the data stands";
}

TEST(OleStorage, WhateverIsMissingOrDamagedHoldsNothing)
{
    const std::string file = compoundFile("Data", "0123456789");
    for (const std::string& data : {""s, kPreamble, file, kPreamble + file.substr(0, 600)})
        EXPECT_EQ(openStream(data, "Data")->length(), 0U);
    for (const std::string& name : {"Other"s, std::string(300, 'D')})
        EXPECT_EQ(openStream(kPreamble + file, name)->length(), 0U);
}

} // namespace
} // namespace zkx
