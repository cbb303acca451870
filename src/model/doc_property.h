#pragma once

#include "model/doc_object.h"
#include "model/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zkx {

/// What an extended property holds, by the group codes of a drawing's extended data. A loaded kind may be any number.
enum class PropertyKind : std::int32_t {
    Text = 1000,
    Binary = 1004,
    Handle = 1005, ///< as hexadecimal text
    Point = 1010,
    Position = 1011,
    Displacement = 1012,
    Direction = 1013,
    Real = 1040,
    Distance = 1041,
    Scale = 1042,
    Integer = 1070, ///< 16 bits in a drawing, 32 here
    Long = 1071,
};

/// A value as the stream holds it. Texts have no terminator.
struct PropertyValue {
    PropertyKind kind = PropertyKind::Long;
    std::string bytes = std::string(sizeof(std::int32_t), '\0');
};

/// A value taken apart. Texts, handles and binary chunks are strings.
struct XValue {
    static constexpr std::size_t kMaxTextLength = 2047;
    static constexpr std::size_t kMaxChunkLength = 127;

    PropertyKind kind = PropertyKind::Long;
    std::variant<std::int32_t, double, Point3d, std::string> data;
};

/// Nothing for an unknown kind. Bytes that a number lacks count as 0; a text ends at its first zero byte, and a text
/// or chunk is cut to the host's 2 KB.
std::optional<XValue> propertyValueToXValue(const PropertyValue& value);

/// Nothing for an unknown kind, or data of another type than the kind's. Texts and chunks are cut to their limits.
std::optional<PropertyValue> xValueToPropertyValue(const XValue& value);

/// One named value of an object. In a drawing it is extended data of the application of that name.
struct DocXProperty : DocTyped<DocXProperty, DocType::XProperty, DocObject> {
    static constexpr std::size_t kMaxNameLength = 511;
    static constexpr std::string_view kDefaultName = "ZK_XPROPERTIES";
    static constexpr std::string_view kNameOfTheNameless = "ZK_UNKNOWN"; ///< what an empty name loads as

    std::string name{kDefaultName};
    PropertyValue value;

    /// Leaves the name.
    void Reset() override { value = {}; }
    void Serialize(ExchangeArchive& archive) override;
};

} // namespace zkx
