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

/// What draws a solid, body or region for the modeler that holds it.
class OdAcisRenderer {
public:
    virtual ~OdAcisRenderer() = default;

    /// The body to draw, which is not owned. The cache outlasts a change of model, until `disableCaching` frees it.
    virtual void setModel(const OdBrBrep* model) = 0;
    virtual void enableCaching() = 0;
    virtual void disableCaching(bool freeCache) = 0;
    virtual bool isCaching() const = 0;
    /// Not owned.
    virtual void setSettings(const TessellationSettings* settings) = 0;
    virtual const TessellationSettings* getSettings() const = 0;
    /// `flags` are AcisDrawFlag values.
    virtual bool draw(OdGiWorldDraw& draw, std::uint32_t flags) = 0;
    /// The silhouettes of the cached face meshes.
    virtual bool drawCached(OdGiViewportDraw& draw) = 0;
};

/// Draws the bodies of a model, and can keep their face meshes for as long as the settings stay the same.
class OdAcisRendererImpl final : public OdAcisRenderer {
public:
    void setModel(const OdBrBrep* model) override;
    /// Each is drawn under its own transform, in this order; they are not owned.
    void setBodies(std::span<const OdBrBrep> bodies) { bodies_ = bodies; }
    void setSettings(const TessellationSettings* settings) override { settings_ = settings; }
    const TessellationSettings* getSettings() const override { return settings_; }

    void enableCaching() override { caching_ = true; }
    void disableCaching(bool freeCache) override;
    bool isCaching() const override { return caching_; }

    /// True for no flags, drawing nothing. Otherwise false without a model, when the flags hold only unknown bits,
    /// and when they ask for the face meshes without settings (the lines are drawn all the same). The meshes of all
    /// bodies together keep within the grid's bounds (`kMostGridCells`), each body with its share.
    bool draw(OdGiWorldDraw& draw, std::uint32_t flags) override;

    /// The silhouettes of the cached meshes, whatever settings they were built with. They are built when there is no
    /// cache. False without a model, and without settings when there is no cache.
    bool drawCached(OdGiViewportDraw& draw) override;

private:
    struct FaceMeshCache {
        TessellationSettings settings;
        std::vector<std::vector<FaceMeshRecord>> bodies; ///< The records of each body, in the order of the bodies.
    };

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
