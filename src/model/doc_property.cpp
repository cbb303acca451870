/*
 * Converts property values between the byte string that the stream carries and a typed variant,
 * and serializes the named property itself. The kind alone picks the conversion in both
 * directions: strings are cut to a limit, numbers are copied as raw memory. Serialize does not
 * look at the kind, so an unknown one passes through it and shows up later as an empty optional.
 */
#include "model/doc_property.h"

#include "platform/ascii.h"
#include "platform/exchange_archive.h"

namespace zkx {
namespace {

std::string_view boundedText(std::string_view text, std::size_t maxLength)
{
    return upToTerminator(text.substr(0, maxLength));
}

template <class Number> Number numberFromBytes(std::string_view bytes)
{
    // Zero-filled first, because copy() takes no more bytes than the view has. Bytes beyond the
    // number's size are ignored.
    std::array<char, sizeof(Number)> padded{};
    bytes.copy(padded.data(), padded.size());
    return std::bit_cast<Number>(padded);
}

template <class Number> std::optional<PropertyValue> packNumber(const XValue& value)
{
    const auto* number = std::get_if<Number>(&value.data);
    if (!number)
        return std::nullopt;
    return PropertyValue{value.kind, std::string(reinterpret_cast<const char*>(number), sizeof(Number))};
}

std::optional<PropertyValue> packString(const XValue& value)
{
    const auto* bytes = std::get_if<std::string>(&value.data);
    if (!bytes)
        return std::nullopt;
    // Binary data may contain zero bytes, so it must not go through boundedText, which would end
    // it at the first one.
    if (value.kind == PropertyKind::Binary)
        return PropertyValue{value.kind, bytes->substr(0, XValue::kMaxChunkLength)};
    return PropertyValue{value.kind, std::string(boundedText(*bytes, XValue::kMaxTextLength))};
}

} // namespace

std::optional<XValue> propertyValueToXValue(const PropertyValue& value)
{
    switch (value.kind) {
        using enum PropertyKind;
    case Text:
    case Handle: return XValue{value.kind, std::string(boundedText(value.bytes, XValue::kMaxTextLength))};
    // 2048 bytes here, against 127 in packString: a chunk of 500 bytes comes out whole, but is cut
    // to 127 when packed again.
    case Binary: return XValue{value.kind, value.bytes.substr(0, XValue::kMaxTextLength + 1)};
    case Point:
    case Position:
    case Displacement:
    case Direction: return XValue{value.kind, numberFromBytes<Point3d>(value.bytes)};
    case Real:
    case Distance:
    case Scale: return XValue{value.kind, numberFromBytes<double>(value.bytes)};
    case Integer:
    case Long: return XValue{value.kind, numberFromBytes<std::int32_t>(value.bytes)};
    }
    // Reached by a loaded kind that matches no enumerator.
    return std::nullopt;
}

std::optional<PropertyValue> xValueToPropertyValue(const XValue& value)
{
    switch (value.kind) {
        using enum PropertyKind;
    case Text:
    case Handle:
    case Binary: return packString(value);
    case Point:
    case Position:
    case Displacement:
    case Direction: return packNumber<Point3d>(value);
    case Real:
    case Distance:
    case Scale: return packNumber<double>(value);
    case Integer:
    case Long: return packNumber<std::int32_t>(value);
    }
    return std::nullopt;
}

void DocXProperty::Serialize(ExchangeArchive& archive)
{
    storeTypeCode(archive);
    archive.transferCounted(name);
    archive.transfer(value.kind);
    archive.transferCounted<std::uint16_t>(value.bytes);

    if (archive.isLoading()) {
        name.resize(boundedText(name, kMaxNameLength).size());
        // Tested after the cut, so that a name starting with a zero byte counts as empty too.
        if (name.empty())
            name = kNameOfTheNameless;
    }
}

} // namespace zkx
