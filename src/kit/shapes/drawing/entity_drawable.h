#pragma once

#include "kit/db/entity.h"

namespace zkx {

/// An entity as something that a sink can be asked to draw. It must not outlive the entity.
class EntityDrawable final : public OdGiDrawable {
public:
    explicit EntityDrawable(const OdDbEntity& entity) : entity_(entity) {}

    bool setAttributes(OdGiSubEntityTraits& traits) const override
    {
        traits = {};
        traits.setTrueColor(entity_.color());
        traits.setLayer(entity_.layerId().stub());
        traits.setLineType(entity_.linetypeId().stub());
        traits.setLineTypeScale(entity_.linetypeScale());
        traits.setLineWeight(entity_.lineWeight());
        return entity_.isVisible();
    }
    bool worldDraw(OdGiWorldDraw& draw) const override { return entity_.worldDraw(draw); }
    void viewportDraw(OdGiViewportDraw& draw) const override { entity_.viewportDraw(draw); }

private:
    const OdDbEntity& entity_;
};

} // namespace zkx
