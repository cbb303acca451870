#pragma once

#include "kit/db/modeler_geometry.h"

#include <span>

namespace zkx {

class OdBrBrep;
class OdGiViewportDraw;
class OdGiWorldDraw;

/// A modeler that has a renderer. Both draws switch its caching of face meshes on.
class OdDrawingModeler : public OdRxDerived<OdDrawingModeler, OdModelerGeometry> {
public:
    static constexpr std::string_view kClassName = "OdDrawingModeler";

    /// The ACIS version of the data that was read.
    virtual std::uint32_t modelVersion() const = 0;

    /// The body to draw, which is not owned.
    virtual void setModel(const OdBrBrep* model) = 0;
    /// The bodies to draw, in this order; they are not owned.
    virtual void setBodies(std::span<const OdBrBrep> bodies) = 0;

    /// `flags` are AcisDrawFlag values.
    virtual bool worldDraw(OdGiWorldDraw& draw, std::uint32_t flags) = 0;

    /// Draws the silhouettes.
    virtual bool viewportDraw(OdGiViewportDraw& draw) = 0;

    virtual void enableCaching() = 0;
    virtual void disableCaching(bool freeCache) = 0;
    virtual bool isCaching() const = 0;
};

/// Fills the brep by way of SAT text. False when the modeler is null or can't write that; only a cancellation is
/// raised.
bool brepFromModeler(OdDrawingModeler* modeler, OdBrBrep& brep);

} // namespace zkx
