/*
 * Reads and writes the fields that stand in front of an entity's own, with one template serving
 * both directions. The io type decides at compile time whether a field is filled or written, so
 * the order of fields is stated once. Type and flags come first because the flags, together with
 * the version, determine which later fields exist.
 */
#include "kit/dwg/legacy/entity_common.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {
namespace {

constexpr std::size_t kMaxHandleSize = 8;

/// Data behind its 16-bit size.
template <class Io> void sizedBytes(Io& io, Ref<Io, Bytes> bytes)
{
    if constexpr (Io::kReading) {
        const ByteSpan data = io.take(io.template get<std::uint16_t>());
        bytes.assign(data.begin(), data.end());
    } else {
        io.uint16(bytes.size());
        io.put(bytes);
    }
}

/// A field that the flags say is there.
template <class Io> void present(Io&, auto& value, auto transfer)
{
    // Reading creates the value in the optional; writing dereferences it, so a flag may be set
    // only when its value is there.
    if constexpr (Io::kReading)
        transfer(value.emplace());
    else
        transfer(*value);
}

/// The handle behind the count of its bytes, of which the writer writes those up to the highest that is not 0.
template <class Io> void transferHandle(Io& io, Ref<Io, OdDbHandle> handle)
{
    // When writing, 0x1A2B gives a size of 2 and the bytes 1A 2B. When reading, the size computed
    // here is replaced by the stored one.
    std::uint8_t size = 0;
    for (std::uint64_t rest = handle.value(); rest != 0; rest >>= 8)
        ++size;
    io.byte(size);
    if constexpr (Io::kReading)
        if (size == 0 || size > kMaxHandleSize)
            throw OdError(OdResult::BadDwg, fmt::format("a handle of {} bytes", size));
    std::uint64_t value = handle.value();
    io.bigEndian(value, size);
    if constexpr (Io::kReading)
        handle = OdDbHandle(value);
}

template <class Io> void transferCommonPart(Io& io, OdDwgVersion version, Ref<Io, CommonPart> common)
{
    const bool isR12 = version >= OdDwgVersion::R12;
    io.byte(common.type);
    io.byte(common.flags);
    io.skip(sizeof(std::uint16_t)); // the length, which the reader has used and the writer fills in
    io.uint16(common.layer);
    io.uint16(common.options);
    if (isR12 && (common.flags & kHasExtraFlags))
        io.byte(common.extraFlags);
    // Without the byte above, a reader's extra flags keep their default of 0, and neither extended
    // data nor a viewport number is expected.
    if (common.extraFlags & kHasExtendedData)
        sizedBytes(io, common.extendedData);
    if (common.flags & kHasColor)
        present(io, common.color, [&](auto& color) { io.byte(color); });
    if (common.flags & kHasLinetype)
        present(io, common.linetype, [&](auto& linetype) {
            // R12 stores the linetype's index in two bytes, earlier versions in one.
            if (isR12)
                io.int16(linetype);
            else
                io.byte(linetype);
        });
    if ((common.flags & kHasElevation) && !isFlatByFlag(common.type, version))
        io.real(common.elevation);
    if (common.flags & kHasThickness)
        io.real(common.thickness);
    if (version >= OdDwgVersion::R10 && (common.flags & kHasHandle))
        transferHandle(io, common.handle);
    if (common.extraFlags & kInPaperSpace)
        io.int16(common.paperViewport);
}

} // namespace

void readCommonPart(ByteReader& in, OdDwgVersion version, CommonPart& common)
{
    transferCommonPart(in, version, common);
}

void writeCommonPart(ByteWriter& out, OdDwgVersion version, const CommonPart& common)
{
    transferCommonPart(out, version, common);
}

} // namespace zkx::dwg::legacy
