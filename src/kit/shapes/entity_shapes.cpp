#include "kit/shapes/entity_shapes.h"

#include "kit/db/visit.h"
#include "kit/shapes/annotations/explode.h"
#include "kit/shapes/drawing/entity_drawing.h"
#include "kit/shapes/entity_transform.h"
#include "kit/shapes/proxy/proxy_graphics.h"

namespace zkx {
namespace {

class StandardShape final : public OdDbEntityShape {
public:
    bool worldDraw(const OdDbEntity& entity, OdGiWorldDraw& draw) const override
    {
        visitEntity(entity, Overloaded{[&](const OdDbProxyEntity& proxy) {
                                           replayProxyGraphics(proxy.fields().graphics, draw);
                                       },
                                       [&](const auto& concrete) {
                                           if constexpr (requires { drawEntity(concrete, draw); })
                                               drawEntity(concrete, draw);
                                           else
                                               drawPieces(concrete, draw);
                                       }});
        return true;
    }

    OdResult explode(const OdDbEntity& entity, EntityList& pieces) const override
    {
        OdResult result = OdResult::NotApplicable;
        visitEntity(entity, [&](const auto& concrete) {
            if constexpr (requires { explodeEntity(concrete, pieces); }) {
                explodeEntity(concrete, pieces);
                result = OdResult::Ok;
            }
        });
        return result;
    }

    OdResult transformBy(OdDbEntity& entity, const OdGeMatrix3d& transform) const override
    {
        return transformEntity(entity, transform);
    }
};

} // namespace

void installEntityShapes()
{
    OdDbEntity::desc()->addX(OdDbEntityShape::desc(), OdSmartPtr<StandardShape>::make());
}

void uninstallEntityShapes()
{
    OdDbEntity::desc()->delX(OdDbEntityShape::desc());
}

} // namespace zkx
