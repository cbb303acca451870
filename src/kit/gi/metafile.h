#pragma once

#include "kit/base/rx_object.h"

#include <cstdint>
#include <span>

namespace zkx {

enum class MetafileFormat { None, Enhanced, Windows };

/// A picture in the form of a metafile's records, as OLE objects and old previews hold it.
class OdGiMetafile : public OdRxDerived<OdGiMetafile> {
public:
    static constexpr std::string_view kClassName = "OdGiMetafile";

    virtual MetafileFormat format() const = 0;
    virtual std::span<const std::uint8_t> bytes() const = 0;
};

} // namespace zkx
