#include "acis/render/renderer.h"

#include "acis/render/body_transform.h"
#include "acis/render/face_mesh_builder.h"
#include "acis/render/wire_output.h"

namespace zkx {

void OdAcisRendererImpl::disableCaching(bool freeCache)
{
    caching_ = false;
    if (freeCache)
        cache_.reset();
}

bool OdAcisRendererImpl::draw(OdGiWorldDraw& draw, std::uint32_t flags)
{
    if (!model_ || !settings_)
        return false;
    if (flags & kDrawIsolines)
        drawIsolines(*model_, draw);
    if (flags & kDrawEdges)
        drawEdges(*model_, draw);
    if (flags & kDrawShadedFaces)
        drawShadedFaces(draw.rawGeometry());
    return flags == 0 || (flags & (kDrawIsolines | kDrawEdges | kDrawShadedFaces));
}

bool OdAcisRendererImpl::drawCached(OdGiViewportDraw& draw)
{
    if (!model_ || !settings_)
        return false;
    if (!cache_)
        rebuildCache(nullptr);
    const OdGeMatrix3d toBody = model_->getTransform().value_or(OdGeMatrix3d()).inverse().value_or(OdGeMatrix3d());
    const OdGeVector3d viewDirection = (toBody * draw.viewport().viewDir()).normalOr(kZAxis);
    const BodyTransformScope transform(*model_, draw.geometry());
    for (const FaceMeshRecord& record : cache_->records)
        drawSilhouetteEdges(record, viewDirection, draw.geometry());
    if (!caching_)
        cache_.reset();
    return true;
}

void OdAcisRendererImpl::drawShadedFaces(OdGiGeometry& geometry)
{
    const BodyTransformScope transform(*model_, geometry);
    if (!caching_) {
        buildFaceMeshes(*model_, *settings_, [&](FaceMeshRecord&& record) { drawFreshMesh(record, geometry); });
    } else if (matchFaceMeshCache()) {
        for (const FaceMeshRecord& record : cache_->records)
            drawCachedMesh(record, geometry);
    } else {
        rebuildCache(&geometry);
    }
}

bool OdAcisRendererImpl::matchFaceMeshCache() const
{
    return cache_ && cache_->settings == *settings_ && !cache_->records.empty();
}

void OdAcisRendererImpl::rebuildCache(OdGiGeometry* drawOn)
{
    cache_.reset();
    FaceMeshCache fresh{*settings_};
    buildFaceMeshes(*model_, *settings_, [&](FaceMeshRecord&& record) {
        if (drawOn)
            drawFreshMesh(record, *drawOn);
        fresh.records.push_back(std::move(record));
    });
    cache_ = std::move(fresh);
}

} // namespace zkx
