/*
 * Joins the data holder and the renderer behind the kit's modeler interface, and enters the class
 * in the service dictionary. A read empties the renderer's cache before it replaces the data, and
 * both draw calls switch caching on before they draw.
 */
#include "acis/service/modeler.h"

#include "acis/io/file.h"
#include "acis/render/solid/solid_shape.h"
#include "kit/base/registry.h"

namespace zkx {
namespace {

constexpr TessellationSettings kSettings;

} // namespace

OdModelerGeometryImpl::OdModelerGeometryImpl()
{
    renderer_.setSettings(&kSettings);
}

void OdModelerGeometryImpl::in(OdStreamBuf& stream, bool compactGeometry)
{
    // Remembered first, because freeing the meshes also switches caching off. It comes back on,
    // with an empty cache, only if it was on before.
    const bool caching = renderer_.isCaching();
    renderer_.disableCaching(/*freeCache*/ true);
    if (caching)
        renderer_.enableCaching();
    data_.in(stream, compactGeometry);
}

std::uint32_t OdModelerGeometryImpl::modelVersion() const
{
    return hasModel() ? static_cast<std::uint32_t>(data_.model()->version) : 0;
}

bool OdModelerGeometryImpl::worldDraw(OdGiWorldDraw& draw, std::uint32_t flags)
{
    renderer_.enableCaching();
    return renderer_.draw(draw, flags);
}

bool OdModelerGeometryImpl::viewportDraw(OdGiViewportDraw& draw)
{
    renderer_.enableCaching();
    return renderer_.drawCached(draw);
}

void registerAcisModeler()
{
    odSystemRegistry().serviceDictionary.putAt(OdModelerGeometry::kClassName, OdModelerGeometryImpl::desc());
    installSolidShape();
}

void unregisterAcisModeler()
{
    // Takes down in the reverse order of the registration.
    uninstallSolidShape();
    odSystemRegistry().serviceDictionary.remove(OdModelerGeometry::kClassName);
}

} // namespace zkx
