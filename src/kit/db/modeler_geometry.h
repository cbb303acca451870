#pragma once

#include "kit/base/stream.h"

#include <cstdint>
#include <string>

namespace zkx {

enum class AcisForm : std::uint8_t { Text = 1, Binary = 2 };

/// The form and the version in which ACIS save data is written.
struct AcisSaveFormat {
    static constexpr int kFormShift = 24;
    static constexpr std::uint32_t kVersionBits = 0xFFFFFF;

    AcisForm form = AcisForm::Text;
    std::uint32_t version = 400; ///< 0 also means 400

    /// The type-and-version word that the modeler takes: the form in the high byte, the version in the low 24 bits.
    constexpr std::uint32_t typeVersion() const
    {
        return static_cast<std::uint32_t>(form) << kFormShift | (version & kVersionBits);
    }

    bool operator==(const AcisSaveFormat&) const = default;
};

/// The service that holds the model of one solid, body or region. The kit works without it, and then passes
/// ACIS data on as it was read.
class OdModelerGeometry : public OdRxDerived<OdModelerGeometry> {
public:
    static constexpr std::string_view kClassName = "OdModelerGeometry";

    /// Replaces the model with the save data, text or binary, at the stream's position. Records that can't be read
    /// leave no model and raise nothing; a bad header raises.
    virtual void in(OdStreamBuf& stream, bool compactGeometry = true) = 0;

    /// False without a model. A model that the format can't hold raises. Either way the stream is left as it was, so
    /// that it never holds a part of a model. `typeVersion` is binary when its high byte is AcisForm::Binary, else
    /// text; its low 24 bits give the version, 0 that of the last `in` (400).
    virtual bool out(OdStreamBuf& stream, std::uint32_t typeVersion, bool compactGeometry = true) = 0;

    virtual bool hasModel() const = 0;

    /// Why the last `in` left no model, naming the version or the record.
    virtual std::string failure() const = 0;
};

} // namespace zkx
