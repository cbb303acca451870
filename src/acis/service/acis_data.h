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
    OdAcisDataImpl();
    ~OdAcisDataImpl();

    /// Replaces the model, and leaves the stream behind the last byte that was part of it. After any failure there is
    /// no model; only that of the header is also raised, as an ACIS::ABException or an OdError.
    void in(OdStreamBuf& stream, bool compactGeometry);

    /// False without a model. One that the format can't hold raises an ACIS::ABException. Neither writes anything.
    bool out(OdStreamBuf& stream, AcisSaveFormat format, bool compactGeometry);

    /// Always false: the model is not handed out as a B-rep.
    bool brep() const { return false; }

    /// Null when there is none.
    const ACIS::File* model() const { return model_.get(); }

    /// Why the last `in` left no model.
    const std::string& failure() const { return failure_; }

private:
    std::unique_ptr<ACIS::File> model_;
    std::string failure_;
};

} // namespace zkx
