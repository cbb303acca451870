/*
 * Stores one turn of a B-spline's knots and reads the endless sequence through fitKnotAt, which
 * wraps the index and adds whole periods. findSpan turns a parameter into an index of that
 * sequence, and the searches, cuts and insertions build on it. The editing methods write knots
 * without checking their order; validate checks it and makes nearly equal knots identical, which
 * the exact comparison in isClamped relies on.
 */
#include "export/fit/knot_vector.h"

#include <cstdint>

namespace zkx::fit {

namespace {

constexpr int kMaxTurns = 8;
// Through the minimum in validate, degree 1 needs one knot, degree 2 two, and higher degrees
// three.
constexpr int kFewestKnots = 3;

bool isValidDegree(int degree)
{
    return degree >= 1 && degree <= kMaxDegree;
}

} // namespace

Result<KnotVector> KnotVector::create(int degree, int count)
{
    if (!isValidDegree(degree) || count > kMaxKnots)
        return Status::InvalidData;
    KnotVector knots;
    knots.knots_ = DoubleArray(count);
    knots.degree_ = degree;
    return knots;
}

Result<KnotVector> KnotVector::partOf(const KnotVector& source, double t0, double t1, int degree)
{
    if (!isValidDegree(degree))
        return Status::BadArgument;
    const auto first = source.findSpan(t0);
    const auto last = source.findSpan(t1);
    if (!first || !last)
        return firstFailure(first, last);

    // Only the start is written degree + 1 times; the end knots follow from the period. A cubic
    // part [1, 3] with an inner knot at 2 stores 1, 1, 1, 1, 2 and period 2. Knots within kZero of
    // either end are left out, as they would lengthen the end runs.
    KnotVector part;
    part.degree_ = degree;
    part.period_ = t1 - t0;
    part.insertCopies(t0, 0, degree + 1);
    for (int i = *first + 1; i <= *last; ++i)
        if (const double knot = source.fitKnotAt(i); knot - t0 > kZero && t1 - knot > kZero)
            part.append(knot);
    const Status status = part.validate();
    return {status, std::move(part)};
}

KnotVector::Range KnotVector::knotRange() const
{
    const double start = fitKnotAt(0);
    // A period of 0 tells findSpan not to wrap, though the stored period_ still gives the end.
    return {start, start + period_, isClamped() ? 0 : period_};
}

double KnotVector::fitKnotAt(int index) const
{
    // wrapIndex leaves the stored index in `index` and returns the turns taken out. With 5 knots
    // and period 2, index 6 is stored knot 1 plus 2.
    const int turns = wrapIndex(index, count());
    return turns == 0 ? knots_.at(index) : knots_[index] + turns * period_;
}

void KnotVector::setKnot(int index, double value)
{
    // The period is a length from knot 0, so set knot 0 first; changing it later moves the end as
    // well.
    if (index == count())
        period_ = value - knots_.at(0);
    else
        knots_.set(index, value);
}

Status KnotVector::insertCopies(double value, int index, int copies)
{
    if (copies < 0 || index < 0 || index > count())
        return Status::InvalidData;
    // Subtracting from the limit avoids the overflow that adding a huge `copies` to the count
    // could cause.
    if (copies > kMaxKnots - count())
        return Status::TooMany;
    knots_.makeRoom(index, copies);
    std::fill_n(knots_.begin() + index, copies, value);
    return Status::Ok;
}

void KnotVector::reverseKnots()
{
    // A second array is needed because fitKnotAt still reads the old knots. Cubic knots 0, 0, 0,
    // 0, 1 with period 3 have their mirror at knot 8, value 3, and become 0, 0, 0, 0, 2; the
    // period stays.
    const int mirror = degree_ + count();
    DoubleArray reversed(count());
    for (int i = 0; i < count(); ++i)
        reversed[i] = fitKnotAt(mirror) - fitKnotAt(mirror - i);
    knots_ = std::move(reversed);
}

Result<KnotVector::Insertion> KnotVector::raiseMultiplicity(double t, int continuity)
{
    const auto place = locateKnot(t);
    if (!place)
        return place.status();
    const bool onKnot = place->multiplicity > 0;
    if (isClamped() && !onKnot && (t < knotRange().start || t > knotRange().end))
        return Status::BadArgument;

    int span = onKnot ? place->last : place->first;
    const int turns = wrapIndex(span, count());
    // A knot of multiplicity m leaves degree - m continuous derivatives. For a cubic's single knot
    // and continuity 0, 3 - 1 - 0 = 2 copies are added; a knot already multiple enough gets none.
    // The lower clamp keeps the subtraction from overflowing.
    const int copies = std::max(degree_ - place->multiplicity - std::clamp(continuity, -kMaxKnots, degree_), 0);
    // On a knot, its stored value is copied rather than t, so that the run stays exactly equal.
    return {insertCopies(onKnot ? knots_[span] : t - turns * period_, span + 1, copies), {span, copies}};
}

bool KnotVector::snapRuns()
{
    int runStart = 0;
    for (int i = 1; i < count(); ++i) {
        // Measured from the start of the run, not from the knot before, so that many tiny rises
        // cannot chain into one long run. Knots snapped before a refusal stay snapped.
        const double rise = knots_[i] - knots_[runStart];
        if (rise > kZero) {
            runStart = i;
            continue;
        }
        const int longestRun = runStart == 0 ? degree_ + 1 : degree_;
        if (!(rise >= -kZero) || i - runStart + 1 > longestRun)
            return false;
        knots_[i] = knots_[runStart];
    }
    return true;
}

Status KnotVector::validate()
{
    // The order matters: the count and period are checked before snapRuns changes any knot, and
    // the gap to the end is measured on the snapped knots.
    const bool valid = count() >= std::min(degree_, kFewestKnots) && count() <= kMaxKnots && period_ >= kZero &&
                       std::isfinite(knotRange().end) && snapRuns() && knotRange().end - knots_.at(-1) >= kZero;
    return valid ? Status::Ok : Status::InvalidData;
}

Result<int> KnotVector::findSpan(double t) const
{
    if (knots_.empty())
        return Status::InvalidData;
    if (!std::isfinite(t))
        return Status::Unsupported;

    const Range range = knotRange();
    int turns = 0;
    // With a range of [0, 4], t = 9 becomes 1 after two turns, and the span found gets twice the
    // count added. A t equal to the end stays in this turn.
    while (range.period != 0 && (t > range.end || t < range.start)) {
        const int direction = t > range.end ? 1 : -1;
        turns += direction;
        t -= direction * range.period;
        if (std::abs(turns) > kMaxTurns)
            return Status::Unsupported;
        // Rounding must not send the parameter back across the turn.
        t = direction > 0 ? std::max(t, range.start) : std::min(t, range.end);
        // A negative period would carry t further away with each step.
        if (!(range.period > 0))
            return Status::InvalidData;
    }

    int span = knots_.bisect(std::max(t, range.start), 0, count());
    // Reversal can leave part of the first knot's run at the end of the turn.
    while (span > 0 && range.end - knots_[span] < kZero / 2)
        --span;
    return span + turns * count();
}

Result<std::vector<KnotSpan>> KnotVector::spansWithin(double a, double b) const
{
    const auto first = findSpan(a);
    const auto last = findSpan(b);
    if (!first || !last)
        return firstFailure(first, last);

    std::vector<KnotSpan> spans;
    double from = a;
    for (int index = *first; index <= *last; ++index) {
        const double to = index == *last ? b : std::min(fitKnotAt(index + 1), b);
        // `from` advances only when a piece is stored, so a skipped sliver joins the next piece
        // and no gap opens. Knots 0, 0, 0, 0, 1 with period 3 cut [0.5, 2] into [0.5, 1] on span 3
        // and [1, 2] on span 4.
        if (to > from && fitKnotAt(index + 1) - fitKnotAt(index) >= kZero / 2) {
            spans.push_back({{from, to}, index});
            from = to;
        }
    }
    return spans;
}

KnotVector::Location KnotVector::runAround(int index) const
{
    Location run{fitKnotAt(index), index, index};
    const auto belongs = [&](int i) {
        // The bound on the length ends the walk even where all knots coincide, as in a new vector
        // of zeros with period 0.
        return run.last - run.first < count() && std::abs(fitKnotAt(i) - run.t) <= kZero;
    };
    while (belongs(run.first - 1))
        --run.first;
    while (belongs(run.last + 1))
        ++run.last;
    run.multiplicity = run.last - run.first + 1;
    return run;
}

Result<KnotVector::Location> KnotVector::locateKnot(double t) const
{
    const auto span = findSpan(t);
    if (!span)
        return span.status();
    // Both ends of the span are tried, since t may lie just below the next knot.
    for (const int index : {*span, *span + 1})
        if (std::abs(t - fitKnotAt(index)) <= kZero)
            return runAround(index);
    return Location{t, *span, *span + 1, 0};
}

Result<DoubleArray> KnotVector::breakpoints(double t0, double t1, int continuity) const
{
    const auto first = findSpan(t0);
    const auto last = findSpan(t1);
    if (!first || !last)
        return firstFailure(first, last);

    DoubleArray breaks;
    if (t0 > fitKnotAt(degree_))
        breaks.append(t0);
    // One index past the last span, because t1 may sit on the knot that closes it. Each member of
    // a run yields the same value, which insertUnique keeps once. A cubic's double knot is listed
    // for continuity 2 but not for 1.
    for (int index = *first; index <= *last + 1; ++index) {
        const Location run = runAround(index);
        if (run.t >= t0 && run.t <= t1 && continuity > degree_ - run.multiplicity)
            breaks.insertUnique(run.t, kZero);
    }
    if (t1 < knotRange().end)
        breaks.insertUnique(t1, kZero);
    return breaks;
}

double KnotVector::grevilleAt(int controlPoint) const
{
    const double first = fitKnotAt(controlPoint + 1);
    double sum = 0;
    // Summing offsets from the first knot makes a support of equal knots give exactly their value.
    // Knots 0, 1, 3 give 0 + (1 + 3) / 3.
    for (int i = 2; i <= degree_; ++i)
        sum += fitKnotAt(controlPoint + i) - first;
    return first + sum / degree_;
}

void KnotVector::writeTo(ByteBuffer& buffer) const
{
    // The qualifier is needed because the member writeTo hides the free functions of that name.
    fit::writeTo<std::int32_t>(buffer, count());
    fit::writeTo<std::int32_t>(buffer, degree_);
    fit::writeTo(buffer, period_);
    for (const double knot : knots_)
        fit::writeTo(buffer, knot);
}

int KnotVector::byteSize() const
{
    // The added one is the period; this sum must keep step with writeTo.
    return static_cast<int>(2 * sizeof(std::int32_t) + (count() + 1) * sizeof(double));
}

} // namespace zkx::fit
