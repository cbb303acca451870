/*
 * Has GDI record the same line as an enhanced and as an older Windows metafile, then checks which
 * format the system services find in the bytes. Shortened and meaningless bytes must yield no
 * metafile.
 */
#include "kit/base/memory_stream.h"
#include "kit/gi/metafile.h"
#include "module/services/system_services.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace zkx {
namespace {

/// A metafile of one line, as GDI writes it.
std::vector<std::uint8_t> enhancedMetafile()
{
    // Without a file name GDI keeps the metafile in memory, from where its bits can be fetched.
    const HDC device = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    MoveToEx(device, 0, 0, nullptr);
    LineTo(device, 10, 10);
    // Closing ends the recording and turns the device context into a metafile handle, which must
    // be deleted separately.
    const HENHMETAFILE metafile = CloseEnhMetaFile(device);
    // Called without a buffer, this answers the size needed; the second call then fills the bytes.
    std::vector<std::uint8_t> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    GetEnhMetaFileBits(metafile, static_cast<UINT>(bytes.size()), bytes.data());
    DeleteEnhMetaFile(metafile);
    return bytes;
}

std::vector<std::uint8_t> windowsMetafile()
{
    const HDC device = CreateMetaFileA(nullptr);
    MoveToEx(device, 0, 0, nullptr);
    LineTo(device, 10, 10);
    const HMETAFILE metafile = CloseMetaFile(device);
    std::vector<std::uint8_t> bytes(GetMetaFileBitsEx(metafile, 0, nullptr));
    GetMetaFileBitsEx(metafile, static_cast<UINT>(bytes.size()), bytes.data());
    DeleteMetaFile(metafile);
    return bytes;
}

// A null metafile is reported as None, so a refusal can be compared like a format. The vectors
// passed as temporaries live until the call has returned, which the span relies on.
MetafileFormat formatOf(std::span<const std::uint8_t> bytes)
{
    OdMemoryStream stream(bytes);
    const auto metafile = SystemServices().createMetafile(stream);
    return metafile ? metafile->format() : MetafileFormat::None;
}

TEST(MetafileImage, IsWhatGdiCanMakeAMetafileOf)
{
    EXPECT_EQ(formatOf(enhancedMetafile()), MetafileFormat::Enhanced);
    EXPECT_EQ(formatOf(windowsMetafile()), MetafileFormat::Windows);

    // A header alone, with nothing that GDI can draw, is refused.
    std::vector<std::uint8_t> cut = enhancedMetafile();
    // The signature in the header survives this cut, so recognising that alone would not be enough
    // to pass.
    cut.resize(100);
    EXPECT_EQ(formatOf(cut), MetafileFormat::None);
    EXPECT_EQ(formatOf(std::vector<std::uint8_t>(100, 'x')), MetafileFormat::None);
}

} // namespace
} // namespace zkx
