#pragma once

#include "import/capture/capture_context.h"
#include "kit/gi/world_draw.h"

#include <memory>

namespace zkx {

/// Keeps what an entity draws, in the form that its context asks for (see RecordOutput and EntityOutput):
///
///     CaptureContext context(archive);
///     GeometryCapture capture(context);
///     solid.worldDraw(capture);
///
/// Splines, ellipses, infinite lines, images and nested drawables are ignored.
class GeometryCapture final : public OdGiWorldDraw {
public:
    /// The context must outlive it, and have an archive or an owner block.
    explicit GeometryCapture(CaptureContext& context);

    OdGiRegenType regenType() const override { return OdGiRegenType::ForExplode; }
    OdGiSubEntityTraits& subEntityTraits() override { return traits_; }
    OdGiGeometry& geometry() override { return *output_; }
    OdGiContext& context() override { return context_; }

private:
    CaptureContext& context_;
    OdGiSubEntityTraits traits_;
    std::unique_ptr<OdGiWorldGeometry> output_;
};

} // namespace zkx
