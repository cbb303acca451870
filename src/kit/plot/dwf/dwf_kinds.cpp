/*
 * Turns a kind number into device options through a constant table indexed by position, so
 * reordering its rows changes what existing numbers mean.
 */
#include "kit/plot/dwf/dwf_device.h"

#include <array>

namespace zkx::plot {
namespace {

struct KindRow {
    DwfFormat format;
    int version;
};

/// Kinds 1 to 8, as the host numbers them.
constexpr std::array<KindRow, 8> kKinds{{
    {DwfFormat::Binary, 600},
    {DwfFormat::Text, 600},
    {DwfFormat::CompressedBinary, 55},
    {DwfFormat::Binary, 55},
    {DwfFormat::Text, 55},
    {DwfFormat::CompressedBinary, 42},
    {DwfFormat::Binary, 42},
    {DwfFormat::Text, 42},
}};

} // namespace

std::optional<DwfOptions> dwfOptionsOfKind(std::uint32_t kind)
{
    // Never 0 from here on, so `row - 1` cannot wrap: kind 4 reads index 3, binary 55.
    const std::uint32_t row = kind == 0 ? 1 : kind;
    if (row > kKinds.size())
        return std::nullopt;
    // The page name and paper size keep their defaults.
    DwfOptions options;
    options.format = kKinds[row - 1].format;
    options.version = kKinds[row - 1].version;
    return options;
}

} // namespace zkx::plot
