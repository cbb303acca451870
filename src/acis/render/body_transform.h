#pragma once

#include "acis/render/brep/handles.h"
#include "kit/gi/geometry.h"

namespace zkx {

/// Keeps the transform of a body, if it has one, pushed for its own lifetime.
class BodyTransformScope {
public:
    BodyTransformScope(const OdBrBrep& brep, OdGiGeometry& geometry)
    {
        if (const auto transform = brep.getTransform())
            pushed_.emplace(geometry, *transform);
    }

private:
    std::optional<OdGiModelTransformScope> pushed_;
};

} // namespace zkx
