/*
 * Translates between releases, their header codes and the numbers of hosts. Both directions of the
 * code look-up scan one table, so an entry there serves reading and writing alike.
 */
#include "kit/db/version.h"

#include <utility>

namespace zkx {
namespace {

using enum OdDwgVersion;

constexpr std::pair<OdDwgVersion, std::string_view> kHeaderCodes[] = {
    {R2_10, "AC2.10"}, {R2_5, "AC1002"},         {R2_6, "AC1003"},  {R9, "AC1004"},
    {R10, "AC1006"},   {R12, "AC1009"},          {R13, "AC1012"},   {R14Interim, "AC1013"},
    {R14, "AC1014"},   {R2000Interim, "AC1500"}, {R2000, "AC1015"}, {R2004, "AC1018"},
};

} // namespace

std::optional<OdDwgVersion> writableVersion(int number)
{
    if (number >= static_cast<int>(R2004))
        return R2004;
    // The table also tells which numbers exist: 21 gives R14, while 12, which no release has, and
    // 7, which is R2_10, give nothing.
    for (const auto& [version, code] : kHeaderCodes)
        if (static_cast<int>(version) == number && version != R2_10)
            return version;
    return std::nullopt;
}

std::string_view headerCode(OdDwgVersion version)
{
    for (const auto& [known, code] : kHeaderCodes)
        if (known == version)
            return code;
    return {};
}

std::optional<OdDwgVersion> versionOfHeaderCode(std::string_view code)
{
    for (const auto& [version, known] : kHeaderCodes)
        if (known == code)
            return version;
    return std::nullopt;
}

OdDwgVersion layoutVersion(OdDwgVersion version)
{
    // The first interim number goes back to R13, the second forward to R2000, so 20 is laid out
    // like 19, but 22 like 23.
    return version == R14Interim ? R13 : version == R2000Interim ? R2000 : version;
}

} // namespace zkx
