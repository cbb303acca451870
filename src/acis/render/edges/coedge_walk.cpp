/*
 * Maps the shared samples of one edge into the parameter plane of a face, for one coedge at a
 * time, and adds samples where the mapped segments cross a seam, go round a pole or exceed the
 * grid step. sampleCoedge fills the coedge's list with markers, computes its first point and lets
 * the walk go on from there, segment by segment. Pool indices, curve parameters and the parameter
 * points of each coedge are parallel lists, so a sample put in or taken out for one face has to be
 * put in or taken out for the others at the same position. The lists of coedges sampled earlier
 * therefore go on changing while a later one is walked.
 */
#include "acis/render/edges/mesh_edge_samples.h"
#include "acis/render/loops/loop_assembly.h"
#include "acis/render/loops/surface_queries.h"
#include "acis/render/tess/edge_param_points.h"
#include "acis/render/tess/param_curve_checks.h"
#include "acis/render/tess/seam_tests.h"

namespace zkx::mesh {
namespace {

constexpr double kOnBound = 1e-9;
constexpr double kFoundOnSeam = 1e-6;
// Serves for curve parameters as well as for surface coordinates. Two neighbouring samples no
// further apart than this on the curve cannot be separated by halving.
constexpr double kSameParam = 1e-10;
// The walk looks at no segment that starts beyond this index.
constexpr std::size_t kLastSegment = 10000;

// Only x is compared, and exactly: a marker is assigned, never calculated.
bool isMarker(const OdGePoint2d& uv)
{
    return uv.x == kNotComputed;
}

bool isUnmapped(const OdGePoint2d& uv)
{
    return uv.x == kUnmapped;
}

// Both bounds are exclusive, so a difference of exactly the tolerance is already outside.
bool isWithin(double value, double bound, double tolerance)
{
    return -tolerance < value - bound && value - bound < tolerance;
}

/// The parameter point of a sample on the record's face.
OdGePoint2d paramPointOn(const CoedgeSamples& record, double t, const OdGePoint3d& point)
{
    // The parameter curve may count from another start than the edge curve; the offset found in
    // sampleCoedge takes the edge's parameter over to it.
    return boundaryParamPoint(record.parameterCurve.get(), t - record.parameterOffset,
                              record.face->tessellator->surface(), point);
}

// A position equal to the size appends; anything beyond it throws before the list is changed.
template <class Value> void insertAt(OdArray<Value>& values, std::size_t position, const Value& value)
{
    if (position > values.size())
        throwOdError(OdResult::InvalidIndex);
    values.insert(values.begin() + static_cast<std::ptrdiff_t>(position), value);
}

template <class Value> void eraseAt(OdArray<Value>& values, std::size_t position)
{
    if (position >= values.size())
        throwOdError(OdResult::InvalidIndex);
    values.erase(values.begin() + static_cast<std::ptrdiff_t>(position));
}

/// One coedge's walk over the samples of its edge.
class CoedgeWalk {
public:
    CoedgeWalk(EdgeSamples& samples, CoedgeSamples& record, const OdGeCurve3d& curve, double t0,
               OdArray<OdGePoint3d>& pool)
        : samples_(samples), record_(record), tessellator_(*record.face->tessellator), surface_(tessellator_.surface()),
          curve_(curve), t0_(t0), pool_(pool), frame_(tessellator_)
    {
        // The grid test works with nine tenths of the step: 0.5 becomes 0.449999999. A step of 0
        // must stay 0, because lookAtGrid takes it to mean no division in that direction; shrunk
        // to -1e-9 it would no longer count as zero, and each segment would seem too long.
        const auto shrunk = [](double step) { return step == 0 ? 0.0 : step * 0.9 - 1e-9; };
        stepU_ = shrunk(tessellator_.step(kU));
        stepV_ = shrunk(tessellator_.step(kV));
    }

    void run();
    bool computeCoedgeSamplePoint(std::size_t i, int* inserted);

private:
    OdArray<OdGePoint2d>& uv() { return record_.uvPoints; }
    const OdArray<OdGePoint2d>& uv() const { return record_.uvPoints; }
    // Returned by value, so that a point taken before a split can still be compared after the pool
    // has grown.
    OdGePoint3d poolPoint(std::size_t i) const { return pool_[static_cast<std::size_t>(samples_.pointIndices[i])]; }
    OdGePoint2d mapOnThisFace(double t, const OdGePoint3d& point) const { return paramPointOn(record_, t, point); }

    bool insertBesideCorner(std::size_t& i, int* inserted, bool before);
    void repairOnCollapsedSides(std::size_t i);
    bool lookAtSeam(std::size_t& i);
    void lookAtGrid(std::size_t& i);
    bool nearPole(std::size_t i, double& poleU) const;
    bool edgePassesPole(std::size_t i, const OdGePoint3d& pole) const;
    void insertPole(std::size_t& i, double poleU, const OdGePoint3d& pole);
    void insertSampleAfter(std::size_t i, double t, const OdGePoint3d& point, const OdGePoint2d& here);
    void insertForOthers(std::size_t position, const OdGePoint3d& point, double t, const OdGePoint2d* fromI,
                         const OdGePoint3d& pointI, const OdGePoint2d* fromJ, const OdGePoint3d& pointJ);
    std::optional<std::tuple<double, OdGePoint3d, OdGePoint2d>> findSeamCrossing(int k, double t, double target,
                                                                                 bool dir) const;

    EdgeSamples& samples_;
    CoedgeSamples& record_;
    const wrSurface& tessellator_;
    const OdGeSurface& surface_;
    const OdGeCurve3d& curve_;
    // Start of the edge on its curve; a seam crossing found on an elliptical arc is brought up to
    // at least this parameter.
    double t0_;
    OdArray<OdGePoint3d>& pool_;
    SurfaceFrame frame_;
    double stepU_ = 0, stepV_ = 0;
};

// Answers true when position i has to be looked at afresh: the sample was removed because the face
// does not take it, or it got a neighbour after it. `inserted`, which may be null, receives the
// number of neighbours added, by which the caller moves its own index.
bool CoedgeWalk::computeCoedgeSamplePoint(std::size_t i, int* inserted)
{
    if (inserted)
        *inserted = 0;
    const OdGePoint3d point = poolPoint(i);
    const double t = samples_.params[i];
    uv()[i] = mapOnThisFace(t, point);
    if (isUnmapped(uv()[i])) {
        // Goes out of all coedges' lists, so the next sample now stands at i.
        removeEdgeSample(samples_, i);
        return true;
    }
    if (!isAtSeamCorner(surface_, uv()[i], kOnBound))
        return false;
    // The neighbour before goes in first and moves i along with the sample, so that the call below
    // still starts from the sample itself.
    if (i > 0)
        insertBesideCorner(i, inserted, true);
    if (i + 1 < samples_.params.size() && insertBesideCorner(i, inserted, false))
        return true;
    return false;
}

// A sample at a corner of a surface closed both ways gets a neighbour a tenth of the way to the sample on that side,
// or further in tenths where the surface does not take the point.
bool CoedgeWalk::insertBesideCorner(std::size_t& i, int* inserted, bool before)
{
    const double t = samples_.params[i];
    const double neighbour = samples_.params[before ? i - 1 : i + 1];
    const double d = (before ? t - neighbour : neighbour - t) * 0.1;
    double tNew = before ? t - d : t + d;
    OdGePoint3d point = curve_.evalPoint(tNew);
    OdGePoint2d here = mapOnThisFace(tNew, point);
    // For a sample at t = 2 with the next at 3, d is 0.1 and the points tried are 2.1, 2.2 and so
    // on, until the surface takes one or the neighbour's parameter is reached.
    while (isUnmapped(here) && (before ? tNew > neighbour : tNew < neighbour) && !here.isEqualTo(uv()[i])) {
        tNew = before ? tNew - d : tNew + d;
        point = curve_.evalPoint(tNew);
        here = mapOnThisFace(tNew, point);
    }
    if (isUnmapped(here))
        return false;
    const int index = appendPoolPoint(pool_, point);
    insertEdgeSample(samples_, index, surface_, before ? i : i + 1, tNew, here, point);
    if (inserted)
        ++*inserted;
    if (before)
        ++i;
    return true;
}

// On a collapsed side the other parameter of a sample means nothing; it is taken from the neighbour. The last sample
// of an edge that ends at a pole has no neighbour after it, and takes the one before it.
void CoedgeWalk::repairOnCollapsedSides(std::size_t i)
{
    // Gives `a` the free coordinate of `b` if `a` lies on a collapsed side. With the side at u = 0
    // collapsed, (0, 5.1) beside (0.3, 1.2) becomes (0, 1.2). Without this the arbitrary 5.1 would
    // look like a long step in v.
    const auto repair = [&](OdGePoint2d& a, const OdGePoint2d& b) {
        bool repaired = false;
        if (tessellator_.isDegenerateSide(kUMinSide) && isWithin(a.x, frame_.uLo, kOnBound))
            a.y = b.y, repaired = true;
        else if (tessellator_.isDegenerateSide(kUMaxSide) && isWithin(a.x, frame_.uHi, kOnBound))
            a.y = b.y, repaired = true;
        if (tessellator_.isDegenerateSide(kVMinSide) && isWithin(a.y, frame_.vLo, kOnBound))
            a.x = b.x, repaired = true;
        else if (tessellator_.isDegenerateSide(kVMaxSide) && isWithin(a.y, frame_.vHi, kOnBound))
            a.x = b.x, repaired = true;
        return repaired;
    };
    OdGePoint2d before = uv()[i];
    // The last sample is only treated here when sample i needed no change, so `before` still
    // equals what is stored at i.
    if (!repair(uv()[i], uv()[i + 1]) && i + 2 == uv().size())
        repair(uv()[i + 1], before);
}

void CoedgeWalk::run()
{
    if (samples_.pointIndices.size() <= 1)
        return;
    // No increment here: each step moves i itself. A step that splits a segment may leave i where
    // it is, so that the first part is looked at next.
    for (std::size_t i = 0; i + 1 < samples_.pointIndices.size() && i <= kLastSegment;) {
        // Points inserted by the walk already have their parameter values; only samples still
        // marked are computed. Sample i itself must be known by now, which sampleCoedge sees to
        // for the first one.
        if (isMarker(uv()[i + 1])) {
            int inserted = 0;
            const bool again = computeCoedgeSamplePoint(i + 1, &inserted);
            // With a neighbour put before it, the computed sample is at i + 1 again after this.
            // With one after it as well, i is the sample itself and the loop starts over from
            // there.
            i += static_cast<std::size_t>(inserted);
            if (again)
                continue;
            if (tessellator_.isDegenerateSide(kAnySide) && i + 1 < uv().size())
                repairOnCollapsedSides(i);
            if (i + 1 >= uv().size())
                continue;
        }
        if (!lookAtSeam(i))
            lookAtGrid(i);
    }
}

/// Inserts for every other coedge the parameter point of a new sample: that of old sample i or j where the new one
/// is the same point, else its own.
void CoedgeWalk::insertForOthers(std::size_t position, const OdGePoint3d& point, double t, const OdGePoint2d* fromI,
                                 const OdGePoint3d& pointI, const OdGePoint2d* fromJ, const OdGePoint3d& pointJ)
{
    // Counts the other coedges in map order, the same order in which lookAtSeam collected their
    // old points. Reusing an old point keeps the side of a seam that was already chosen on that
    // face, which mapping the point anew could change.
    std::size_t other = 0;
    for (auto& [index, record] : samples_.coedges) {
        if (&record == &record_)
            continue;
        const OdGePoint2d here = point.isEqualTo(pointI)   ? fromI[other]
                                 : point.isEqualTo(pointJ) ? fromJ[other]
                                                           : paramPointOn(record, t, point);
        insertAt(record.uvPoints, position, here);
        ++other;
    }
}

// Answers whether the segment crossed a seam; it is then split, or passed by.
bool CoedgeWalk::lookAtSeam(std::size_t& i)
{
    OdGePoint2d a = uv()[i], b = uv()[i + 1];
    const double limits[] = {tessellator_.seamJump(kU), tessellator_.seamJump(kV)};
    const auto jumps = [&](int c) {
        // A limit of -1 means that this direction has no seam to test.
        return limits[c] != -1.0 && std::abs(coordinateOf(a, c) - coordinateOf(b, c)) > limits[c];
    };
    const int k = jumps(0) ? 0 : jumps(1) ? 1 : -1;
    if (k == -1)
        return false;
    const int o = 1 - k;
    // A jump in one direction says nothing if an end lies on a collapsed side of the other: at a
    // pole any longitude is as good as another. Such a segment is passed by.
    if (!jumps(o)) {
        const unsigned across[2][2] = {{kVMinSide, kVMaxSide}, {kUMinSide, kUMaxSide}};
        const double bounds[2][2] = {{frame_.vLo, frame_.vHi}, {frame_.uLo, frame_.uHi}};
        for (int s = 0; s < 2; ++s) {
            if (tessellator_.isDegenerateSide(across[k][s]) && (isWithin(coordinateOf(a, o), bounds[k][s], kOnBound) ||
                                                                isWithin(coordinateOf(b, o), bounds[k][s], kOnBound))) {
                ++i;
                return true;
            }
        }
    }
    const OdGeInterval& range = k == 0 ? surface_.uRange() : surface_.vRange();
    const double lo = range.lowerBound(), hi = range.upperBound();
    const double w = range.isBounded() ? hi - lo : -1;
    const bool up = coordinateOf(a, k) < coordinateOf(b, k);
    // Takes the larger value back by one period, so that both ends lie about the lower bound. With
    // a range of 0 to 6.28, ends at 0.1 and 6.2 become 0.1 and -0.08.
    coordinateOf(up ? b : a, k) -= w;
    // On the seam within the precision to which a crossing is found, so that a crossing found for one face is not
    // searched again, a little apart, for the next.
    bool onA = isWithin(coordinateOf(a, k), lo, kFoundOnSeam), onB = isWithin(coordinateOf(b, k), lo, kFoundOnSeam);
    // Also ends the work on a pair inserted below: its two points lie on opposite bounds, still
    // jump, and coincide on the seam once the period is taken off.
    if (onA && onB) {
        ++i;
        return true;
    }
    if (surface_.type() == OdGeEntityType::Sphere) {
        const auto atPole = [&](const OdGePoint2d& uv) {
            return isWithin(uv.x, surface_.uRange().lowerBound(), kSameParam) ||
                   isWithin(uv.x, surface_.uRange().upperBound(), kSameParam);
        };
        // A sample at a pole is on every meridian, the seam's too; one on the seam stays so.
        onA = onA || atPole(a);
        onB = onB || atPole(b);
    }

    const std::size_t j = i + 1;
    const OdGePoint3d pointI = poolPoint(i), pointJ = poolPoint(j);
    // The others' points at i and j are copied before anything is inserted, since insertion moves
    // sample j.
    std::vector<OdGePoint2d> othersI, othersJ;
    for (auto& [index, record] : samples_.coedges)
        if (&record != &record_) {
            othersI.push_back(record.uvPoints[i]);
            othersJ.push_back(record.uvPoints[j]);
        }
    // One end is on the seam already, so only a copy of it is needed, on the bound that the other
    // end is near. From 0 to 6.2 in a range of 0 to 6.28 the copy gets 6.28: the step from 0 to
    // 6.28 is then passed by, and 6.28 to 6.2 no longer jumps.
    if (onA || onB) {
        const std::size_t copied = onA ? i : j;
        const double t = samples_.params[copied];
        const OdGePoint3d point = curve_.evalPoint(t);
        OdGePoint2d here = uv()[copied];
        coordinateOf(here, k) = onA ? (up ? hi : lo) : (up ? lo : hi);
        insertAt(samples_.params, j, t);
        insertAt(samples_.pointIndices, j, appendPoolPoint(pool_, point));
        insertAt(uv(), j, here);
        insertForOthers(j, point, t, othersI.data(), pointI, othersJ.data(), pointJ);
        return true;
    }
    // Taken from the stored point and not from `a`, which may have been moved by a period.
    const bool dir = coordinateOf(uv()[i], k) > (lo + hi) * 0.5;
    const auto found = findSeamCrossing(k, samples_.params[i], samples_.params[j], dir);
    if (!found) {
        ++i;
        return true;
    }
    auto [t, point, here] = *found;
    if (isEllipticalArc(curve_)) {
        // Has to come before the turns: a parameter a hair below the start would otherwise be
        // raised by a whole turn and no longer lie between its neighbours.
        if (isWithin(t, t0_, kSameParam))
            t = t0_;
        else
            for (int turns = 0; turns < 1000 && t < t0_; ++turns)
                t += kTwoPi;
    }
    OdGePoint2d sideOfJ = here, sideOfI = here;
    coordinateOf(sideOfJ, k) = up ? hi : lo;
    coordinateOf(sideOfI, k) = up ? lo : hi;
    const int index = appendPoolPoint(pool_, point);
    // The crossing goes in twice, with the same parameter and pool point but on opposite bounds.
    // Both are inserted at j, so the one for i's side, inserted last, ends up first: i, side of i,
    // side of j, j.
    insertAt(samples_.params, j, t);
    insertAt(samples_.params, j, t);
    insertAt(samples_.pointIndices, j, index);
    insertAt(samples_.pointIndices, j, index);
    insertAt(uv(), j, sideOfJ);
    insertAt(uv(), j, sideOfI);
    insertForOthers(j, point, t, othersI.data(), pointI, othersJ.data(), pointJ);
    insertForOthers(j, point, t, othersI.data(), pointI, othersJ.data(), pointJ);
    return true;
}

// Steps from t towards target while the probe stays in the half of the range where it began, and
// halves the step when it lands in the other. From 0 to 1 with the crossing at 0.6 the probes are
// 0.5, 1, 0.75, 0.625, 0.5625. The parameters must rise from t to target. Gives nothing when the
// step or the remaining distance runs out, or after 200 probes.
std::optional<std::tuple<double, OdGePoint3d, OdGePoint2d>> CoedgeWalk::findSeamCrossing(int k, double t, double target,
                                                                                         bool dir) const
{
    const OdGeInterval& range = k == 0 ? surface_.uRange() : surface_.vRange();
    const double lo = range.lowerBound(), hi = range.upperBound();
    const double w = range.isBounded() ? hi - lo : -1;
    const double mid = (lo + hi) * 0.5;
    double step = std::abs(t - target) * 0.5;
    for (int probes = 0; probes < 200; ++probes) {
        if (step <= 1e-11 || isWithin(t, target, 1e-10))
            return std::nullopt;
        const double tNew = t + step >= target ? target : t + step;
        const OdGePoint3d point = curve_.evalPoint(tNew);
        const OdGePoint2d here = mapOnThisFace(tNew, point);
        const double value = coordinateOf(here, k);
        // Values in the upper half are taken back a period first, so closeness to either bound
        // counts as being on the seam.
        if (std::abs(value - (value >= mid ? w : 0) - lo) < kFoundOnSeam)
            return std::tuple(tNew, point, here);
        if ((dir && value >= mid) || (!dir && value < mid))
            t = tNew;
        else
            step *= 0.5;
    }
    return std::nullopt;
}

bool CoedgeWalk::nearPole(std::size_t i, double& poleU) const
{
    const double u = uv()[i].x;
    if (std::abs(-kHalfPi - u) < stepU_) {
        poleU = -kHalfPi;
        return true;
    }
    if (std::abs(kHalfPi - u) < stepU_) {
        poleU = kHalfPi;
        return true;
    }
    return false;
}

// Judges from the sampled points whether the edge goes through the pole or merely near it, by
// laying a circle through three of them. A small circle close to the pole must not get pole
// samples.
bool CoedgeWalk::edgePassesPole(std::size_t i, const OdGePoint3d& pole) const
{
    const std::size_t n = samples_.pointIndices.size();
    const auto liesOnArc = [&](const OdGeCircArc3d& arc) {
        const double t = arc.paramOf(pole);
        return arc.getInterval().contains(t, 1e-10) && arc.evalPoint(t).isEqualTo(pole);
    };
    if (i == 0) {
        // The first segment has no sample before it, so the circle comes from the first three
        // points; where they give none, the straight segment is tested.
        if (n >= 3)
            if (const auto arc = OdGeCircArc3d::throughPoints(poolPoint(0), poolPoint(1), poolPoint(2)))
                return liesOnArc(*arc);
        return OdGeLineSeg3d(poolPoint(0), poolPoint(1)).distanceTo(pole) <= 1e-10;
    }
    const OdGeTol near{1e-7, 1e-7};
    if (poolPoint(i).isEqualTo(pole, near) || poolPoint(i + 1).isEqualTo(pole, near))
        return true;
    std::optional<std::size_t> m;
    // Seam pairs and pole fans repeat one place in space, and a repeated point would not determine
    // a circle, so the search goes back to a point that differs.
    for (std::size_t before = i; before-- > 0;)
        if (!poolPoint(before).isEqualTo(poolPoint(i))) {
            m = before;
            break;
        }
    if (!m)
        throwOdError(OdResult::InvalidIndex);
    for (std::size_t k = i + 1; k < n; ++k)
        if (const auto arc = OdGeCircArc3d::throughPoints(poolPoint(*m), poolPoint(i), poolPoint(k)))
            return liesOnArc(*arc);
    return false;
}

void CoedgeWalk::insertSampleAfter(std::size_t i, double t, const OdGePoint3d& point, const OdGePoint2d& here)
{
    insertEdgeSample(samples_, appendPoolPoint(pool_, point), surface_, i + 1, t, here, point);
}

// A meridian over a pole: the pole once with the longitude of each neighbour, and a fan of pole samples between.
void CoedgeWalk::insertPole(std::size_t& i, double poleU, const OdGePoint3d& pole)
{
    const double tPole = curve_.paramOf(pole);
    if (!isWithin(uv()[i].x, poleU, kSameParam)) {
        insertSampleAfter(i, tPole, pole, {poleU, uv()[i].y});
        ++i;
    }
    // From here on i and i + 1 are both pole samples, one with the longitude of each side.
    if (!isWithin(uv()[i + 1].x, poleU, kSameParam))
        insertSampleAfter(i, tPole, pole, {poleU, uv()[i + 1].y});
    const double dv = uv()[i].y - uv()[i + 1].y;
    // From longitude 0 to 3.1 with a step of 0.5 this gives 7 samples, 0.3875 apart. The gaps stay
    // below the step, so the fan is not divided again unless the cap of 10000 was reached.
    const auto count = static_cast<std::size_t>(std::min(std::trunc(std::abs(dv) / stepV_) + 1, 1e4));
    const double delta = dv / static_cast<double>(count + 1);
    double v = uv()[i].y - delta;
    for (std::size_t k = 0; k < count; ++k, v -= delta) {
        insertSampleAfter(i, tPole, pole, {poleU, v});
        ++i;
    }
}

void CoedgeWalk::lookAtGrid(std::size_t& i)
{
    const std::size_t j = i + 1;
    const OdGePoint2d a = uv()[i], b = uv()[j];
    const double tI = samples_.params[i], tJ = samples_.params[j];
    const auto isZero = [](double step) { return std::abs(step) <= 1e-10; };
    // Strictly longer than the step; a segment within it in both directions is done, and the walk
    // moves on.
    const bool needU = !isZero(stepU_) && std::abs(a.x - b.x) > stepU_;
    const bool needV = !isZero(stepV_) && std::abs(a.y - b.y) > stepV_;
    if (!needU && !needV) {
        ++i;
        return;
    }
    const bool isSphere = surface_.type() == OdGeEntityType::Sphere;
    // Little change in latitude with a large one in longitude, close to a pole, may be a meridian
    // running over it. Halving the curve would not fill the turn in longitude, which happens at a
    // single point.
    if (isSphere && !needU) {
        double poleU = 0;
        if (nearPole(i, poleU)) {
            const OdGePoint3d pole = surface_.evalPoint({poleU, 0});
            if (edgePassesPole(i, pole)) {
                insertPole(i, poleU, pole);
                return;
            }
        }
    }
    if (!isSphere && tessellator_.isDegenerateSide(kAnySide)) {
        const auto on = [](double value, double bound) { return isWithin(value, bound, kSameParam); };
        // For a segment that touches a collapsed side and is short enough towards it, the
        // difference in the other coordinate carries no length worth dividing.
        if ((tessellator_.isDegenerateSide(kUMinSide) && !needU && (on(a.x, frame_.uLo) || on(b.x, frame_.uLo))) ||
            (tessellator_.isDegenerateSide(kUMaxSide) && !needU && (on(a.x, frame_.uHi) || on(b.x, frame_.uHi))) ||
            (tessellator_.isDegenerateSide(kVMinSide) && !needV && (on(a.y, frame_.vLo) || on(b.y, frame_.vLo))) ||
            (tessellator_.isDegenerateSide(kVMaxSide) && !needV && (on(a.y, frame_.vHi) || on(b.y, frame_.vHi)))) {
            ++i;
            return;
        }
    }
    if (surface_.type() == OdGeEntityType::NurbSurface && std::abs(tJ - tI) <= kSameParam) {
        // Only this coedge's points are extended below, so with a second coedge its list would
        // fall out of step with the parameters.
        if (samples_.coedges.size() != 1) {
            ++i;
            return;
        }
        const double cellsU = needU ? (std::abs(a.x - b.x) + stepU_ * 0.5) / stepU_ : 0;
        const double cellsV = needV ? (std::abs(a.y - b.y) + stepV_ * 0.5) / stepV_ : 0;
        // Counts both ends as well. A difference of 1 with a step of 0.3 gives trunc(3.83) + 2 = 5
        // samples, at shares 0, 0.25, 0.5, 0.75 and 1.
        const auto m = static_cast<std::size_t>(std::min(std::trunc(std::max(cellsU, cellsV)), 1e4)) + 2;
        const int pointIndex = samples_.pointIndices[i];
        // Runs downwards because each insertion is at j and pushes the earlier ones on, which
        // leaves the shares rising.
        for (std::size_t k = m; k-- > 0;) {
            const double share = static_cast<double>(k) / static_cast<double>(m - 1);
            insertAt(uv(), j, a + (b - a) * share);
            insertAt(samples_.params, j, tI);
            insertAt(samples_.pointIndices, j, pointIndex);
        }
        // Lands on the old sample j, past the m new ones.
        i += m + 1;
        return;
    }
    if (std::abs(tJ - tI) <= kSameParam) {
        ++i; // can't be split: the segment stays as it is
        return;
    }
    const double tm = (tI + tJ) * 0.5;
    const OdGePoint3d point = curve_.evalPoint(tm);
    // The halving point must be taken by all faces of the edge. If one refuses it, the lists
    // already extended are put back, and the segment stays whole; the shared lists grow only after
    // the last face has agreed.
    std::vector<OdArray<OdGePoint2d>*> done;
    for (auto& [index, record] : samples_.coedges) {
        const OdGePoint2d here = paramPointOn(record, tm, point);
        if (isUnmapped(here)) {
            for (OdArray<OdGePoint2d>* points : done)
                eraseAt(*points, j);
            ++i;
            return;
        }
        insertAt(record.uvPoints, j, here);
        done.push_back(&record.uvPoints);
    }
    insertAt(samples_.params, j, tm);
    // i stays, so the first half is tested next; halving goes on until the grid is met or the
    // parameters can no longer be told apart.
    insertAt(samples_.pointIndices, j, appendPoolPoint(pool_, point));
}

} // namespace

// `uv` is used as given for coedges on this very surface, compared by address; the others map the
// point themselves. The point must already be in the pool under `poolIndex`.
void insertEdgeSample(EdgeSamples& samples, int poolIndex, const OdGeSurface& surface, std::size_t position, double t,
                      const OdGePoint2d& uv, const OdGePoint3d& point)
{
    insertAt(samples.pointIndices, position, poolIndex);
    insertAt(samples.params, position, t);
    for (auto& [index, record] : samples.coedges)
        insertAt(record.uvPoints, position,
                 &record.face->tessellator->surface() == &surface ? uv : paramPointOn(record, t, point));
}

// The point itself remains in the pool, so the indices of other samples keep their meaning.
void removeEdgeSample(EdgeSamples& samples, std::size_t position)
{
    eraseAt(samples.pointIndices, position);
    eraseAt(samples.params, position);
    for (auto& [index, record] : samples.coedges)
        eraseAt(record.uvPoints, position);
}

void sampleCoedge(EdgeSamples& samples, const OdBrCoEdge& coedge, const OdBrEdge& edge, const OdGeCurve3d& curve,
                  double t0, const FaceTessellatorEntry& entry, OdArray<OdGePoint3d>& pool)
{
    const OdGeSurface& surface = entry.tessellator->surface();
    auto [place, isNew] = samples.coedges.try_emplace(coedge.recordIndex());
    CoedgeSamples& record = place->second;
    // Face and parameter curve are set up once; a later call for the same coedge only computes its
    // points anew.
    if (isNew) {
        record.face = &entry;
        if (entry.parameterCurvesUsable && !samples.params.empty()) {
            record.parameterCurve = usableParamCurve(coedge, edge, surface, nullptr);
            if (record.parameterCurve)
                record.parameterOffset = paramCurveOffset(*record.parameterCurve, samples.curvePeriod,
                                                          samples.params.front(), samples.params.back());
        }
    }
    // As long as the shared lists before the walk starts, since insertions and removals address
    // all of them by one position.
    record.uvPoints.assign(samples.pointIndices.size(), {kNotComputed, kNotComputed});
    CoedgeWalk walk(samples, record, curve, t0, pool);
    // A first sample that the face does not take is removed and the next moves up, so this repeats
    // until one is taken or none is left.
    while (!record.uvPoints.empty() && isMarker(record.uvPoints.front()))
        walk.computeCoedgeSamplePoint(0, nullptr);
    walk.run();
}

} // namespace zkx::mesh
