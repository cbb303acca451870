/*
 * Reads and writes lists of values tagged with group codes, in two encodings: extended data,
 * grouped by application, and the items of an xrecord. The group code selects a form, and the form
 * decides the bytes of the value. Extended data handles strings, braces, layer names and handles
 * in its own way and shares the rest with xrecords through readValue and writeItem. Both writers
 * fill a separate buffer first, because the size goes in front of the items, and both readers cut
 * out that many bytes and read until none are left.
 */
#include "kit/dwg/fields/tagged_values.h"

#include <fmt/core.h>

namespace zkx::dwg {
namespace {

enum class Form { Text, Point, Real, Int8, Int16, Int32, Int64, Chunk, Handle };

// Both ends are included, so a single code is written as a range such as {105, 105}.
struct CodeRange {
    int first, last;
    Form form;
};

/// The first range that holds a code counts.
constexpr CodeRange kCodeRanges[] = {
    {1070, 1070, Form::Int16}, {1071, 1071, Form::Int32}, {1040, 1042, Form::Real},   {999, 1003, Form::Text},
    {1010, 1039, Form::Point}, {1004, 1004, Form::Chunk}, {1005, 1005, Form::Handle}, {5, 5, Form::Handle},
    {0, 9, Form::Text},        {10, 37, Form::Point},     {38, 59, Form::Real},       {60, 79, Form::Int16},
    {90, 99, Form::Int32},     {100, 102, Form::Text},    {105, 105, Form::Handle},   {110, 139, Form::Point},
    {140, 149, Form::Real},    {160, 169, Form::Int64},   {170, 179, Form::Int16},    {210, 269, Form::Point},
    {270, 279, Form::Int16},   {280, 299, Form::Int8},    {300, 309, Form::Text},     {310, 319, Form::Chunk},
    {320, 369, Form::Handle},  {370, 389, Form::Int16},   {390, 399, Form::Handle},   {400, 409, Form::Int16},
    {410, 419, Form::Text},    {420, 429, Form::Int32},   {430, 439, Form::Text},     {440, 459, Form::Int32},
    {460, 469, Form::Real},    {470, 479, Form::Text},    {480, 481, Form::Handle},
};

// The length of a chunk, and of a string in extended data, is stored in one byte.
constexpr std::size_t kMaxShortItem = UINT8_MAX;

Form formOf(int code)
{
    // The order of the table matters where ranges overlap: code 5 is found as a handle before {0,
    // 9} would make it a text, while code 1 does reach that range.
    for (const CodeRange& range : kCodeRanges)
        if (code >= range.first && code <= range.last)
            return range.form;
    throw OdError(OdResult::InvalidResBuf, fmt::format("the group code {} has no place in DWG", code));
}

// Reads the value alone; the caller has already taken the code and derived the form from it.
OdResBuf::Value readValue(BitReader& in, Form form)
{
    switch (form) {
    case Form::Text: {
        const std::size_t length = in.rawShort();
        in.byte(); // the code page
        return in.text(length);
    }
    // Braces fix the order of evaluation from left to right, so x, y and z are read in that order.
    // Parentheses would not guarantee it.
    case Form::Point: return OdGePoint3d{in.rawDouble(), in.rawDouble(), in.rawDouble()};
    case Form::Real: return in.rawDouble();
    // The byte is taken without a sign, so 0xFF gives 255, whereas the 16-bit and 32-bit forms
    // restore the sign: 0xFFFF gives -1.
    case Form::Int8: return std::int64_t{in.byte()};
    case Form::Int16: return std::int64_t{static_cast<std::int16_t>(in.rawShort())};
    case Form::Int32: return std::int64_t{static_cast<std::int32_t>(in.rawLong())};
    case Form::Int64: return static_cast<std::int64_t>(in.rawLongLong());
    case Form::Chunk: return in.bytes(in.byte());
    case Form::Handle: break;
    }
    return OdDbHandle(in.rawLongLong());
}

// Raises InvalidResBuf if the item holds another type than its group code calls for.
std::int64_t integerOf(const OdResBuf& item)
{
    const auto* value = std::get_if<std::int64_t>(&item.value);
    if (!value)
        throwOdError(OdResult::InvalidResBuf);
    return *value;
}

/// `writeCode` starts each item.
void writeChunks(BitWriter& out, ByteSpan rest, auto writeCode)
{
    // The body runs at least once, so an empty chunk still yields one item of length 0. A chunk of
    // 600 bytes becomes items of 255, 255 and 90, each with its own code.
    do {
        const ByteSpan piece = clipped(rest, 0, kMaxShortItem);
        writeCode();
        out.byte(static_cast<std::uint8_t>(piece.size()));
        out.bytes(piece);
        rest = rest.subspan(piece.size());
    } while (!rest.empty());
}

void writeItem(BitWriter& out, const OdResBuf& item, const WriteContext& context, auto writeCode)
{
    const std::uint16_t codePage = context.header.codePage;
    const Form form = formOf(item.groupCode);
    // A chunk may take several items, so writeChunks writes the code in front of each piece;
    // writing it here too would double the first.
    if (form != Form::Chunk)
        writeCode();
    switch (form) {
    case Form::Text:
        out.rawShort(fitted<std::uint16_t>(item.getString().size(), "the length of a text"));
        out.byte(static_cast<std::uint8_t>(codePage));
        return out.bytes(asBytes(item.getString()));
    case Form::Point:
        out.rawDouble(item.getPoint3d().x);
        out.rawDouble(item.getPoint3d().y);
        return out.rawDouble(item.getPoint3d().z);
    case Form::Real: return out.rawDouble(item.getDouble());
    case Form::Int8: return out.byte(static_cast<std::uint8_t>(integerOf(item)));
    case Form::Int16: return out.rawShort(static_cast<std::uint16_t>(integerOf(item)));
    case Form::Int32: return out.rawLong(static_cast<std::uint32_t>(integerOf(item)));
    case Form::Int64: return out.rawLongLong(static_cast<std::uint64_t>(integerOf(item)));
    case Form::Chunk: return writeChunks(out, item.getBinaryChunk(), writeCode);
    // The handle passes through the numbering of the file, so that it still matches its object if
    // that was renumbered.
    case Form::Handle: return out.rawLongLong(context.handles(item.getHandle().value()));
    }
}

OdResBuf readExtendedItem(BitReader& in, const ReadContext& context)
{
    // One byte holds the distance from kString, so a byte of 5 means kString + 5. An xrecord
    // stores the whole code in 16 bits instead.
    const auto code = static_cast<std::int16_t>(xdata::kString + in.byte());
    switch (code) {
    case xdata::kString: {
        const std::size_t length = in.byte();
        in.rawShort(); // the code page
        return {code, in.text(length)};
    }
    case xdata::kBrace: return {code, in.byte() == 0 ? "{" : "}"};
    case xdata::kLayerName: {
        // The file stores a layer's handle here, in the reverse byte order of the handles in
        // readValue. A handle without a known name falls back to the layer kZero.
        const auto layer = context.names.find(__builtin_bswap64(in.rawLongLong()));
        return {code, layer != context.names.end() ? layer->second : OdString(OdDbLayerTableRecord::kZero)};
    }
    case xdata::kHandle: return {code, OdDbHandle(__builtin_bswap64(in.rawLongLong()))};
    default: return {code, readValue(in, formOf(code))};
    }
}

/// The longest start of `text` that fits one item and cuts no character in two.
std::string_view takeTextPiece(std::string_view& text, CodePage page)
{
    const std::string_view piece = page.wholeCharacters(text, kMaxShortItem);
    text.remove_prefix(piece.size());
    return piece;
}

void writeExtendedItem(BitWriter& out, const OdResBuf& item, const WriteContext& context)
{
    // A code below kString has no distance that fits the byte. The application is written as a
    // reference in front of its group, so it cannot be an item as well.
    if (item.groupCode < xdata::kString || item.groupCode == xdata::kApplication)
        throw OdError(OdResult::InvalidResBuf, fmt::format("the group code {} in extended data", item.groupCode));
    const auto writeCode = [&] { out.byte(static_cast<std::uint8_t>(item.groupCode - xdata::kString)); };
    switch (item.groupCode) {
    case xdata::kString: {
        std::string_view rest = item.getString();
        // An empty string still gives one item, as with chunks. Pieces end at whole characters, so
        // they may be shorter than 255 bytes.
        do {
            const std::string_view piece = takeTextPiece(rest, context.database.codePage());
            writeCode();
            out.byte(static_cast<std::uint8_t>(piece.size()));
            out.bigEndianShort(context.header.codePage);
            out.bytes(asBytes(piece));
        } while (!rest.empty());
        return;
    }
    case xdata::kBrace: writeCode(); return out.byte(item.getString() != "{");
    case xdata::kLayerName: {
        const OdDbObjectId layer = context.database.layers().getIdAt(item.getString());
        writeCode();
        // A name that the layer table lacks is written as layer zero, which mirrors what the
        // reader does with an unknown handle.
        return out.rawLongLong(__builtin_bswap64(context.handleOf(layer ? layer : context.database.getLayerZeroId())));
    }
    case xdata::kHandle:
        writeCode();
        return out.rawLongLong(__builtin_bswap64(context.handles(item.getHandle().value())));
    default: return writeItem(out, item, context, writeCode);
    }
}

/// A cursor over the next `size` bytes of `data`, which moves on behind them.
BitReader takeBytes(BitReader& data, std::size_t size)
{
    // The position counts bits, hence the factor 8. The copy keeps the front part and has an end
    // of its own, so the callers can loop until bitsLeft() is 0.
    BitReader taken = data;
    data = taken.splitAt(data.position() + size * 8);
    return taken;
}

} // namespace

void transferExtendedData(FieldReader& in, OdXData& xData)
{
    while (const std::size_t size = in.data().bitShort()) {
        const auto application = in.context().names.find(in.data().reference().handle);
        // Taken before the application is checked: even a group that is dropped must be stepped
        // over for the next size to be read from the right place.
        BitReader items = takeBytes(in.data(), size);
        if (application == in.context().names.end())
            continue;
        OdXDataGroup& group = xData.emplace_back(OdXDataGroup{application->second});
        while (items.bitsLeft() != 0)
            group.items.push_back(readExtendedItem(items, in.context()));
    }
}

void transferExtendedData(FieldWriter& out, const OdXData& xData)
{
    for (const OdXDataGroup& group : xData) {
        if (group.items.empty())
            continue; // a size of 0 would end the list
        const OdDbObjectId application = out.context().database.regApps().getIdAt(group.application);
        if (!application)
            throw OdError(OdResult::KeyNotFound, fmt::format("the application \"{}\"", group.application));
        // A fresh buffer for each group, since the size and the application's reference precede
        // the items.
        BitWriter items;
        for (const OdResBuf& item : group.items)
            writeExtendedItem(items, item, out.context());
        const std::size_t size = out.shortCount(items.data());
        out.inlineReference(ReferenceKind::HardPointer, application);
        out.bytes(items.data(), size);
    }
    // The size of 0 at which the reader's loop stops; it is written even when there are no groups.
    out.data().bitShort(0);
}

void transferItems(FieldReader& in, OdArray<OdResBuf>& items)
{
    // The count is an argument, so it is read before takeBytes copies the cursor.
    BitReader stored = takeBytes(in.data(), in.longCount(items));
    while (stored.bitsLeft() != 0) {
        const auto code = static_cast<std::int16_t>(stored.rawShort());
        items.push_back({code, readValue(stored, formOf(code))});
    }
}

void transferItems(FieldWriter& out, const OdArray<OdResBuf>& items)
{
    BitWriter stored;
    for (const OdResBuf& item : items)
        writeItem(stored, item, out.context(), [&] { stored.rawShort(static_cast<std::uint16_t>(item.groupCode)); });
    // The count is likewise written before the bytes, as arguments are evaluated before the call.
    out.bytes(stored.data(), out.longCount(stored.data()));
}

} // namespace zkx::dwg
