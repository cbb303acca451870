#pragma once

#include "acis/render/face_mesh_record.h"
#include "acis/render/tessellation_settings.h"

#include <optional>
#include <span>

namespace zkx {

class OdBrBrep;
class OdGiViewportDraw;
class OdGiWorldDraw;

/// What to draw, in this order. The values may be combined.
enum AcisDrawFlag : std::uint32_t { kDrawIsolines = 1, kDrawEdges = 2, kDrawShadedFaces = 4 };

/// Draws the bodies of a model, and can keep their face meshes for as long as the settings stay the same.
class OdAcisRendererImpl {
public:
    /// Neither the bodies nor the settings are owned. The cache outlasts a change of model, until `disableCaching`
    /// frees it.
    void setModel(const OdBrBrep* model);
    /// Each is drawn under its own transform, in this order.
    void setBodies(std::span<const OdBrBrep> bodies) { bodies_ = bodies; }
    void setSettings(const TessellationSettings* settings) { settings_ = settings; }
    const TessellationSettings* getSettings() const { return settings_; }

    void enableCaching() { caching_ = true; }
    void disableCaching(bool freeCache);
    bool isCaching() const { return caching_; }

    /// False without a model or settings, and when the flags hold only unknown bits.
    bool draw(OdGiWorldDraw& draw, std::uint32_t flags);

    /// The silhouettes of the cached meshes, whatever settings they were built with. They are built when there is no
    /// cache. False without a model or settings.
    bool drawCached(OdGiViewportDraw& draw);

private:
    struct FaceMeshCache {
        TessellationSettings settings;
        std::vector<std::vector<FaceMeshRecord>> bodies; ///< The records of each body, in the order of the bodies.
    };

    bool hasModel() const { return !bodies_.empty() && settings_; }
    void drawShadedFaces(OdGiGeometry& geometry);
    bool matchFaceMeshCache() const;

    /// The cache is empty afterwards when an error passes.
    void rebuildCache(OdGiGeometry* drawOn);

    std::span<const OdBrBrep> bodies_;
    const TessellationSettings* settings_ = nullptr;
    bool caching_ = false;
    std::optional<FaceMeshCache> cache_;
};

} // namespace zkx
