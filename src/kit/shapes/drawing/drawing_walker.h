#pragma once

#include "kit/db/database.h"

#include <vector>

namespace zkx {

/// The base of a sink that is shown whole drawings. It keeps the transform stack, descends into nested drawables,
/// resolves what they inherit, and leaves out what is invisible or on a frozen layer. A derived class supplies the
/// primitives. No viewport draws are made.
class DrawingWalker : public OdGiWorldDraw, public OdGiGeometry, private OdGiContext {
public:
    /// After `memberLimit` nested drawables no more are drawn, which bounds the cost of blocks that multiply.
    DrawingWalker(OdDbDatabase& database, OdGiRegenType regenType, std::size_t memberLimit);

    /// Draws an entity of a layout.
    void drawEntity(const OdDbEntity& entity);

    OdGiRegenType regenType() const final { return regenType_; }
    OdGiSubEntityTraits& subEntityTraits() final { return traits_; }
    OdGiGeometry& geometry() final { return *this; }
    OdGiContext& context() final { return *this; }
    OdDbDatabase* database() const final { return &database_; }
    bool regenAbort() const override { return membersLeft_ == 0; }

    void pushModelTransform(const OdGeMatrix3d& matrix) final { transforms_.push_back(transforms_.back() * matrix); }
    void popModelTransform() final;
    OdGeMatrix3d currentTransform() const final { return transforms_.back(); }
    void draw(const OdGiDrawable& member) final;

protected:
    const OdGeMatrix3d& modelToWorld() const { return transforms_.back(); }
    /// False while no transform is pushed, and `modelToWorld` is the identity.
    bool isModelTransformed() const { return transforms_.size() > 1; }

    /// The traits with nothing left by layer or by block. The linetype is null for a continuous one that no record
    /// names, and the lineweight may be the default.
    OdGiSubEntityTraits resolvedTraits() const;

    /// The layer that the next primitive is on; null when there is none. Whether it is off is for the sink to test,
    /// since a block on such a layer still shows its members on others.
    const OdDbLayerTableRecord* currentLayer() const;

    virtual bool isFrozen(const OdDbLayerTableRecord& layer) const { return layer.isFrozen(); }

private:
    void drawInheriting(const OdGiDrawable& drawable, const OdGiSubEntityTraits& inherited);

    OdDbDatabase& database_;
    OdGiRegenType regenType_;
    std::size_t membersLeft_;
    OdDbStub* layerZero_;
    OdDbStub* linetypeByLayer_;
    OdDbStub* linetypeByBlock_;
    std::vector<OdGeMatrix3d> transforms_{OdGeMatrix3d()};
    OdGiSubEntityTraits traits_;
    OdGiSubEntityTraits inherited_;
};

} // namespace zkx
