/*
 * Wraps content between a sentinel and its closing form, with a size before it and a checksum
 * after it, and takes such a wrapping apart again.
 */
#include "kit/dwg/containers/section_frame.h"

#include "kit/dwg/bits/bit_reader.h"
#include "kit/dwg/bits/bit_writer.h"
#include "kit/dwg/bits/checksums.h"

namespace zkx::dwg {

Bytes framed(const Sentinel& sentinel, ByteSpan content)
{
    BitWriter out;
    out.bytes(sentinel);
    out.rawLong(fitted<std::uint32_t>(content.size(), "the size of a section"));
    out.bytes(content);
    // The checksum covers the size and the content, but not the sentinel.
    out.rawShort(crc16(out.data().subspan(sentinel.size())));
    out.bytes(closing(sentinel));
    return out.take();
}

ByteSpan unframed(const Sentinel& sentinel, ByteSpan section, bool verifyChecksum)
{
    if (!startsWith(section, sentinel))
        throw OdError(OdResult::BadDwg, "the section is missing");
    const ByteSpan sized = section.subspan(sentinel.size());
    BitReader in(sized);
    const std::size_t size = in.rawLong();
    in.skip(size * 8);
    // The position now stands behind the content: 10 bytes of content give 14 checked bytes, from
    // which `last` drops the size.
    const ByteSpan checked = sized.first(in.position() / 8);
    if (verifyChecksum && in.rawShort() != crc16(checked))
        throw OdError(OdResult::DwgCrcMismatch);
    return checked.last(size);
}

} // namespace zkx::dwg
