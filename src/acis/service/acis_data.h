#pragma once

#include "kit/db/modeler_geometry.h"

#include <memory>

namespace zkx {

namespace ACIS {
class File;
}

/// Holds at most one model, and moves it between save data in the kit's streams and memory.
class OdAcisDataImpl {
public:
    /// The form bits of the type-and-version word.
    static constexpr std::uint32_t kTextForm = AcisSaveFormat{AcisForm::Text, 0}.typeVersion();
    static constexpr std::uint32_t kBinaryForm = AcisSaveFormat{AcisForm::Binary, 0}.typeVersion();

    OdAcisDataImpl();
    ~OdAcisDataImpl();

    /// Replaces the model, and leaves the stream behind the last byte that was part of it. A stream of fewer bytes
    /// than the binary signature in all gives an empty model; one with fewer left than that raises
    /// OdResult::EndOfFile. After any failure there is no model; only that of the header is also raised, as an
    /// ACIS::ABException or an OdError.
    void in(OdStreamBuf& stream, bool compactGeometry);

    /// False without a model. One that the format can't hold raises an ACIS::ABException. Neither writes anything:
    /// the data is made whole before it goes to the stream. `typeVersion` is read as OdModelerGeometry::out says.
    bool out(OdStreamBuf& stream, std::uint32_t typeVersion, bool compactGeometry);

    /// What the last `in` found: the form bit of its data, with the version 400 once the form was told; -1 before any.
    std::uint32_t typeVersion() const { return typeVersion_; }

    /// Always false: the model is not handed out as a B-rep.
    bool brep() const { return false; }

    /// Null when there is none.
    const ACIS::File* model() const { return model_.get(); }

    /// Why the last `in` left no model.
    const std::string& failure() const { return failure_; }

private:
    std::unique_ptr<ACIS::File> model_;
    std::uint32_t typeVersion_ = static_cast<std::uint32_t>(-1);
    std::string failure_;
};

} // namespace zkx
