/*
 * Plays the clipping entity through a drawing walker that records points instead of drawing them.
 * Straight primitives hand over their vertices and curves their samples, and all of them pass
 * through one method that projects them to the device and appends them to the ring. Separate
 * primitives are therefore joined in the order in which they are drawn, with no mark where one
 * ends.
 */
#include "kit/plot/viewport_outline.h"

#include "kit/shapes/drawing/drawing_walker.h"

#include <cmath>

namespace zkx::plot {
namespace {

// An arc gives 65 points, both ends included. On a full circle they are 5.625 degrees apart and
// the last falls on the first.
constexpr int kArcPieces = 64;
constexpr std::size_t kMaxPoints = 100'000;
constexpr std::size_t kMemberLimit = 1000;

class OutlineCollector final : public DrawingWalker {
public:
    OutlineCollector(OdDbDatabase& database, const OdGeMatrix3d& toDevice)
        : DrawingWalker(database, OdGiRegenType::StandardDisplay, kMemberLimit), toDevice_(toDevice)
    {
    }

    DeviceContour ring;

private:
    bool isFrozen(const OdDbLayerTableRecord&) const override { return false; }

    void add(const OdGePoint3d& point)
    {
        const OdGePoint3d p = toDevice_ * (modelToWorld() * point);
        // A point that is not finite, or beyond the limit, is dropped on its own; the ring then
        // runs straight between its neighbours.
        if (ring.size() < kMaxPoints && std::isfinite(p.x) && std::isfinite(p.y))
            ring.push_back({p.x, p.y});
    }

    void polyline(std::span<const OdGePoint3d> points, const OdGeVector3d*) override
    {
        for (const OdGePoint3d& point : points)
            add(point);
    }
    void polygon(std::span<const OdGePoint3d> points) override { polyline(points, nullptr); }
    void circle(const OdGePoint3d& center, double radius, const OdGeVector3d& normal) override
    {
        circularArc(center, radius, normal, normal.perpVector(), kTwoPi, OdGiArcType::Simple);
    }
    void circularArc(const OdGePoint3d& center, double radius, const OdGeVector3d& normal,
                     const OdGeVector3d& startVector, double sweep, OdGiArcType) override
    {
        // A normal or start vector without length is replaced, so a radial of the given radius
        // still comes out.
        const OdGeVector3d axis = normal.normalOr(kZAxis);
        const OdGeVector3d radial = startVector.normalOr(axis.perpVector()) * radius;
        for (int step = 0; step <= kArcPieces; ++step)
            add(center + radial.rotatedBy(sweep * step / kArcPieces, axis));
    }
    void ellipArc(const OdGeEllipArc3d& arc) override { polyline(arc.getSamplePoints(0.0), nullptr); }
    void nurbs(const OdGeNurbCurve3d& curve) override { polyline(curve.getSamplePoints(0.0), nullptr); }
    void shell(std::span<const OdGePoint3d>, std::span<const std::int32_t>, const OdGiEdgeData&,
               const OdGiFaceData&) override
    {
    }

    OdGeMatrix3d toDevice_;
};

} // namespace

DeviceContour viewportOutline(const OdDbEntity& clip, const OdGeMatrix3d& sheetToDevice)
{
    OdDbDatabase* database = clip.database();
    if (!database)
        return {};
    OutlineCollector collector(*database, sheetToDevice);
    collector.drawEntity(clip);
    // Fewer than three points enclose no area to clip to.
    if (collector.ring.size() < 3)
        return {};
    return std::move(collector.ring);
}

} // namespace zkx::plot
