/*
 * Takes the preview pictures out of a file, and builds the section that holds one. A section has a
 * sentinel, its size, a number of entries, the entries themselves and then their data. Offsets in
 * the entries count from the start of the file, which is why the encoder must be told where the
 * section will lie.
 */
#include "kit/dwg/preview.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/containers/file_header.h"
#include "kit/dwg/containers/sentinels.h"

namespace zkx::dwg {
namespace {

enum class EntryKind : std::uint8_t { Header = 1, Bitmap = 2, Metafile = 3 };

// One byte for the kind and four each for offset and size.
constexpr std::size_t kEntrySize = 9;
constexpr std::size_t kHeaderDataSize = 80;

Bytes* partOf(OdThumbnailImage& preview, EntryKind kind)
{
    switch (kind) {
    case EntryKind::Header: return &preview.header;
    case EntryKind::Bitmap: return &preview.bitmap;
    case EntryKind::Metafile: return &preview.metafile;
    }
    return nullptr;
}

void writeEntry(BitWriter& out, EntryKind kind, std::size_t offset, std::size_t size)
{
    out.byte(static_cast<std::uint8_t>(kind));
    out.rawLong(static_cast<std::uint32_t>(offset));
    out.rawLong(static_cast<std::uint32_t>(size));
}

} // namespace

OdThumbnailImage readPreview(ByteSpan file)
{
    OdThumbnailImage preview;
    if (!isR13OrLater(file))
        return preview;
    const ByteSpan section = clipped(file, FileHeader::read(file).previewOffset);
    if (!startsWith(section, kPreviewSentinel))
        return preview;

    BitReader in(section.subspan(kPreviewSentinel.size()));
    in.rawLong(); // the size of the section
    for (unsigned count = in.byte(); count != 0; --count) {
        // An entry of an unknown kind gives null, but its offset and size are still read, so that
        // the next entry starts at the right place. Of several entries of one kind, the first with
        // data counts.
        Bytes* part = partOf(preview, static_cast<EntryKind>(in.byte()));
        BitReader data(clipped(file, in.rawLong()));
        const std::uint32_t size = in.rawLong();
        if (part && part->empty())
            *part = data.bytes(size);
    }
    return preview;
}

Bytes encodePreview(ByteSpan bitmap, std::size_t fileOffset)
{
    BitWriter out;
    out.bytes(kPreviewSentinel);
    if (bitmap.empty()) {
        // The size of 1 covers just the byte that says there are no entries.
        out.rawLong(1);
        out.byte(0);
    } else {
        constexpr std::size_t kDirectorySize = 1 + 2 * kEntrySize;
        // The sentinels and the size itself are not counted: a bitmap of 1000 bytes gives 19 + 80
        // + 1000 = 1099.
        out.rawLong(fitted<std::uint32_t>(kDirectorySize + kHeaderDataSize + bitmap.size(), "the preview's size"));
        // This must stand between the size and the number of entries: `out` then holds all that
        // precedes the directory, and `kDirectorySize` the rest.
        const std::size_t dataOffset = fileOffset + out.data().size() + kDirectorySize;
        out.byte(2);
        writeEntry(out, EntryKind::Header, dataOffset, kHeaderDataSize);
        writeEntry(out, EntryKind::Bitmap, dataOffset + kHeaderDataSize, bitmap.size());
        out.zeros(kHeaderDataSize);
        out.bytes(bitmap);
    }
    out.bytes(closing(kPreviewSentinel));
    return out.take();
}

} // namespace zkx::dwg
