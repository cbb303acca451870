/*
 * Draws a model's bodies as iso-lines, edges and shaded faces, and can keep the face meshes
 * between draws. Shaded faces go one of three ways: built straight onto the geometry when caching
 * is off, replayed from records that match, or rebuilt and drawn in one pass. Silhouettes come
 * from the records, so drawCached first builds them, without drawing, when there are none for this
 * number of bodies.
 */
#include "acis/render/renderer.h"

#include "acis/render/body_transform.h"
#include "acis/render/face_mesh_builder.h"
#include "acis/render/wire_output.h"

namespace zkx {

void OdAcisRendererImpl::setModel(const OdBrBrep* model)
{
    bodies_ = model ? std::span<const OdBrBrep>(model, 1) : std::span<const OdBrBrep>();
}

void OdAcisRendererImpl::disableCaching(bool freeCache)
{
    caching_ = false;
    if (freeCache)
        cache_.reset();
}

bool OdAcisRendererImpl::draw(OdGiWorldDraw& draw, std::uint32_t flags)
{
    // Tested before the bodies, so that asking for nothing succeeds even without a model.
    if (flags == 0)
        return true;
    if (bodies_.empty())
        return false;
    if (flags & kDrawIsolines)
        for (const OdBrBrep& body : bodies_)
            drawIsolines(body, draw);
    if (flags & kDrawEdges)
        for (const OdBrBrep& body : bodies_)
            drawEdges(body, draw);
    // Only the face meshes follow the settings.
    if ((flags & kDrawShadedFaces) && !settings_)
        return false;
    if (flags & kDrawShadedFaces)
        drawShadedFaces(draw.rawGeometry());
    // Flags of 8 give false, as no known bit is set; 9 gives true because of the iso-lines.
    return (flags & (kDrawIsolines | kDrawEdges | kDrawShadedFaces)) != 0;
}

bool OdAcisRendererImpl::drawCached(OdGiViewportDraw& draw)
{
    if (bodies_.empty())
        return false;
    // The loop below finds the records by body index, so the counts have to agree.
    if (!cache_ || cache_->bodies.size() != bodies_.size()) {
        if (!settings_)
            return false;
        rebuildCache(nullptr);
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const OdBrBrep& body = bodies_[i];
        // The view direction is taken into the body's own space, because the records are drawn
        // under its transform. The identity stands in for a transform that is absent or has no
        // inverse.
        const OdGeMatrix3d toBody = body.getTransform().value_or(OdGeMatrix3d()).inverse().value_or(OdGeMatrix3d());
        const OdGeVector3d viewDirection = (toBody * draw.viewport().viewDir()).normalOr(kZAxis);
        const BodyTransformScope transform(body, draw.geometry());
        for (const FaceMeshRecord& record : cache_->bodies[i])
            drawSilhouetteEdges(record, viewDirection, draw.geometry());
    }
    // With caching off, the records served this one draw only.
    if (!caching_)
        cache_.reset();
    return true;
}

void OdAcisRendererImpl::drawShadedFaces(OdGiGeometry& geometry)
{
    if (!caching_) {
        const std::vector<double> shares = gridCellShares(bodies_, *settings_);
        for (std::size_t i = 0; i < bodies_.size(); ++i)
            FaceMeshBuilder(*settings_, nullptr, shares[i]).buildFaceMeshes(bodies_[i], &geometry);
    } else if (matchFaceMeshCache()) {
        for (std::size_t i = 0; i < bodies_.size(); ++i) {
            const BodyTransformScope transform(bodies_[i], geometry);
            for (const FaceMeshRecord& record : cache_->bodies[i])
                drawCachedMesh(record, geometry);
        }
    } else {
        rebuildCache(&geometry);
    }
}

bool OdAcisRendererImpl::matchFaceMeshCache() const
{
    // Reads the settings as soon as there is a cache, so the caller must have checked them for
    // null. A cache in which no body has a record does not match and is built again.
    return cache_ && cache_->settings == *settings_ && cache_->bodies.size() == bodies_.size() &&
           std::any_of(cache_->bodies.begin(), cache_->bodies.end(),
                       [](const std::vector<FaceMeshRecord>& records) { return !records.empty(); });
}

void OdAcisRendererImpl::rebuildCache(OdGiGeometry* drawOn)
{
    cache_.reset();
    FaceMeshCache fresh{*settings_, {}};
    const std::vector<double> shares = gridCellShares(bodies_, *settings_);
    // The builder writes into the vector's newest element and is gone before the next
    // emplace_back, which may move the elements.
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        FaceMeshBuilder(*settings_, &fresh.bodies.emplace_back(), shares[i]).buildFaceMeshes(bodies_[i], drawOn);
    cache_ = std::move(fresh);
}

} // namespace zkx
