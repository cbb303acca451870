#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zkx {

/// What stands behind an object id. Layers below the database only pass it on.
struct OdDbStub;

/// The number by which a file names an object. 0 is no handle.
class OdDbHandle {
public:
    constexpr OdDbHandle() = default;
    constexpr explicit OdDbHandle(std::uint64_t value) : value_(value) {}

    /// Reads hexadecimal digits up to the first other character; the last 16 count. No digit gives 0.
    static OdDbHandle fromString(std::string_view text);

    /// Upper-case hexadecimal without leading zeros.
    std::string toString() const;

    constexpr std::uint64_t value() const { return value_; }
    constexpr bool isNull() const { return value_ == 0; }
    constexpr auto operator<=>(const OdDbHandle&) const = default;

private:
    std::uint64_t value_ = 0;
};

} // namespace zkx
