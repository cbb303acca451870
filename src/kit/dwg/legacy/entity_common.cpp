#include "kit/dwg/legacy/entity_common.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {
namespace {

constexpr std::size_t kMaxHandleSize = 8;

} // namespace

void readCommonPart(ByteReader& in, OdDwgVersion version, CommonPart& common)
{
    const bool isR12 = version >= OdDwgVersion::R12;
    in.byte(common.flags);
    in.skip(sizeof(std::uint16_t)); // the length, which the caller has used
    in.uint16(common.layer);
    in.uint16(common.options);
    if (isR12 && (common.flags & kHasExtraFlags))
        in.byte(common.extraFlags);
    if (common.extraFlags & kHasExtendedData) {
        const ByteSpan data = in.take(in.get<std::uint16_t>());
        common.extendedData.assign(data.begin(), data.end());
    }
    if (common.flags & kHasColor)
        common.color = in.get<std::uint8_t>();
    if (common.flags & kHasLinetype)
        common.linetype = isR12 ? in.get<std::int16_t>() : std::int16_t{in.get<std::uint8_t>()};
    if ((common.flags & kHasElevation) && !isFlatByFlag(common.type, version))
        in.real(common.elevation);
    if (common.flags & kHasThickness)
        in.real(common.thickness);
    if (version >= OdDwgVersion::R10 && (common.flags & kHasHandle)) {
        const auto size = in.get<std::uint8_t>();
        if (size == 0 || size > kMaxHandleSize)
            throw OdError(OdResult::BadDwg, fmt::format("a handle of {} bytes", size));
        std::uint64_t handle = 0;
        in.bigEndian(handle, size);
        common.handle = OdDbHandle(handle);
    }
    if (common.extraFlags & kInPaperSpace)
        in.int16(common.paperViewport);
}

void writeCommonPart(ByteWriter& out, OdDwgVersion version, const CommonPart& common)
{
    const bool isR12 = version >= OdDwgVersion::R12;
    out.put(static_cast<std::uint8_t>(common.type));
    out.put(common.flags);
    out.put(std::uint16_t{0});
    out.put(common.layer);
    out.put(common.options);
    if (common.flags & kHasExtraFlags)
        out.put(common.extraFlags);
    if (common.extraFlags & kHasExtendedData) {
        out.uint16(common.extendedData.size());
        out.put(common.extendedData);
    }
    if (common.flags & kHasColor)
        out.put(*common.color);
    if (common.flags & kHasLinetype) {
        if (isR12)
            out.put(*common.linetype);
        else
            out.byte(*common.linetype);
    }
    if ((common.flags & kHasElevation) && !isFlatByFlag(common.type, version))
        out.real(common.elevation);
    if (common.flags & kHasThickness)
        out.real(common.thickness);
    if (common.flags & kHasHandle) {
        std::uint8_t size = 0; // the bytes up to the highest that is not 0
        for (std::uint64_t rest = common.handle.value(); rest != 0; rest >>= 8)
            ++size;
        out.put(size);
        out.bigEndian(common.handle.value(), size);
    }
    if (common.extraFlags & kInPaperSpace)
        out.put(common.paperViewport);
}

} // namespace zkx::dwg::legacy
