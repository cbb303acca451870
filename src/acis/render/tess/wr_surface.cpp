/*
 * Supplies what tessellators of different surface kinds share: grid steps, the mapping of boundary
 * points to (u, v), and the line grids of meshes and iso-lines. Derived classes supply the raw
 * steps and may say which sides collapse; configure turns these into the steps and poles that the
 * later queries read. surfaceParamOf writes the exact bound for points near a seam or a pole, and
 * the exact comparisons in poleAt and isOnSeam depend on that.
 */
#include "acis/render/tess/wr_surface.h"

#include "acis/render/tess/isoline_curves.h"
#include "kit/ge/hatch_strokes.h"

#include <limits>

namespace zkx {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
/// As a share of the surface's size.
constexpr double kPointToleranceShare = 1e-6;
/// As a share of the period: neighbouring boundary points further apart than this cross the seam.
constexpr double kSeamJumpShare = 0.75;
/// The step of an isoline grid in a closed direction, as a share of what the seam jump leaves of the period.
constexpr double kIsolineStepShare = 0.9;
/// The cells round a closed direction whose step is none, or leaves fewer than `kFewestTurnCells`.
constexpr double kFewestClosedCells = 4;
constexpr double kFewestTurnCells = 3;
/// The cells along an open direction that has a step.
constexpr double kFewestOpenCells = 2;
/// A parameter that has strayed less than this beyond an open end is taken as that end.
constexpr double kStray = 0.01;

// The magnitude counts, so a negative tolerance is set too.
bool isSet(double tolerance)
{
    return std::abs(tolerance) > kZeroStep;
}

} // namespace

// The members after surface_ read it once the argument has been moved from, so surface_ must stay
// declared first. A size of 50 gives a point tolerance of 0.00005.
wrSurface::wrSurface(std::shared_ptr<const OdGeSurface> surface, double size)
    : surface_(std::move(surface)), envelope_{surface_->uRange(), surface_->vRange()},
      closed_{surface_->isClosedInU(), surface_->isClosedInV()}, pointTolerance_(kPointToleranceShare * std::abs(size))
{
}

// computeSteps and collapses are virtual and would not reach the derived class from the base
// constructor, so this work needs a call of its own. The poles are appended, so a second call
// would list them twice.
void wrSurface::configure(const TessellationTask& task, bool faceAgrees)
{
    task_ = task;
    faceAgrees_ = faceAgrees;
    isolineCount_ = task.isolineCount.value_or(0);
    // A closed direction gets (1 - 0.75) * 0.9 = 0.225 of its period. Neighbours one step apart
    // across the seam then differ by 0.775 of the period, above the jump of 0.75, while an
    // ordinary step stays far below it.
    if (task.isolineCount) {
        // An open direction has no seam to keep recognisable; what walks along it takes its two ends alone.
        for (Direction direction : kDirections)
            steps_[direction] = isClosed(direction)
                                    ? (envelope_[direction].length() - seamJump(direction)) * kIsolineStepShare
                                    : kInfinity;
    } else {
        // task_ must already be stored, since settings() reads it. Infinite, negative and NaN
        // steps become exactly 0 next, which the comparison with Steps{} relies on.
        steps_ = computeSteps();
        for (double& step : steps_)
            step = std::isfinite(step) && step > 0 ? step : 0;
        // A closed surface for which the settings ask no step is cut into quarters both ways.
        if (steps_ == Steps{} && (isClosed(kU) || isClosed(kV)))
            for (Direction direction : kDirections)
                steps_[direction] = envelope_[direction].length() / kFewestClosedCells;
        limitGrid(kMostGridCells);
    }

    // A side that bounds a closed direction is a seam and never a pole. On a collapsed side all
    // positions give the same point, so the middle one stands for the rest.
    for (Side side : kSides) {
        const Direction fixed = fixedDirection(side);
        const double middle = envelope_[otherDirection(fixed)].at(0.5);
        if (!isClosed(fixed) && collapses(side))
            poles_.push_back({side, surface_->evalPoint(paramPoint(fixed, sideBound(envelope_, side), middle))});
    }
}

bool wrSurface::isDegenerateSide(std::uint32_t sideMask) const
{
    return std::any_of(poles_.begin(), poles_.end(), [&](const Pole& pole) { return sideMask & sideBit(pole.side); });
}

// The quotient is not rounded: an extent of 10 with a step of 4 counts as 2.5.
double wrSurface::gridLineCount(Direction direction) const
{
    const double extent = envelope_[direction].length();
    return step(direction) > 0 && std::isfinite(extent) ? std::max(1.0, extent / step(direction)) : 1;
}

double wrSurface::gridCells() const
{
    return gridLineCount(kU) * gridLineCount(kV);
}

void wrSurface::limitGrid(double mostCells)
{
    const auto subdivides = [&](Direction direction) { return gridLineCount(direction) > 1; };
    const double cells = gridCells();
    if (cells > mostCells) {
        // Both directions are coarsened alike, so that the cells keep their shape.
        const double ratio = cells / std::max(1.0, mostCells);
        // With 400 by 100 lines and a limit of 10000 cells the ratio is 4, so both steps double
        // and leave 200 by 50. If just one direction is divided, it takes the whole ratio.
        const double factor = subdivides(kU) && subdivides(kV) ? std::sqrt(ratio) : ratio;
        for (double& step : steps_)
            step *= factor;
    }
    // This limit acts on one direction alone: 8192 lines double that step and leave the other as
    // it is.
    for (Direction direction : kDirections)
        if (const double lines = gridLineCount(direction); lines > kMostGridLines)
            steps_[direction] *= lines / kMostGridLines;
    // Comes last because the scaling above may have stretched a step past what the envelope can
    // hold.
    keepStepsWithinTheEnvelope();
}

// Round a closed extent of 360, a step of 150 exceeds 120 and becomes 90, while 120 itself stays.
// Along an open extent of 10, a step of 8 becomes 5 and a step of 0 stays 0.
void wrSurface::keepStepsWithinTheEnvelope()
{
    for (Direction direction : kDirections) {
        double& step = steps_[direction];
        const double extent = envelope_[direction].length();
        if (!envelope_[direction].isBounded() || !std::isfinite(extent))
            continue;
        // Round a closed direction, cells of a whole or half turn would join the face to itself, and nothing would
        // be drawn; along an open one a step beyond the face would make every loop point a repeat of its neighbour,
        // and one cell from pole to pole would close nothing.
        if (isClosed(direction) && (step == 0 || step > extent / kFewestTurnCells))
            step = extent / kFewestClosedCells;
        else
            step = std::min(step, extent / kFewestOpenCells);
    }
}

// A step of 0 means no step and must stay 0; shortened, it would become a small negative number.
double wrSurface::shrunk(double step, bool shrink)
{
    constexpr double kShare = 0.9, kMargin = 1e-9;
    return shrink && step != 0 ? step * kShare - kMargin : step;
}

std::optional<Side> wrSurface::poleAt(const OdGePoint2d& uv) const
{
    for (const Pole& pole : poles_)
        if (coordinate(uv, fixedDirection(pole.side)) == sideBound(envelope_, pole.side))
            return pole.side;
    return std::nullopt;
}

bool wrSurface::isOnSeam(const OdGePoint2d& uv, Direction direction) const
{
    const double value = coordinate(uv, direction);
    return isClosed(direction) &&
           (value == envelope_[direction].lowerBound() || value == envelope_[direction].upperBound());
}

// The infinite jump of an open direction is one that no finite difference exceeds.
double wrSurface::seamJump(Direction direction) const
{
    return isClosed(direction) ? kSeamJumpShare * envelope_[direction].length() : kInfinity;
}

// With a period of 360, going from 350 to 10 is -340 directly and 20 the short way. A difference
// of exactly half a period is kept as it is.
double wrSurface::paramDistance(const OdGePoint2d& from, const OdGePoint2d& to, Direction direction) const
{
    const double direct = coordinate(to, direction) - coordinate(from, direction);
    const double period = envelope_[direction].length();
    return isClosed(direction) && std::abs(direct) > period / 2 ? direct - std::copysign(period, direct) : direct;
}

OdGePoint2d wrSurface::project(const OdGePoint3d& point, const std::optional<OdGePoint2d>&) const
{
    return surface_->paramOf(point);
}

std::optional<OdGePoint2d> wrSurface::surfaceParamOf(const OdGePoint3d& point,
                                                     const std::optional<OdGePoint2d>& seed) const
{
    OdGePoint2d uv = project(point, seed);
    if (!uv.isFinite())
        return std::nullopt;
    // Points near either end of a closed direction get the lower bound, so a point on the seam has
    // one parameter whichever end the projection gave.
    for (Direction direction : kDirections) {
        const OdGeInterval& range = envelope_[direction];
        double& value = coordinate(uv, direction);
        if (isClosed(direction) &&
            std::min(value - range.lowerBound(), range.upperBound() - value) < seamTolerance() * range.length())
            value = range.lowerBound();
    }
    // A parameter beyond the envelope clamps to the end it overshot, so it matches only a pole on
    // that side. Otherwise the distance in space decides. The parameter along the collapsed side
    // is left as projected.
    for (const Pole& pole : poles_) {
        const Direction fixed = fixedDirection(pole.side);
        const bool isBeyond = !envelope_[fixed].contains(coordinate(uv, fixed), 0) &&
                              envelope_[fixed].clamp(coordinate(uv, fixed)) == sideBound(envelope_, pole.side);
        if (isBeyond || point.distanceTo(pole.point) <= pointTolerance_)
            coordinate(uv, fixed) = sideBound(envelope_, pole.side);
    }
    return uv;
}

OdGePoint3d wrSurface::evaluateSurfacePoint(OdGePoint2d uv) const
{
    return zkx::evaluateSurfacePoint(*surface_, uv);
}

OdGePoint3d evaluateSurfacePoint(const OdGeSurface& surface, OdGePoint2d uv)
{
    const std::array<bool, 2> closed{surface.isClosedInU(), surface.isClosedInV()};
    const ParamBox envelope{surface.uRange(), surface.vRange()};
    // On an open range from 0 to 1, 1.004 is evaluated at 1 but 1.02 stays 1.02. The limit is in
    // parameter units, not a share of the range.
    for (Direction direction : kDirections) {
        double& value = coordinate(uv, direction);
        if (const double inside = envelope[direction].clamp(value);
            !closed[direction] && std::abs(inside - value) < kStray)
            value = inside;
    }
    return surface.evalPoint(uv);
}

double wrSurface::stepRound(double radius) const
{
    const double chord = settings().chordTolerance, angle = settings().angleTolerance;
    // An angle of 2 asin(c / 2r) spans a chord of length c. A chord longer than the diameter sets
    // no limit, which also keeps asin within its domain. With radius 10 and chord 1 the angle is
    // about 5.73 degrees, or 4.05 after the division, so it wins over an angle tolerance of 15.
    const double sine = std::abs(chord / 2 / radius);
    const double byChord = isSet(chord) && sine <= 1 ? 2 * std::asin(sine) / std::numbers::sqrt2 : kInfinity;
    return std::min(byChord, isSet(angle) ? OdGeInterval(0, kTwoPi).clamp(toRadians(angle)) : kInfinity);
}

// Without a chord tolerance the result is 0, not infinity as in stepRound; configure treats both
// as no step.
double wrSurface::stepAlong(double unit) const
{
    const double chord = settings().chordTolerance;
    return isSet(chord) ? std::abs(chord / unit) / std::numbers::sqrt2 : 0;
}

GridLines wrSurface::getMeshGrid(Direction direction, const OdGeInterval& range) const
{
    constexpr double kOutside = 1e-9, kOversize = 1e-8;
    const double longest = step(direction) > kZeroStep ? step(direction) : range.length();
    const double covered = range.length() + 2 * kOutside;
    // A range of 10 with step 4 truncates to 2 cells of 5, which are too long, so it gets 3. With
    // step 5 the 2 cells exceed the step by only 1e-9, below kOversize, and no third is added.
    double cells = std::trunc(range.length() / longest);
    if (cells > 0 && covered / cells - longest >= kOversize)
        ++cells;
    return {range.lowerBound() - kOutside, cells > 0 ? covered / cells : std::max(longest, covered)};
}

bool wrSurface::getMeshGrid(const ParamBox* range, ParamGrid& grid) const
{
    if (!range)
        return true;
    grid = {getMeshGrid(kU, (*range)[kU]), getMeshGrid(kV, (*range)[kV])};
    return false;
}

std::vector<double> wrSurface::meshLines(Direction direction, const OdGeInterval& range) const
{
    const GridLines grid = getMeshGrid(direction, range);
    std::vector<double> lines = OdGeEqualStepHatchStrokes(grid.first, grid.spacing).positionsIn(range);
    // The grid starts 1e-9 outside the range, so its first line is dropped here: a range from 0 to
    // 10 with step 5 keeps just the line at 5.
    std::erase_if(lines, [&](double line) { return !range.contains(line, 0); });
    return lines;
}

// The count must not be 0. Four lines over a range from 0 to 8 start at 0 and lie 2 apart.
GridLines wrSurface::getIsolineGrid(Direction fixed, const OdGeInterval& range) const
{
    return {range.lowerBound(), range.length() / isolineCount(fixed)};
}

bool wrSurface::getIsolineGrid(const ParamBox* range, ParamGrid& grid) const
{
    const int countU = isolineCountU(), countV = isolineCountV();
    // Without a range the envelope serves if neither family has lines or the grid does not depend
    // on a range.
    if (!range && (countU != 0 || countV != 0) && isolineGridNeedsRange())
        return true;
    const ParamBox& box = range ? *range : envelope_;
    grid.u = countU != 0 ? getIsolineGrid(kU, box[kU]) : GridLines{};
    grid.v = countV != 0 ? getIsolineGrid(kV, box[kV]) : GridLines{};
    return false;
}

void wrSurface::appendDegenerateEdgeParamPoints(const OdGePoint3d&, bool, bool, const OdGeNurbCurve2d*,
                                                std::vector<OdGePoint2d>*) const
{
}

// A count of 4 puts the lines a quarter turn apart; a count of 0 must be ruled out by the caller.
GridLines wrSurface::fullTurnGrid(Direction fixed) const
{
    return {0, kTwoPi / isolineCount(fixed)};
}

void wrSurface::drawIsoline(Direction fixed, double value, const OdGeInterval& run, OdGiCommonDraw& draw) const
{
    constexpr int kSegments = 15;
    IsolineCurve{*this, fixed, value, run}.drawAsPolyline(kSegments, draw);
}

// Where the outward test counts, the mesh is turned over when exactly one of the two flags holds:
// a cylinder with an outer normal keeps its mesh if the face agrees.
bool isMeshReversed(const wrSurface& tessellator)
{
    const bool agrees = tessellator.faceAgrees();
    const OdGeSurface& surface = tessellator.surface();
    switch (surface.type()) {
    case OdGeEntityType::NurbSurface: return agrees;
    case OdGeEntityType::Sphere:
    case OdGeEntityType::Torus: return static_cast<const OdGeTorus&>(surface).isOuterNormal() != agrees;
    case OdGeEntityType::Cylinder:
    case OdGeEntityType::EllipCylinder:
    case OdGeEntityType::EllipCone: return static_cast<const OdGeRuledQuadric&>(surface).isOuterNormal() != agrees;
    default: return !agrees; // a plane, and a cone
    }
}

bool wrSurface::isMeshReversed() const
{
    return zkx::isMeshReversed(*this);
}

// Steps of 0.4 and 0 give 0.0004. When both are 0, no distance is below -infinity, so no two
// points count as one.
double stepTolerance(const wrSurface& tessellator)
{
    constexpr double kShare = 0.001;
    const double u = tessellator.stepU(false), v = tessellator.stepV(false);
    const bool uIsZero = std::abs(u) <= kZeroStep, vIsZero = std::abs(v) <= kZeroStep;
    if (uIsZero && vIsZero)
        return -kInfinity;
    if (uIsZero || vIsZero)
        return kShare * (uIsZero ? v : u);
    return kShare * (u < v ? u : v);
}

} // namespace zkx
