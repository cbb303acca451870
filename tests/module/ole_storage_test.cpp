#include "module/services/ole_storage.h"

#include "kit/base/memory_stream.h"

#include <gsf/gsf.h>
#include <gtest/gtest.h>

namespace zkx {
namespace {

using namespace std::string_literals;

const std::string kPreamble(128, ' ');

std::string compoundFile(const char* streamName, std::string_view contents)
{
    GsfOutput* memory = gsf_output_memory_new();
    GsfOutfile* root = gsf_outfile_msole_new(memory);
    GsfOutput* child = gsf_outfile_new_child(root, streamName, /*is_dir*/ FALSE);
    gsf_output_write(child, contents.size(), asBytes(contents).data());
    gsf_output_close(child);
    gsf_output_close(GSF_OUTPUT(root));
    std::string file(reinterpret_cast<const char*>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
                     static_cast<std::size_t>(gsf_output_size(memory)));
    for (void* object : std::initializer_list<void*>{child, root, memory})
        g_object_unref(object);
    return file;
}

OdStreamBufPtr openStream(const std::string& data, std::string_view name, std::uint32_t startOffset = 0)
{
    OdMemoryStream stream(asBytes(data));
    return createOleStorage(stream)->openStream(name, startOffset);
}

TEST(OleStorage, AStreamCountsWhatIsLeftAndGivesZerosBeyondIt)
{
    const OdStreamBufPtr stream = openStream(kPreamble + compoundFile("Pr\u00E9s", "0123456789"), "Pr\xE9s", 2);
    EXPECT_EQ(stream->getByte(), '2');
    EXPECT_EQ(stream->length(), 7U);

    EXPECT_EQ(stream->seek(-2, SeekOrigin::End), 8U);
    OdBinaryData bytes(4, 'x');
    stream->getBytes(bytes);
    EXPECT_EQ(asText(bytes), "89\0\0"s);
    EXPECT_EQ(stream->tell(), 10U);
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
