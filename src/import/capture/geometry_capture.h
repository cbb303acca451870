#pragma once

#include "import/capture/capture_context.h"
#include "kit/gi/world_draw.h"

#include <memory>

namespace zkx {

/// The traits of a capture take colours by index alone: a true colour is accepted and changes nothing, and the true
/// colour that is asked for is always black.
class CaptureTraits final : public OdGiSubEntityTraits {
public:
    void setTrueColor(const OdCmColor&) override {}
    const OdCmColor& trueColor() const override { return black_; }

private:
    OdCmColor black_ = OdCmColor::fromRgb({0, 0, 0});
};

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
    CaptureTraits traits_;
    std::unique_ptr<OdGiWorldGeometry> output_;
};

} // namespace zkx
