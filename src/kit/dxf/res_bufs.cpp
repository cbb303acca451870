/*
 * Turns runs of groups into tagged values and back without knowing what they mean: the code of a
 * group alone decides the type of its value. Reading walks the groups from front to back, takes up
 * to three at once for a point and one for anything else, and converts each such slice by itself.
 * Writing goes item by item and passes over those whose code and value disagree.
 */
#include "kit/dxf/res_bufs.h"

#include "kit/db/visit.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

constexpr bool opensPoint(int groupCode)
{
    // Code 13 falls in decade 10 and code 111 in decade 110, so both open a point. Code 21 falls
    // in decade 20 and does not, so a y that follows no x is read as a plain number.
    const int decade = groupCode - groupCode % 10;
    return decade == 10 || decade == 110 || decade == code::kNormal || decade == xdata::kPoint;
}

/// How many of the groups at the front belong to the point that the first opens.
std::size_t coordinateCount(std::span<const Group> groups)
{
    constexpr std::size_t kAxes = 3;
    std::size_t count = 1;
    // Codes 10, 20, 30 give 3. Codes 10, 20, 40 give 2, because 40 does not continue the axes, and
    // that point has no z.
    while (count < std::min(kAxes, groups.size()) && groups[count].code == groups[count - 1].code + code::kNextAxis)
        ++count;
    return count;
}

bool isHexadecimal(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char c) { return hexDigitValue(c) >= 0; });
}

OdResBuf::Value valueOf(const Input& in, int groupCode)
{
    switch (valueTypeOf(groupCode)) {
    case ValueType::Text: return in.get<OdString>(groupCode);
    case ValueType::Handle:
        if (groupCode == code::kHandle && !isHexadecimal(in.symbol(groupCode))) // some classes keep a text here
            return in.get<OdString>(groupCode);
        return in.get<OdDbHandle>(groupCode);
    case ValueType::Real: return in.get<double>(groupCode);
    case ValueType::Bytes: {
        OdBinaryData bytes;
        in.bytes(groupCode, bytes);
        return bytes;
    }
    default: return in.get<std::int64_t>(groupCode);
    }
}

bool suitsItsCode(const OdResBuf& item)
{
    const ValueType type = valueTypeOf(item.groupCode);
    // A text passes under a handle code because `valueOf` makes one of a handle group that is not
    // hexadecimal; it would otherwise be lost on writing.
    return std::visit(Overloaded{[&](const OdString&) { return type == ValueType::Text || type == ValueType::Handle; },
                                 [&](double) { return type == ValueType::Real; },
                                 [&](std::int64_t) { return isWholeNumber(type); },
                                 [&](const OdGePoint3d&) { return opensPoint(item.groupCode); },
                                 [&](OdDbHandle) { return type == ValueType::Handle; },
                                 [&](const OdBinaryData&) { return type == ValueType::Bytes; }},
                      item.value);
}

} // namespace

OdArray<OdResBuf> readResBufs(const Input& in, Coordinates coordinates)
{
    const std::span<const Group> groups = in.groups();
    OdArray<OdResBuf> items;
    items.reserve(groups.size());
    for (std::size_t at = 0; at < groups.size();) {
        const auto groupCode = static_cast<std::int16_t>(groups[at].code);
        const bool isPoint = coordinates == Coordinates::Joined && opensPoint(groupCode);
        const std::size_t end = at + (isPoint ? coordinateCount(groups.subspan(at)) : 1);
        // Codes may repeat in such data, so each value is looked up in a slice that holds its own
        // groups alone.
        const Input item = in.part(at, end);
        items.push_back({groupCode, isPoint ? item.get<OdGePoint3d>(groupCode) : valueOf(item, groupCode)});
        at = end;
    }
    return items;
}

void writeResBufs(const Output& out, std::span<const OdResBuf> items)
{
    for (const OdResBuf& item : items) {
        // A group with the code of a record type would start a new record in the middle of this
        // one.
        if (item.groupCode <= code::kType || item.groupCode > code::kLast || !suitsItsCode(item))
            continue;
        std::visit(Overloaded{[&](const OdBinaryData& bytes) { out.bytes(item.groupCode, bytes); },
                              [&](const auto& value) { out.value(item.groupCode, value); }},
                   item.value);
    }
}

} // namespace zkx::dxf
