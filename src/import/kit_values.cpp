/*
 * Converts colours and views. A view's angles come first, because its mode can depend on whether
 * they differ from the default ones.
 */
#include "import/kit_values.h"

namespace zkx {
namespace {

DocView::Mode viewModeOf(OdDbRenderMode renderMode, bool turned)
{
    using enum OdDbRenderMode;
    // Only Wireframe and modes not listed here distinguish a turned view; the others ignore it.
    switch (renderMode) {
    case Wireframe: return turned ? DocView::Mode::Turned : DocView::Mode::WireframePlan;
    case HiddenLine: return DocView::Mode::HiddenLines;
    case FlatShaded:
    case SmoothShaded: return DocView::Mode::Shaded;
    case FlatShadedWithWireframe:
    case SmoothShadedWithWireframe: return DocView::Mode::ShadedWithEdges;
    default: return turned ? DocView::Mode::Turned : DocView::Mode::Plan;
    }
}

ViewAngles viewAnglesOf(const OdDbView& view)
{
    constexpr double kDegreesPerTurn = 360;

    ViewAngles angles = anglesFromNormal(toDoc(view.direction));
    if (view.direction.isEqualTo(kZAxis, {.equalVector = kFineTolerance})) {
        // A whole turn is no twist: the shortened turn below would leave a trace of it, which counts as turned.
        const double twist = view.twist == kTwoPi ? 0 : view.twist;
        // With the twist counted in radians, a quarter turn of pi/2 gives about 270 degrees and
        // one of -pi/2 about 450.
        angles.twist = (kShortTwoPi - twist) * kShortDegreesPerRadian;
    }
    // An untwisted plan view comes out at about 360 here. It has to become exactly 0, or the
    // comparison in docViewFrom would call it turned.
    if (nearlyEqual(angles.twist, kDegreesPerTurn, kFineTolerance))
        angles.twist = 0;
    return angles;
}

} // namespace

ColorWord colorWordFromCmColor(const OdCmColor& color)
{
    if (color.isByColor())
        return makeTrueColor(color.red(), color.green(), color.blue());
    return makeIndexColor(exchangeSpecialIndices(static_cast<std::uint16_t>(color.colorIndex())));
}

DocView docViewFrom(const OdDbView& view)
{
    const ViewAngles angles = viewAnglesOf(view);
    return {.mode = viewModeOf(view.renderMode, angles != ViewAngles{}),
            .center = toDoc(toPoint3d(view.center)),
            .height = view.height,
            .target = toDoc(view.target),
            .angles = angles};
}

} // namespace zkx
