/*
 * Shapes field values into DXF groups, by target_->version where releases differ, and passes them
 * to value() or optional(). Those hand each group to the GroupWriter at once, so the file's order
 * is the order of the calls.
 */
#include "kit/dxf/output.h"

#include "kit/db/object.h"
#include "kit/dxf/repertoire.h"
#include "platform/ascii.h"

#include <cmath>
#include <fmt/core.h>

namespace zkx::dxf {
namespace {

constexpr std::size_t kLongestPart = 250;

/// Prefers the round number of degrees that the radians were made from to one that is a last digit off.
double degreesOf(double radians)
{
    constexpr double kSteps = 1e10;
    const double degrees = toDegrees(radians);
    const double rounded = std::nearbyint(degrees * kSteps) / kSteps;
    // The rounded number counts only if it converts back to the very same radians. 30 degrees may
    // return as 29.999999999999996, which rounds to 30 and passes.
    return toRadians(rounded) == radians ? rounded : degrees;
}

} // namespace

bool Output::holds(OdDbObjectId id) const
{
    return id.isValid() && isWritten(*id.stub()->object, target_->version);
}

void Output::angle(int groupCode, double radians) const
{
    value(groupCode, degreesOf(radians));
}

void Output::gridCount(int groupCode, std::int32_t field) const
{
    constexpr std::int32_t kMost = UINT16_MAX;
    if (field < 0 || field > kMost)
        throw OdError(OdResult::NotRepresentable,
                      fmt::format("a grid has {} columns or rows, and DXF holds at most {}", field, kMost));
    value(groupCode, field);
}

void Output::position(int groupCode, const OdGePoint3d& field) const
{
    if (since(OdDwgVersion::R10))
        return value(groupCode, field);
    // The elevation goes out before the point: (5, 6, 7) gives 7, then 5 and 6. Under other codes
    // z is dropped.
    if (groupCode == code::kPosition)
        optional(code::kElevation, field.z);
    value(groupCode, field.xy());
}

void Output::normal(const OdGeVector3d& field) const
{
    if (since(OdDwgVersion::R10))
        optional(code::kNormal, field, kZAxis);
}

void Output::trueColor(int groupCode, OdCmColor field) const
{
    if (field.isByColor() && since(OdDwgVersion::R2004))
        value(groupCode, field.red() << 16 | field.green() << 8 | field.blue());
}

void Output::symbol(int groupCode, std::string_view name) const
{
    if (before(OdDwgVersion::R2000) && isAscii(name))
        value(groupCode, toUpperAscii(name));
    else
        value(groupCode, name);
}

void Output::longText(int partCode, int lastCode, std::string_view field) const
{
    // Text that fits one part, empty text included, skips the loop and goes out under lastCode
    // alone.
    for (std::size_t length; (length = groups().coding().fittingLength(field, kLongestPart)) < field.size();) {
        value(partCode, field.substr(0, length));
        field.remove_prefix(length);
    }
    value(lastCode, field);
}

void Output::references(int groupCode, const std::vector<OdDbObjectId>& ids, int countCode) const
{
    // Uses the same test as optional() below, so the count matches the groups that follow when
    // null or unwritten ids are skipped.
    if (countCode != 0)
        value(countCode, std::ranges::count_if(ids, [this](OdDbObjectId id) { return holds(id); }));
    for (const OdDbObjectId id : ids)
        optional(groupCode, id);
}

} // namespace zkx::dxf
