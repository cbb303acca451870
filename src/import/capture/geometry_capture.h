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
    /// Made attached to `context` (see `setContext`).
    explicit GeometryCapture(CaptureContext& context) { setContext(context); }

    /// From now on what is drawn goes where `context` says. The context must outlive the capture, and have an
    /// archive or an owner block.
    void setContext(CaptureContext& context);

    OdGiRegenType regenType() const override { return OdGiRegenType::ForExplode; }
    OdGiSubEntityTraits& subEntityTraits() override { return traits_; }
    OdGiGeometry& geometry() override { return *output_; }
    OdGiContext& context() override { return *context_; }

private:
    CaptureContext* context_ = nullptr;
    OdGiSubEntityTraits traits_;
    std::unique_ptr<OdGiWorldGeometry> output_;
};

} // namespace zkx
