#pragma once

namespace zkx {

class OdGiSubEntityTraits;
class OdGiViewportDraw;
class OdGiWorldDraw;

/// Something that can draw itself.
class OdGiDrawable {
public:
    /// Sets its own colour, layer, linetype, linetype scale and lineweight. False when it is invisible.
    virtual bool setAttributes(OdGiSubEntityTraits& /*traits*/) const { return true; }
    /// Draws with the traits as they stand, which it may leave changed. False asks for a `viewportDraw` as well.
    virtual bool worldDraw(OdGiWorldDraw& draw) const = 0;
    virtual void viewportDraw(OdGiViewportDraw& /*draw*/) const {}

protected:
    ~OdGiDrawable() = default;
};

} // namespace zkx
