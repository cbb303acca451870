#include "acis/render/loops/loop_repairs.h"
#include "acis/render/loops/surface_queries.h"
#include "acis/render/tess/seam_tests.h"

namespace zkx::mesh {
namespace {

/// A point further out than this is not brought back.
constexpr int kMostPeriods = 1000;

bool isNear(double value, double bound, double tolerance)
{
    return -tolerance < value - bound && value - bound < tolerance;
}

class SeamSettling {
public:
    SeamSettling(const wrSurface& tessellator, double tolerance)
        : tessellator_(&tessellator), surface_(tessellator.surface()), f_(tessellator), tolerance_(tolerance),
          faceOnLeft_(tessellator.isMeshReversed())
    {
    }

    void settle(stLoop& loop)
    {
        OdArray<LoopVertexHandle>& v = loop.vertices;
        const std::size_t n = v.size();
        const bool closed = pointEqualsVertex(v.front()->uv, tolerance_, v.back());
        std::size_t start = 0;
        while (start < n && (onU(v[start]) || onV(v[start])))
            ++start;
        if (start == n)
            start = 0;
        if (loop.orientation & kWindsRound) {
            makeContinuous(v, start);
            return;
        }
        walkSeamSides(v, start);
        settleCorners(v);
        // The two ends of a closed loop are one point. The last one gives its side to the first, unless only the
        // first got its side from the way the loop runs along the seam, and the last merely from its neighbour.
        if (closed && !placedBySide_.back() && placedBySide_.front())
            v.back()->uv = v.front()->uv;
        else if (closed)
            v.front()->uv = v.back()->uv;
    }

private:
    bool onU(LoopVertexHandle w) const { return isOnUSeam(surface_, w->uv, tolerance_); }
    bool onV(LoopVertexHandle w) const { return isOnVSeam(surface_, w->uv, tolerance_); }

    static std::size_t after(std::size_t i, std::size_t n) { return i + 1 == n ? 0 : i + 1; }

    /// Whether both points lie on one collapsed side on which coordinate `fixed` (0 u, 1 v) is constant.
    bool alongCollapsedSide(const OdGePoint2d& a, const OdGePoint2d& b, int fixed) const
    {
        const double av = fixed == 0 ? a.x : a.y, bv = fixed == 0 ? b.x : b.y;
        const double lo = fixed == 0 ? f_.uLo : f_.vLo, hi = fixed == 0 ? f_.uHi : f_.vHi;
        const unsigned loSide = fixed == 0 ? kUMinSide : kVMinSide, hiSide = fixed == 0 ? kUMaxSide : kVMaxSide;
        return (tessellator_->isDegenerateSide(loSide) && isNear(av, lo, tolerance_) && isNear(bv, lo, tolerance_)) ||
               (tessellator_->isDegenerateSide(hiSide) && isNear(av, hi, tolerance_) && isNear(bv, hi, tolerance_));
    }

    /// Moves `value` by whole periods towards `towards` while they lie a jump apart.
    static void pullTowards(double& value, double towards, double jump, double period)
    {
        if (!(period > 0))
            return;
        for (int i = 0; i < kMostPeriods && std::abs(towards - value) >= jump; ++i)
            value += value > towards ? -period : period;
    }

    static void wrapInto(double& value, double lo, double hi, double period)
    {
        if (!(period > 0))
            return;
        for (int i = 0; i < kMostPeriods && value > hi; ++i)
            value -= period;
        for (int i = 0; i < kMostPeriods && value < lo; ++i)
            value += period;
    }

    void makeContinuous(OdArray<LoopVertexHandle>& v, std::size_t start) const
    {
        const std::size_t n = v.size();
        for (std::size_t p = start, q = after(start, n); q != start; p = q, q = after(q, n)) {
            OdGePoint2d& a = v[p]->uv;
            OdGePoint2d& b = v[q]->uv;
            // Along a collapsed side a step of any length is no jump: it runs along the pole.
            if (f_.closedU && !alongCollapsedSide(a, b, 1))
                pullTowards(b.x, a.x, f_.jumpU, f_.periodU);
            if (f_.closedV && !alongCollapsedSide(a, b, 0))
                pullTowards(b.y, a.y, f_.jumpV, f_.periodV);
            if (isNear(b.x, f_.uHi, tolerance_))
                b.x = f_.uHi;
            if (isNear(b.x, f_.uLo, tolerance_))
                b.x = f_.uLo;
            if (isNear(b.y, f_.vHi, tolerance_))
                b.y = f_.vHi;
            if (isNear(b.y, f_.vLo, tolerance_))
                b.y = f_.vLo;
            if (f_.closedU)
                wrapInto(b.x, f_.uLo, f_.uHi, f_.periodU);
            if (f_.closedV)
                wrapInto(b.y, f_.vLo, f_.vHi, f_.periodV);
        }
    }

    void walkSeamSides(OdArray<LoopVertexHandle>& v, std::size_t start)
    {
        const std::size_t n = v.size();
        placedBySide_.assign(n, false);
        std::size_t p = start, q = after(start, n);
        while (q != start) {
            if (pointEqualsVertex(v[p]->uv, tolerance_, v[q])) {
                q = after(q, n);
                continue;
            }
            OdGePoint2d& a = v[p]->uv;
            OdGePoint2d& b = v[q]->uv;
            const bool pU = onU(v[p]), qU = onU(v[q]), pV = onV(v[p]), qV = onV(v[q]);
            if (!pU && qU && std::abs(a.x - b.x) >= f_.jumpU) {
                b.x = isNear(b.x, f_.uLo, tolerance_) ? f_.uHi : f_.uLo;
                placedBySide_[q] = true;
            }
            if (!pV && qV && std::abs(a.y - b.y) >= f_.jumpV) {
                b.y = isNear(b.y, f_.vLo, tolerance_) ? f_.vHi : f_.vLo;
                placedBySide_[q] = true;
            }
            if (pU && qU && !pV && !qV && std::abs(a.y - b.y) < f_.jumpV) {
                if (std::abs(a.y - b.y) < tolerance_) {
                    b.x = a.x;
                } else {
                    a.x = b.x = (a.y > b.y) == faceOnLeft_ ? f_.uLo : f_.uHi;
                    placedBySide_[p] = placedBySide_[q] = true;
                }
            }
            if (pV && qV && !pU && !qU && std::abs(a.x - b.x) < f_.jumpU) {
                if (std::abs(a.x - b.x) < tolerance_) {
                    b.y = a.y;
                } else {
                    a.y = b.y = (a.x > b.x) == faceOnLeft_ ? f_.vHi : f_.vLo;
                    placedBySide_[p] = placedBySide_[q] = true;
                }
            }
            p = q;
            q = after(q, n);
        }
    }

    void settleCorners(OdArray<LoopVertexHandle>& v) const
    {
        const std::size_t n = v.size();
        const auto isCorner = [&](std::size_t i) { return onU(v[i]) && onV(v[i]); };
        // Corner points take the side of the loop's way on to the next point off the corner; those that end the
        // loop, with nothing after them off the corner, the side they are reached from, like the last point itself.
        std::size_t endRun = n;
        while (endRun > 0 && isCorner(endRun - 1))
            --endRun;
        for (std::size_t k = 0; k < n; ++k) {
            if (!isCorner(k))
                continue;
            const bool fromBefore = k >= endRun;
            std::optional<std::size_t> reference;
            for (std::size_t step = 1; step < n && !reference; ++step) {
                const std::size_t i = !fromBefore ? (k + step) % n : (k + n - step) % n;
                if (!isCorner(i))
                    reference = i;
            }
            if (!reference)
                continue;
            OdGePoint2d& c = v[k]->uv;
            const OdGePoint2d r = v[*reference]->uv;
            if (std::abs(c.x - r.x) > f_.jumpU)
                c.x += c.x > r.x ? -f_.periodU : f_.periodU;
            if (std::abs(c.y - r.y) > f_.jumpV)
                c.y += c.y > r.y ? -f_.periodV : f_.periodV;
        }
    }

    const wrSurface* tessellator_;
    const OdGeSurface& surface_;
    SurfaceFrame f_;
    double tolerance_;
    /// A stretch along a seam lies on the side of the rectangle that keeps the face inside it: which that is follows
    /// from the way along the seam and the side of the loop on which the face lies, whatever the loop's sense.
    bool faceOnLeft_;
    std::vector<bool> placedBySide_; ///< By vertex of the loop being settled.
};

} // namespace

void settleSeamPoints(TrimLoopSet& set, double tolerance)
{
    const OdGeSurface& surface = set.tessellator().surface();
    if (!surface.isClosedInU() && !surface.isClosedInV())
        return;
    SeamSettling settling(set.tessellator(), tolerance);
    for (stLoop& loop : set.loops)
        if (!loop.vertices.empty())
            settling.settle(loop);
}

} // namespace zkx::mesh
