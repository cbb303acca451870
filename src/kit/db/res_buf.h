#pragma once

#include "kit/base/array.h"
#include "kit/base/handle.h"
#include "kit/base/string.h"
#include "kit/ge/point.h"

#include <cstdint>
#include <variant>

namespace zkx {

/// One value with its DXF group code: an item of extended data, of an xrecord, or of an object of unknown class.
/// Layer names (1003) and braces (1002) are texts; references are handles. The wrong getter raises
/// OdResult::InvalidResBuf.
struct OdResBuf {
    using Value = std::variant<OdString, double, std::int64_t, OdGePoint3d, OdDbHandle, OdBinaryData>;

    std::int16_t groupCode = 0;
    Value value;

    /// An empty text under that code, until a setter gives it its value.
    static OdResBuf create(std::int16_t code) { return {code, OdString()}; }

    void setString(OdString text) { value = std::move(text); }
    void setDouble(double number) { value = number; }
    void setInt16(std::int16_t number) { value = std::int64_t{number}; }
    void setInt32(std::int32_t number) { value = std::int64_t{number}; }
    void setPoint3d(const OdGePoint3d& point) { value = point; }
    void setHandle(OdDbHandle handle) { value = handle; }
    void setBinaryChunk(OdBinaryData bytes) { value = std::move(bytes); }

    const OdString& getString() const { return get<OdString>(); }
    double getDouble() const { return get<double>(); }
    std::int16_t getInt16() const { return static_cast<std::int16_t>(get<std::int64_t>()); }
    std::int32_t getInt32() const { return static_cast<std::int32_t>(get<std::int64_t>()); }
    const OdGePoint3d& getPoint3d() const { return get<OdGePoint3d>(); }
    OdDbHandle getHandle() const { return get<OdDbHandle>(); }
    const OdBinaryData& getBinaryChunk() const { return get<OdBinaryData>(); }

    /// Whether this is that text under that code.
    bool is(std::int16_t code, std::string_view text) const
    {
        const auto* own = std::get_if<OdString>(&value);
        return groupCode == code && own && *own == text;
    }
    bool operator==(const OdResBuf&) const = default;

private:
    template <class T> const T& get() const
    {
        if (!std::holds_alternative<T>(value))
            throwOdError(OdResult::InvalidResBuf);
        return *std::get_if<T>(&value);
    }
};

/// The group codes of extended data.
namespace xdata {
inline constexpr std::int16_t kString = 1000;
inline constexpr std::int16_t kApplication = 1001;
inline constexpr std::int16_t kBrace = 1002;
inline constexpr std::int16_t kLayerName = 1003;
inline constexpr std::int16_t kBinary = 1004;
inline constexpr std::int16_t kHandle = 1005;
inline constexpr std::int16_t kPoint = 1010; ///< to 1013
inline constexpr std::int16_t kReal = 1040;  ///< to 1042
inline constexpr std::int16_t kInt16 = 1070;
inline constexpr std::int16_t kInt32 = 1071;

/// The application under which the formats keep data of their own.
inline constexpr std::string_view kFormatApplication = "ACAD";
} // namespace xdata

/// What one application has attached to an object. There may be no items.
struct OdXDataGroup {
    OdString application;
    OdArray<OdResBuf> items;

    bool operator==(const OdXDataGroup&) const = default;
};

using OdXData = std::vector<OdXDataGroup>;

} // namespace zkx
