/*
 * Turns a face into a tessellator by fetching its surface, choosing the class from the surface's
 * type and configuring the result. A failed fetch or a type outside the switch gives null.
 */
#include "acis/render/tess/tessellator_factory.h"

#include "acis/render/tess/nurb_tessellator.h"
#include "acis/render/tess/round_tessellators.h"
#include "acis/render/tess/ruled_tessellators.h"

namespace zkx {
namespace {

// The cast is unchecked, so Surface must be the class that type() reports. The tessellator shares
// ownership of the surface.
template <class Tessellator, class Surface>
std::unique_ptr<wrSurface> make(const std::shared_ptr<const OdGeSurface>& surface)
{
    return std::make_unique<Tessellator>(std::static_pointer_cast<const Surface>(surface));
}

std::unique_ptr<wrSurface> tessellatorOf(const std::shared_ptr<const OdGeSurface>& surface)
{
    switch (surface->type()) {
    case OdGeEntityType::Plane: return make<wrPlane, OdGePlane>(surface);
    case OdGeEntityType::Sphere: return make<wrSphere, OdGeSphere>(surface);
    case OdGeEntityType::Cylinder: return make<wrCylinder, OdGeCylinder>(surface);
    case OdGeEntityType::Torus: return make<wrTorus, OdGeTorus>(surface);
    case OdGeEntityType::Cone: return make<wrCone, OdGeCone>(surface);
    case OdGeEntityType::NurbSurface: return make<wrNurbSurface, OdGeNurbSurface>(surface);
    case OdGeEntityType::EllipCone: return make<wrEllipCone, OdGeEllipCone>(surface);
    case OdGeEntityType::EllipCylinder: return make<wrEllipCylinder, OdGeEllipCylinder>(surface);
    default: return nullptr;
    }
}

} // namespace

std::unique_ptr<wrSurface> createSurfaceTessellator(const OdBrFace& face, const TessellationTask& task,
                                                    SplineSurfaceCache& splines)
{
    std::shared_ptr<const OdGeSurface> surface;
    if (face.getSurface(surface, splines) != OdBrResult::Ok)
        return nullptr;
    std::unique_ptr<wrSurface> tessellator = tessellatorOf(surface);
    // Each of the two flags turns the normal over, so they cancel: a face that is not forward on a
    // reversed spline agrees with its surface, while a forward face on one opposes it.
    if (tessellator)
        tessellator->configure(task, face.isForward() != face.isOnReversedSpline());
    return tessellator;
}

} // namespace zkx
