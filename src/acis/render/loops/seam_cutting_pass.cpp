#include "acis/render/loops/surface_queries.h"
#include "acis/render/loops/trim_domain_sides.h"

namespace zkx::mesh {
namespace {

constexpr double kFoundOnSeam = 1e-6;
constexpr double kOnPole = 1e-10;

} // namespace

TrimDomain::TrimDomain(const wrSurface& surface, OdArray<OdGePoint3d>& pointPool, LoopEdgePool* edgePool,
                       LoopVertexPool& vertexPool)
    : edgePool_(edgePool), vertexPool_(&vertexPool), surface_(&surface), pointPool_(&pointPool)
{
    initSides();
}

void TrimDomain::initSides()
{
    const OdGeSurface& surface = surface_->surface();
    if (surface.vRange().isBounded()) {
        sides_[DomainSide::Top].setBound(surface.vRange().upperBound());
        sides_[DomainSide::Bottom].setBound(surface.vRange().lowerBound());
    }
    if (surface.uRange().isBounded()) {
        sides_[DomainSide::Right].setBound(surface.uRange().upperBound());
        sides_[DomainSide::Left].setBound(surface.uRange().lowerBound());
    }
    seamJumpV_ = surface_->seamJump(kV);
    seamJumpU_ = surface_->seamJump(kU);
}

void TrimDomain::cutLoopsAtSeams(TrimLoopSet& set)
{
    crossingMap_.resize(set.loops.size());
    for (std::size_t i = 0; i < set.loops.size(); ++i)
        crossingMap_[i].assign(set.loops[i].vertices.size(), -1);
    for (std::size_t i = 0; i < set.loops.size(); ++i)
        cutLoopAtSeams(static_cast<int>(i), set.loops[i]);
}

void TrimDomain::cutLoopAtSeams(int loopIndex, stLoop& loop)
{
    OdArray<LoopVertexHandle>& v = loop.vertices;
    if (v.size() < 2)
        return;
    OdArray<int>& map = crossingMap_[static_cast<std::size_t>(loopIndex)];
    const OdGeSurface& surface = surface_->surface();
    const bool closedU = surface.isClosedInU(), closedV = surface.isClosedInV();
    loop.crossesSeam = false;

    const auto insertVertex = [&](std::size_t at, const OdGePoint2d& uv, int pointIndex) {
        v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), vertexPool_->newVertex(uv, pointIndex));
        map.insert(map.begin() + static_cast<std::ptrdiff_t>(at), -1);
    };
    // A step along a collapsed side runs along its pole, however long it is in parameters; but a loop that lies
    // wholly on the pole winds round it, and its steps cross the seam.
    const OdGeInterval &uRange = surface.uRange(), &vRange = surface.vRange();
    const bool collapsedAtMin[] = {surface_->isDegenerateSide(kUMinSide), surface_->isDegenerateSide(kVMinSide)};
    const bool collapsedAtMax[] = {surface_->isDegenerateSide(kUMaxSide), surface_->isDegenerateSide(kVMaxSide)};
    const auto onPole = [&](const OdGePoint2d& uv, int fixed) {
        const double value = fixed == 0 ? uv.x : uv.y;
        const OdGeInterval& range = fixed == 0 ? uRange : vRange;
        return (collapsedAtMin[fixed] && std::abs(value - range.lowerBound()) < kOnPole) ||
               (collapsedAtMax[fixed] && std::abs(value - range.upperBound()) < kOnPole);
    };
    const auto liesOnPole = [&](int fixed) {
        return std::all_of(v.begin(), v.end(), [&](LoopVertexHandle w) { return onPole(w->uv, fixed); });
    };
    const bool wholeOnUPole = liesOnPole(0), wholeOnVPole = liesOnPole(1);
    for (std::size_t i = 0; i + 1 < v.size();) {
        const OdGePoint2d p = v[i]->uv, q = v[i + 1]->uv;
        // Where the way along the pole goes on in short steps on both sides, its one long step is where it passes
        // over the seam.
        const auto inWayRound = [&](int fixed) {
            if (i == 0 || i + 2 >= v.size())
                return false;
            const OdGePoint2d o = v[i - 1]->uv, r = v[i + 2]->uv;
            const double jump = fixed == 1 ? seamJumpU_ : seamJumpV_;
            const int free = 1 - fixed;
            const auto at = [&](const OdGePoint2d& uv) { return free == 0 ? uv.x : uv.y; };
            return onPole(o, fixed) && onPole(r, fixed) && std::abs(at(o) - at(p)) < jump &&
                   std::abs(at(q) - at(r)) < jump;
        };
        const bool alongVPole = !wholeOnVPole && onPole(p, 1) && onPole(q, 1) && !inWayRound(1);
        const bool alongUPole = !wholeOnUPole && onPole(p, 0) && onPole(q, 0) && !inWayRound(0);
        const bool jumpU = closedU && std::abs(p.x - q.x) > seamJumpU_ && !alongVPole;
        const bool jumpV = closedV && std::abs(p.y - q.y) > seamJumpV_ && !alongUPole;
        if (!jumpU && !jumpV) {
            ++i;
            continue;
        }
        loop.crossesSeam = true;
        if (jumpU && jumpV) {
            ++i;
            continue;
        }
        // The side the loop leaves by, the one it enters by, and the coordinate fixed on both.
        DomainSide exit, entry;
        int dir;
        if (jumpU) {
            const bool leavesLeft = !(p.x > q.x);
            exit = leavesLeft ? DomainSide::Left : DomainSide::Right;
            entry = leavesLeft ? DomainSide::Right : DomainSide::Left;
            dir = leavesLeft ? 1 : -1;
        } else {
            const bool leavesTop = p.y > q.y;
            exit = leavesTop ? DomainSide::Top : DomainSide::Bottom;
            entry = leavesTop ? DomainSide::Bottom : DomainSide::Top;
            dir = leavesTop ? 1 : -1;
        }
        const auto fixed = [&](const OdGePoint2d& uv) { return jumpU ? uv.x : uv.y; };
        const auto along = [&](const OdGePoint2d& uv) { return jumpU ? uv.y : uv.x; };
        const auto onSide = [&](double bound, const OdGePoint2d& uv) {
            return jumpU ? OdGePoint2d{bound, uv.y} : OdGePoint2d{uv.x, bound};
        };
        DomainSideList& exitSide = sides_[exit];
        DomainSideList& entrySide = sides_[entry];

        // Where one end of the jump lies on the seam, the point made on the other side is its twin: the same point
        // in space, so that the two sides of the seam meet without a crack.
        // A point as near the seam as a crossing of an edge is found lies on it.
        const bool pOnSide = std::abs(exitSide.bound() - fixed(p)) < kFoundOnSeam;
        const bool qOnSide = std::abs(entrySide.bound() - fixed(q)) < kFoundOnSeam;
        const LoopVertexHandle pVertex = v[i], qVertex = v[i + 1];
        if (pOnSide)
            (jumpU ? pVertex->uv.x : pVertex->uv.y) = exitSide.bound();
        if (qOnSide)
            (jumpU ? qVertex->uv.x : qVertex->uv.y) = entrySide.bound();
        std::size_t k = i;
        if (pOnSide) {
            if (map[i] == -1)
                map[i] = exitSide.addCrossing(along(p), dir, loopIndex, -static_cast<int>(i));
            else
                exitSide.eraseCrossing(map[i]);
        } else {
            const OdGePoint2d& from = qOnSide ? q : p;
            insertVertex(i + 1, onSide(exitSide.bound(), from), qOnSide ? qVertex->pointIndex : -1);
            map[i + 1] = exitSide.addCrossing(along(from), dir, loopIndex, -static_cast<int>(i + 1));
            k = i + 1;
        }
        if (qOnSide) {
            if (map[k + 1] == -1)
                map[k + 1] = entrySide.addCrossing(along(q), dir, loopIndex, static_cast<int>(k + 1));
        } else {
            const OdGePoint2d& from = pOnSide ? p : q;
            insertVertex(k + 1, onSide(entrySide.bound(), from), pOnSide ? pVertex->pointIndex : -1);
            map[k + 1] = entrySide.addCrossing(along(from), dir, loopIndex, static_cast<int>(k + 1));
            ++k;
        }
        i = k + 1;
    }
}

} // namespace zkx::mesh
