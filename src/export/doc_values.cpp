#include "export/doc_values.h"

namespace zkx {
namespace {

OdDbRenderMode renderModeOf(DocView::Mode mode)
{
    switch (mode) {
    case DocView::Mode::HiddenLines: return OdDbRenderMode::HiddenLine;
    case DocView::Mode::Shaded: return OdDbRenderMode::FlatShaded;
    case DocView::Mode::ShadedWithEdges: return OdDbRenderMode::FlatShadedWithWireframe;
    default: return OdDbRenderMode::Flat2d;
    }
}

} // namespace

OdCmColor colorWordToCmColor(ColorWord color)
{
    if (isByLayerColor(color))
        return {};
    if (isByBlockColor(color))
        return OdCmColor::byBlock();
    if (color.method() == ColorWord::Method::Index)
        return OdCmColor::fromIndex(static_cast<std::int16_t>(colorToIndex(color)));
    return OdCmColor::fromRgb({color.red(), color.green(), color.blue()});
}

void applyView(const DocView& source, OdDbView& view)
{
    constexpr double kTwistRadiansPerDegree = 0.017453292519943334;

    view.center = toKit(source.center).xy();
    view.height = source.height;
    view.target = toKit(source.target);
    view.direction = toKitVector(directionFromAngles(source.target, source.angles));
    if (view.direction.isEqualTo(kZAxis, {.equalVector = kFineTolerance}))
        view.twist = kShortTwoPi - source.angles.twist * kTwistRadiansPerDegree;
    view.renderMode = renderModeOf(source.mode);
}

} // namespace zkx
