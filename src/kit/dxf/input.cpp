/*
 * Reads typed values from the groups of a record, decoding texts with the coding that the shared
 * Source holds. Most methods look up the first group of a code and leave the field alone when
 * there is none; those for long texts, bytes and references gather all groups of a code.
 * Subclasses and variables are narrower views of the same groups, cut out by `named`.
 */
#include "kit/dxf/input.h"

#include "kit/db/database.h"
#include "platform/ascii.h"

namespace zkx::dxf {

OdDbObjectId Source::referTo(OdDbHandle handle)
{
    // The objects of a block name the same owner, one after another.
    if (handle != lastReferred_.first)
        lastReferred_ = {handle, database.referTo(handle)};
    return lastReferred_.second;
}

OdString Input::symbol(int groupCode) const
{
    const Group* group = find(groupCode);
    return group ? source_->coding.decode(trim(group->raw)) : OdString();
}

Input Input::subclass(std::string_view name) const
{
    return named(code::kSubclass, name).value_or(*this);
}

// A missing variable gives an empty view, not all groups as `subclass` does: variables share codes
// such as 70, and a field would otherwise take the value of another variable.
Input Input::variable(std::string_view name) const
{
    return named(code::kVariable, name).value_or(part(0, 0));
}

void Input::value(int groupCode, OdString& field) const
{
    if (const Group* group = find(groupCode))
        field = source_->coding.decode(group->raw);
}

void Input::gridCount(int groupCode, std::int32_t& field) const
{
    constexpr std::int64_t kSixteenBits = 1 << 16;
    const Group* group = find(groupCode);
    if (!group)
        return;
    // With 16 bits, -1 stands for 65535 and -32768 for 32768. A count of -40000 is below that
    // range and becomes 0; one above INT32_MAX is cut to it.
    std::int64_t count = group->integer;
    if (count < 0 && count >= -kSixteenBits / 2)
        count += kSixteenBits;
    field = static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, INT32_MAX));
}

void Input::value(int groupCode, OdCmColor& field) const
{
    if (const Group* group = find(groupCode))
        field = OdCmColor::fromIndex(static_cast<std::int16_t>(group->integer));
}

void Input::value(int groupCode, OdDbHandle& field) const
{
    if (const Group* group = find(groupCode))
        field = OdDbHandle::fromString(trim(group->raw));
}

// A null handle counts as missing, so it does not clear the field.
void Input::value(int groupCode, OdDbObjectId& field) const
{
    if (const auto handle = get<OdDbHandle>(groupCode); !handle.isNull())
        field = source_->referTo(handle);
}

void Input::angle(int groupCode, double& radians) const
{
    if (const Group* group = find(groupCode))
        radians = toRadians(group->real);
}

void Input::position(int groupCode, OdGePoint3d& field) const
{
    value(groupCode, field);
    // A z of 0 may mean that the point had only x and y, so the elevation is tried; without one, z
    // stays 0.
    if (field.z == 0)
        value(code::kElevation, field.z);
}

void Input::normal(OdGeVector3d& field) const
{
    value(code::kNormal, field);
    // A zero vector has no direction and becomes the z axis.
    if (field == OdGeVector3d())
        field = kZAxis;
}

// The value holds red, green and blue from bit 16 down: 0x102030 gives 0x10, 0x20, 0x30. The index
// already in `field` is kept, so it must be read before this; reading it afterwards would replace
// the whole colour.
void Input::trueColor(int groupCode, OdCmColor& field) const
{
    if (const Group* group = find(groupCode)) {
        const auto channel = [&](int shift) { return static_cast<std::uint8_t>(group->integer >> shift); };
        field = OdCmColor::fromRgb({channel(16), channel(8), channel(0)}, field.colorIndex());
    }
}

void Input::name(int groupCode, Named what, OdDbObjectId& field) const
{
    source_->names.resolve(what, symbol(groupCode), field);
}

void Input::longText(int partCode, int lastCode, OdString& field) const
{
    // An escape or a character may be cut in two, so the parts are decoded as one.
    std::string raw;
    // The parts come before the last piece wherever they stand in the record. The two codes must
    // differ, or each group would be added twice.
    for (const int groupCode : {partCode, lastCode})
        for (const Group& group : groups_)
            if (group.code == groupCode)
                raw += group.raw;
    field = source_->coding.decode(raw);
}

void Input::bytes(int groupCode, OdBinaryData& field) const
{
    for (const Group& group : groups_)
        if (group.code == groupCode)
            source_->coding.appendBytes(field, group.raw);
}

void Input::references(int groupCode, std::vector<OdDbObjectId>& ids, int) const
{
    // Each view begins at its own group of the code, so `get` finds that one. Null references are
    // left out.
    forEach(groupCode, [&](const Input& groups) {
        if (const auto id = groups.get<OdDbObjectId>(groupCode))
            ids.push_back(id);
    });
}

std::optional<Input> Input::named(int groupCode, std::string_view name) const
{
    // The view starts behind the marker and ends before the next group of the same code, whatever
    // that one holds. If the name occurs twice, the first is taken.
    for (std::size_t at = indexOf(groupCode, 0); at < groups_.size(); at = indexOf(groupCode, at + 1))
        if (equalsIgnoreCase(trim(groups_[at].raw), name))
            return part(at + 1, indexOf(groupCode, at + 1));
    return std::nullopt;
}

} // namespace zkx::dxf
