#pragma once

#include "acis/render/face_mesh_record.h"
#include "acis/render/tessellation_settings.h"

#include <optional>

namespace zkx {

class OdBrBrep;
class OdGiViewportDraw;
class OdGiWorldDraw;

/// What to draw, in this order. The values may be combined.
enum AcisDrawFlag : std::uint32_t { kDrawIsolines = 1, kDrawEdges = 2, kDrawShadedFaces = 4 };

/// Draws one body, and can keep its face meshes for as long as the settings stay the same.
class OdAcisRendererImpl {
public:
    /// Neither is owned. The cache outlasts a change of model, until `disableCaching` frees it.
    void setModel(const OdBrBrep* model) { model_ = model; }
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
        std::vector<FaceMeshRecord> records;
    };

    void drawShadedFaces(OdGiGeometry& geometry);
    bool matchFaceMeshCache() const;

    /// The cache is empty afterwards when an error passes.
    void rebuildCache(OdGiGeometry* drawOn);

    const OdBrBrep* model_ = nullptr;
    const TessellationSettings* settings_ = nullptr;
    bool caching_ = false;
    std::optional<FaceMeshCache> cache_;
};

} // namespace zkx
