/*
 * Turns extended data between its packed bytes and groups of typed items. Both directions ask
 * typeOf what a group code means, so reading and writing agree on the value that follows each
 * code. Reading goes through the bytes once, opens a group at each application and puts what
 * follows into the newest group. Writing resolves names through two maps that the constructor of
 * ExtendedDataWriter fills, so the writer keeps nothing of the TableIndex itself.
 */
#include "kit/dwg/legacy/extended_data.h"

#include "kit/db/tables/records.h"
#include "kit/dwg/legacy/byte_io.h"
#include "platform/ascii.h"

#include <fmt/core.h>

namespace zkx::dwg::legacy {
namespace {

constexpr int kCodeBase = 1000;
// The byte of a brace item. Reading takes every value but 1 as an opening brace, and writing takes
// every text but "}" as one.
constexpr std::uint8_t kOpenBrace = 0, kCloseBrace = 1;

enum class ItemType { Text, Application, Brace, Layer, Bytes, Handle, Point, Real, Int16, Int32 };

// Single codes are matched first, then two ranges: four codes from kPoint and three from kReal.
// Writing comes here too, so an item with an unknown code raises BadDwg there as well, not
// NotRepresentable.
ItemType typeOf(int code)
{
    switch (code) {
    case xdata::kString: return ItemType::Text;
    case xdata::kApplication: return ItemType::Application;
    case xdata::kBrace: return ItemType::Brace;
    case xdata::kLayerName: return ItemType::Layer;
    case xdata::kBinary: return ItemType::Bytes;
    case xdata::kHandle: return ItemType::Handle;
    case xdata::kInt16: return ItemType::Int16;
    case xdata::kInt32: return ItemType::Int32;
    default: break;
    }
    if (code >= xdata::kPoint && code <= xdata::kPoint + 3)
        return ItemType::Point;
    if (code >= xdata::kReal && code <= xdata::kReal + 2)
        return ItemType::Real;
    throw OdError(OdResult::BadDwg, fmt::format("extended data has the group code {}", code));
}

OdResBuf::Value readValue(ByteReader& in, ItemType type, const TableIndex& tables)
{
    switch (type) {
    case ItemType::Text: return OdString(asText(in.take(in.get<std::uint8_t>())));
    case ItemType::Brace: return OdString(in.get<std::uint8_t>() == kCloseBrace ? "}" : "{");
    case ItemType::Layer:
        return OdString(symbolName(tables.idAt(Table::Layer, in.get<std::uint16_t>()), OdDbLayerTableRecord::kZero));
    case ItemType::Bytes: {
        const ByteSpan bytes = in.take(in.get<std::uint8_t>());
        return OdBinaryData(bytes.begin(), bytes.end());
    }
    case ItemType::Handle: {
        std::uint64_t handle = 0;
        in.bigEndian(handle, sizeof handle);
        return OdDbHandle(handle);
    }
    case ItemType::Point: {
        OdGePoint3d point;
        in.xyz(point);
        return point;
    }
    case ItemType::Real: return in.get<double>();
    // Both integer widths become std::int64_t, the one alternative that writeValue later asks the
    // variant for.
    case ItemType::Int16: return std::int64_t{in.get<std::int16_t>()};
    case ItemType::Int32: return std::int64_t{in.get<std::int32_t>()};
    case ItemType::Application: break;
    }
    throwOdError(OdResult::BadDwg);
}

/// The application of that index. A file without APPID records has only "ACAD", at 0.
OdString applicationAt(const TableIndex& tables, std::uint16_t index)
{
    if (tables[Table::RegApp].empty() && index == 0)
        return OdString(xdata::kFormatApplication);
    const OdDbObjectId application = tables.idAt(Table::RegApp, index);
    if (!application)
        throw OdError(OdResult::BadDwg, fmt::format("extended data names APPID {}, which the table lacks", index));
    return OdString(symbolName(application));
}

void writeShortBytes(ByteWriter& out, ByteSpan bytes)
{
    // The length must fit the one byte before the data, hence the limit of 255 bytes for texts and
    // binary chunks alike.
    out.byte(bytes.size());
    out.put(bytes);
}

/// A layer is written by `layerIndex`, called with its name.
void writeValue(ByteWriter& out, const OdResBuf& item, ItemType type, auto layerIndex)
{
    switch (type) {
    case ItemType::Text: return writeShortBytes(out, asBytes(item.getString()));
    case ItemType::Brace: return out.put(item.getString() == "}" ? kCloseBrace : kOpenBrace);
    case ItemType::Layer: return out.put(layerIndex(item.getString()));
    case ItemType::Bytes: return writeShortBytes(out, item.getBinaryChunk());
    case ItemType::Handle: return out.bigEndian(item.getHandle().value(), sizeof(std::uint64_t));
    case ItemType::Point: return out.xyz(item.getPoint3d());
    case ItemType::Real: return out.real(item.getDouble());
    case ItemType::Int16: return out.int16(std::get<std::int64_t>(item.value));
    case ItemType::Int32: return out.int32(std::get<std::int64_t>(item.value));
    case ItemType::Application: break;
    }
}

} // namespace

OdXData readExtendedData(ByteSpan bytes, const TableIndex& tables)
{
    OdXData groups;
    ByteReader in(bytes);
    while (!in.atEnd()) {
        // The byte is the group code less 1000: 40 stands for 1040. The sum is at most 1255, so
        // the cast to std::int16_t below loses nothing.
        const int code = kCodeBase + in.get<std::uint8_t>();
        const ItemType type = typeOf(code);
        if (type == ItemType::Application) {
            // An application named twice gets two groups, and one without items keeps an empty
            // group, so the order of the file survives.
            groups.push_back({applicationAt(tables, in.get<std::uint16_t>()), {}});
            continue;
        }
        if (groups.empty())
            throw OdError(OdResult::BadDwg, "extended data begins without an application");
        groups.back().items.push_back({static_cast<std::int16_t>(code), readValue(in, type, tables)});
    }
    return groups;
}

ExtendedDataWriter::ExtendedDataWriter(const TableIndex& tables)
    : applications_(indexesOf(tables, Table::RegApp)), layers_(indexesOf(tables, Table::Layer))
{
}

ExtendedDataWriter::IndexByName ExtendedDataWriter::indexesOf(const TableIndex& tables, Table table)
{
    IndexByName indexes;
    const auto& ids = tables[table];
    // Empty places are passed over but still counted, since the index is the place in the table:
    // of A, an empty id and B, B gets 2. try_emplace leaves an earlier record of the same name in
    // place.
    for (std::size_t at = 0; at < ids.size(); ++at)
        if (ids[at])
            indexes.try_emplace(toUpperAscii(symbolName(ids[at])), static_cast<std::uint16_t>(at));
    return indexes;
}

std::uint16_t ExtendedDataWriter::indexOf(const IndexByName& indexes, std::string_view name)
{
    const auto found = indexes.find(toUpperAscii(name));
    if (found == indexes.end())
        throw OdError(OdResult::NotRepresentable,
                      fmt::format("extended data names \"{}\", which is in no table", name));
    return found->second;
}

Bytes ExtendedDataWriter::write(const OdXData& groups) const
{
    ByteWriter out;
    for (const OdXDataGroup& group : groups) {
        out.put(static_cast<std::uint8_t>(xdata::kApplication - kCodeBase));
        out.put(indexOf(applications_, group.application));
        for (const OdResBuf& item : group.items) {
            const ItemType type = typeOf(item.groupCode);
            // An application code among the items would open a new group when read back and take
            // the items behind it, so it is left out.
            if (type == ItemType::Application)
                continue;
            out.put(static_cast<std::uint8_t>(item.groupCode - kCodeBase));
            writeValue(out, item, type, [&](std::string_view layer) { return indexOf(layers_, layer); });
        }
    }
    return std::move(out.bytes());
}

} // namespace zkx::dwg::legacy
