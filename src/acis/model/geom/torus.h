#pragma once

#include "acis/model/geom/surface.h"

namespace zkx::sat {

/// A torus. Both radii are stored without sign: a negative major radius makes a lemon, a negative minor one clears
/// `compact`.
class c_Torus final : public c_Halfspace {
public:
    static constexpr std::string_view kClassName = "c_Torus";

    /// A tube that crosses the axis has an outer sheet, the apple, and an inner one, the lemon.
    enum class Kind { doughnut, apple, lemon };

    c_Torus() = default;
    c_Torus(const aPoint& center, const aVector& refAxis, const aVector& axis, double major, double minor);

    const aPoint& center() const { return center_; }
    const aVector& refAxis() const { return frame_.u; }
    const aVector& secondAxis() const { return frame_.v; }
    const aVector& axis() const { return frame_.w; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }
    Kind kind() const { return kind_; }

    enum class Position { onCenterCircle = -2, onAxis = -1, onSurface = 0, outsideTube = 1, insideTube = 2 };
    struct PointParameters {
        Position position = Position::onAxis;
        /// The angles about the axis and about the tube; 0 where the position leaves one open.
        double u = 0, v = 0;
    };
    PointParameters pointParameters(const aPoint& p) const;
    /// None for a point of the axis or of the tube's centre circle.
    std::optional<aPoint> closestPoint(const aPoint& p) const;

    std::string_view className() const override { return kClassName; }
    /// Points into the tube when the torus is not compact.
    aVector normalAt(const aPoint& p) const override;
    /// The parallel and the meridian, whatever the count.
    CurveList curvesThrough(const aPoint& p, int count) const override;
    PointSide classifyPoint(const aPoint& p) const override;

private:
    aVector awayFromAxis(const aPoint& p) const { return axis().decompose(p - center_).across; }
    aPoint tubeCenter(const aVector& outwards) const;

    aPoint center_;
    Frame frame_;
    double majorRadius_ = 2, minorRadius_ = 1;
    Kind kind_ = Kind::doughnut;
};

} // namespace zkx::sat
