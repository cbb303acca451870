/*
 * Builds surfaces from curves or from another surface by computing a new control net and reusing
 * the bases. Both extrusions are sums of the curve and a straight segment, so `makeSum` does their
 * work. A revolved surface turns each control point of the profile into an arc, and an offset
 * shifts each control point along a normal estimated from its neighbours.
 */
#include "acis/model/geom/nurbs_ellipse.h"
#include "acis/model/geom/nurbs_surface.h"

namespace zkx::sat {
namespace {

/// The segment between the tips of two vectors.
c_NURBSCurve segmentOver(const aVector& from, const aVector& to, const ParamRange& range)
{
    c_NURBSCurve segment(originPoint + from, originPoint + to);
    // A range that runs downwards is turned round together with the segment, since knots have to
    // rise. For 5 to 2 the segment runs from `to` at 2 to `from` at 5, so each tip keeps its
    // parameter.
    if (range.length() < 0) {
        segment.reverse();
        segment.reparametrize(range.high, range.low);
    } else {
        segment.reparametrize(range.low, range.high);
    }
    return segment;
}

} // namespace

c_NURBSSurface c_NURBSSurface::makeExtrudedInU(const aVector& offsetA, const aVector& offsetB, const ParamRange& range,
                                               const c_NURBSCurve& curve)
{
    return makeSum(segmentOver(offsetA, offsetB, range), curve, originPoint);
}

c_NURBSSurface c_NURBSSurface::makeExtrudedInV(const c_NURBSCurve& curve, const aVector& offsetA,
                                               const aVector& offsetB, const ParamRange& range)
{
    return makeSum(curve, segmentOver(offsetA, offsetB, range), originPoint);
}

c_NURBSSurface c_NURBSSurface::makeSum(const c_NURBSCurve& a, const c_NURBSCurve& b, const aPoint& origin)
{
    const std::size_t size = a.controlPoints().size() * b.controlPoints().size();
    // Tested before reserving, so that two long curves do not claim a huge net.
    if (size > kMaxMadeNet)
        return {};
    std::vector<pPoint> net;
    net.reserve(size);
    for (const pPoint& alongV : b.controlPoints()) {
        const aVector offset = alongV.toAffine() - origin;
        for (const pPoint& alongU : a.controlPoints())
            net.emplace_back(alongU.toAffine() + offset, alongU.w * alongV.w);
    }
    return {std::move(net), a.basis(), b.basis()};
}

c_NURBSSurface c_NURBSSurface::makeRevolved(const aPoint& axisPoint, const aVector& axisDirection,
                                            const c_NURBSCurve& profile, const ParamRange& angles)
{
    constexpr int kArcOrder = 3;
    const auto arc = ArcSegments::setupSegments(angles.low, angles.high);
    if (!arc)
        return {};

    const aVector axis = makeOrthonormalFrame(zeroVector, axisDirection).w;
    std::vector<pPoint> circles;
    for (const pPoint& control : profile.controlPoints()) {
        const auto [along, across] = axis.decompose(control.toAffine() - axisPoint);
        // Both arms are at right angles to the axis and equally long, so the arc is circular. A
        // control point on the axis has zero arms, and its whole arc falls on one point.
        for (const pPoint& turned : arc->buildControlPoints(axisPoint + along, across, axis.cross(across)))
            circles.push_back(control.w * turned);
    }
    const c_BSplineBasisFcns around(kArcOrder, arc->buildKnots({arc->startAngle, arc->endAngle}));
    // The points were added arc by arc, so the arc is u at first; swapping puts the profile in u.
    c_NURBSSurface surface = c_NURBSSurface(std::move(circles), around, profile.basis()).transposed();
    // Has to come after `transposed`, which returns a surface without forms.
    surface.setUForm(profile.isClosed() ? (profile.getForm() | kFormClosed) & ~kFormOpen : profile.getForm());
    return surface;
}

aVector c_NURBSSurface::netNormal(int i, int j) const
{
    // Counter-clockwise, and back to the first.
    constexpr std::array<std::pair<int, int>, 5> kNeighbours{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
    const auto towards = [&](const std::pair<int, int>& step) {
        const int k = i + step.first, l = j + step.second;
        const bool exists = k >= 0 && k < uControlPointCount() && l >= 0 && l < vControlPointCount();
        // A neighbour beyond the edge counts as a zero vector, so at a corner only one of the four
        // pairs spans a facet.
        return exists ? at(k, l).toAffine() - at(i, j).toAffine() : zeroVector;
    };
    aVector sum;
    for (std::size_t n = 0; n + 1 < kNeighbours.size(); ++n)
        sum += towards(kNeighbours[n]).cross(towards(kNeighbours[n + 1])).unit();
    return sum.unit();
}

c_NURBSSurface c_NURBSSurface::makeOffset(const c_NURBSSurface& source, double distance, const ParamRange& uRange,
                                          const ParamRange& vRange)
{
    std::vector<pPoint> net;
    net.reserve(source.net_.size());
    for (int j = 0; j < source.vControlPointCount(); ++j) {
        // Normals come from the source net, not from points already moved, so the order of the
        // loops matters only for the layout.
        for (int i = 0; i < source.uControlPointCount(); ++i)
            net.emplace_back(source.at(i, j).toAffine() + distance * source.netNormal(i, j), source.at(i, j).w);
    }
    // Takes the basis by value, so the source keeps its own knots. A range shorter than kNoRange,
    // or one running downwards, changes nothing.
    const auto mapped = [](c_BSplineBasisFcns basis, const ParamRange& range) {
        constexpr double kNoRange = 1e-9;
        if (range.length() >= kNoRange)
            basis.reparametrize(range.low, range.high);
        return basis;
    };
    return {std::move(net), mapped(source.uBasis_, uRange), mapped(source.vBasis_, vRange)};
}

} // namespace zkx::sat
