#pragma once

#include "acis/render/renderer.h"
#include "acis/render/solid/drawing_modeler.h"
#include "acis/service/acis_data.h"

namespace zkx {

/// The modeler that the kit makes for each solid, body and region.
class OdModelerGeometryImpl : public OdRxDerived<OdModelerGeometryImpl, OdDrawingModeler> {
public:
    static constexpr std::string_view kClassName = "OdModelerGeometryImpl";

    OdModelerGeometryImpl();

    /// The meshes of the former model go with it; caching stays as it was.
    void in(OdStreamBuf& stream, bool compactGeometry = true) override;
    bool out(OdStreamBuf& stream, std::uint32_t typeVersion, bool compactGeometry = true) override
    {
        return data_.out(stream, typeVersion, compactGeometry);
    }
    bool hasModel() const override { return data_.model() != nullptr; }
    std::string failure() const override { return data_.failure(); }

    /// No B-rep is handed out this way: the renderer's bodies come from the SAT text that `out` writes.
    bool brep(OdBrBrep&) const { return data_.brep(); }

    std::uint32_t modelVersion() const override;
    void setModel(const OdBrBrep* model) override { renderer_.setModel(model); }
    void setBodies(std::span<const OdBrBrep> bodies) override { renderer_.setBodies(bodies); }
    bool worldDraw(OdGiWorldDraw& draw, std::uint32_t flags) override;
    bool viewportDraw(OdGiViewportDraw& draw) override;
    void enableCaching() override { renderer_.enableCaching(); }
    void disableCaching(bool freeCache) override { renderer_.disableCaching(freeCache); }
    bool isCaching() const override { return renderer_.isCaching(); }

private:
    OdAcisDataImpl data_;
    OdAcisRendererImpl renderer_;
};

/// Between these two calls, the kit finds the modeler as the service "OdModelerGeometry", and its solids, bodies
/// and regions draw themselves through it.
void registerAcisModeler();
void unregisterAcisModeler();

} // namespace zkx
