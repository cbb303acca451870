/*
 * Translates colours, render modes and views of the document into the kit's values. Kinds without
 * a counterpart fall back to a plain one: a flat 2d view, or a true colour.
 */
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
    OdCmColor result;
    // The two inherited colours are sorted out first, so that neither is taken for an index or a
    // true colour below.
    if (isByLayerColor(color)) {
        result.setColorMethod(OdCmColor::Method::ByLayer);
    } else if (isByBlockColor(color)) {
        result.setColorMethod(OdCmColor::Method::ByBlock);
    } else if (color.method() == ColorWord::Method::Index) {
        result.setColorMethod(OdCmColor::Method::ByAci);
        result.setColorIndex(static_cast<std::int16_t>(colorToIndex(color)));
    } else {
        result.setColorMethod(OdCmColor::Method::ByColor);
        result.setRed(color.red());
        result.setGreen(color.green());
        result.setBlue(color.blue());
    }
    return result;
}

void applyView(const DocView& source, OdDbView& view)
{
    constexpr double kTwistRadiansPerDegree = 0.017453292519943334;

    view.center = toKit(source.center).xy();
    view.height = source.height;
    view.target = toKit(source.target);
    view.direction = toKitVector(directionFromAngles(source.target, source.angles));
    // The test reads the direction set just above. The twist changes its sense and is given as a
    // full turn less the angle: 90 degrees become about 4.712 radians, and no twist gives a full
    // turn, not zero.
    if (view.direction.isEqualTo(kZAxis, {.equalVector = kFineTolerance}))
        view.twist = kShortTwoPi - source.angles.twist * kTwistRadiansPerDegree;
    view.renderMode = renderModeOf(source.mode);
}

} // namespace zkx
