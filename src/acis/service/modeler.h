#pragma once

#include "acis/service/acis_data.h"

namespace zkx {

/// The modeler that the kit makes for each solid, body and region.
class OdModelerGeometryImpl : public OdRxDerived<OdModelerGeometryImpl, OdModelerGeometry> {
public:
    static constexpr std::string_view kClassName = "OdModelerGeometryImpl";

    void in(OdStreamBuf& stream, bool compactGeometry = true) override { data_.in(stream, compactGeometry); }
    bool out(OdStreamBuf& stream, AcisSaveFormat format, bool compactGeometry = true) override
    {
        return data_.out(stream, format, compactGeometry);
    }
    bool hasModel() const override { return data_.model() != nullptr; }
    std::string failure() const override { return data_.failure(); }

private:
    OdAcisDataImpl data_;
};

/// Between these two calls, the kit finds the modeler as the service "OdModelerGeometry".
void registerAcisModeler();
void unregisterAcisModeler();

} // namespace zkx
