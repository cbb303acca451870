/*
 * Looks an application name up in a fixed list, ignoring case. Whole names are compared, so one
 * that merely begins with a reserved name, such as ACADX, is not reserved.
 */
#include "model/xdata_applications.h"

#include "platform/ascii.h"

#include <algorithm>

namespace zkx::xdata_application {
namespace {

constexpr std::string_view kReserved[] = {
    "ACAD",      kHyperlink,      kExtraLinetype,  kExtraParameters, kTemporaryHatch, "ZK_DIMUNBLK",
    "ZK_HANDLE", "ZK_EXTRASTYLE", "ZK_ZKVIEWPORT", "ZK_TOOLTIP",     kAddedViewport,  kShapeFile,
};

} // namespace

bool isReserved(std::string_view application)
{
    return std::ranges::any_of(kReserved,
                               [&](std::string_view reserved) { return equalsIgnoreCase(application, reserved); });
}

} // namespace zkx::xdata_application
