/*
 * Builds a swept surface one Bezier segment of the spine at a time. Knot insertion first makes the
 * spine a chain of such segments, then the net grows row by row: a joint section, the rows inside
 * the segment, the next joint section. Any step that fails gives an empty surface rather than a
 * partial net.
 */
#include "acis/model/sat/sweep.h"

#include "acis/model/geom/plane.h"

#include <algorithm>
#include <numeric>

namespace zkx::sat {
namespace {

using Row = std::vector<aPoint>;

/// The same curve, with every inner knot as often as the degree.
c_NURBSCurve splitAtKnots(const c_NURBSCurve& spine)
{
    const c_BSplineBasisFcns& basis = spine.basis();
    std::vector<double> missing;
    // Starts at the first inner knot of a clamped spine and steps over repeats. For a cubic with
    // knots 0 0 0 0 1 2 2 2 2 it adds the knot 1 twice more, giving 7 control points for 2
    // segments. The clamp at 0 covers a knot that is already repeated more often than the degree.
    for (int i = spine.order(); i < spine.controlPointCount(); i += basis.multiplicityAt(i))
        missing.insert(missing.end(), std::max(spine.degree() - basis.multiplicityAt(i), 0), basis.knot(i));
    return spine.insertKnots(missing);
}

bool isChainOfSegments(const c_NURBSCurve& spine, int segments)
{
    // Neighbouring segments share their joint point, so degree 3 and 2 segments need 3 * 2 + 1 = 7
    // points. The slices taken in sweepAlongChain stay in range because of this.
    return spine.degree() >= 1 && spine.basis().multiplicityAt(0) == spine.order() &&
           spine.basis().multiplicityAt(spine.controlPointCount()) == spine.order() &&
           spine.controlPointCount() == spine.degree() * segments + 1;
}

Row affinePoints(std::span<const pPoint> points)
{
    Row row(points.size());
    std::ranges::transform(points, row.begin(), &pPoint::toAffine);
    return row;
}

/// A section that stands at the start of `polygon`, as it arrives at each inner corner.
std::optional<std::vector<Row>> carryAlong(const Row& polygon, Row section)
{
    std::vector<Row> rows;
    for (std::size_t corner = 1; corner + 1 < polygon.size(); ++corner) {
        const auto mitre = c_Plane::bisectorPlane(polygon[corner - 1], polygon[corner], polygon[corner + 1]);
        const aVector direction = (polygon[corner] - polygon[corner - 1]).unit();
        // The section is moved in place, so each corner starts from the result of the one before.
        // A polygon of two points has no inner corner and gives no rows.
        for (aPoint& point : section) {
            const auto carried = mitre ? mitre->intersectLine(point, direction) : std::nullopt;
            if (!carried)
                return std::nullopt;
            point = *carried;
        }
        rows.push_back(section);
    }
    return rows;
}

/// A row takes the weight of the spine's control point too: without it a spine on a circle would not stay on it.
void appendJointRow(const c_NURBSCurve& section, double spineWeight, std::vector<pPoint>& net)
{
    for (const pPoint& point : section.controlPoints())
        net.push_back(spineWeight * point);
}

/// Appends the rows that lie strictly inside one segment of the spine.
bool fillInRows(std::span<const pPoint> segment, std::span<const pPoint> first, std::span<const pPoint> last,
                std::vector<pPoint>& net)
{
    const Row polygon = affinePoints(segment);
    const auto forward = carryAlong(polygon, affinePoints(first));
    // The far section travels the polygon backwards, so its rows come out in reverse order.
    const auto backward = carryAlong({polygon.rbegin(), polygon.rend()}, affinePoints(last));
    if (!forward || !backward)
        return false;

    const std::size_t degree = segment.size() - 1;
    for (std::size_t i = 1; i < degree; ++i) {
        const double share = static_cast<double>(i) / static_cast<double>(degree);
        // With degree 3, row 1 blends forward[0] with backward[1] at a third, and row 2 blends
        // forward[1] with backward[0] at two thirds. Both sections must have equally many points,
        // which the caller checks.
        for (std::size_t j = 0; j < first.size(); ++j)
            net.emplace_back(interpolate((*forward)[i - 1][j], (*backward)[degree - 1 - i][j], share),
                             segment[i].w * std::lerp(first[j].w, last[j].w, share));
    }
    return true;
}

c_NURBSSurface sweepAlongChain(const c_NURBSCurve& chain, const CrossSections& makeCrossSection)
{
    const std::vector<double> joints = chain.basis().distinctKnots();
    const int segments = static_cast<int>(joints.size()) - 1;
    if (!isChainOfSegments(chain, segments))
        return {};

    c_NURBSCurve section = makeCrossSection(joints.front());
    // Checked before the other sections are made; they must match the first in size, so the
    // product already gives the final net.
    if (section.controlPoints().size() * chain.controlPoints().size() > c_NURBSSurface::kMaxMadeNet)
        return {};
    // A copy, because section is replaced in the loop.
    const c_BSplineBasisFcns across = section.basis();
    std::vector<pPoint> net;
    appendJointRow(section, chain.controlPoints().front().w, net);
    for (int s = 0; s < segments; ++s) {
        // Consecutive slices overlap by one point: at degree 3 they begin at 0, 3, 6.
        const auto segment = chain.controlPoints().subspan(s * chain.degree(), chain.order());
        c_NURBSCurve next = makeCrossSection(joints[s + 1]);
        if (next.empty() || next.controlPointCount() != section.controlPointCount() ||
            !fillInRows(segment, section.controlPoints(), next.controlPoints(), net))
            return {};
        appendJointRow(next, segment.back().w, net);
        section = std::move(next);
    }
    // The net has one row for each control point of the chain, so the chain's basis fits it in v.
    return {std::move(net), across, chain.basis()};
}

} // namespace

c_NURBSSurface sweepToNURBS(const c_NURBSCurve& spine, const CrossSections& makeCrossSection)
{
    return sweepAlongChain(splitAtKnots(spine), makeCrossSection);
}

} // namespace zkx::sat
