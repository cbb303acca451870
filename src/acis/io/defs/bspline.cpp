/*
 * Transfers B-spline curves and surfaces and derives point counts, parameter ranges and full knot
 * vectors from the stored knots. The kind goes first, and a null spline ends there; degree, shape,
 * knots and points follow. No number of points is stored: it follows from the degree and the
 * multiplicities, so the knots must be complete before the points are transferred. The same code
 * reads and writes, with current sizes passed in and the sizes to use handed back.
 */
#include "acis/io/defs/bspline.h"

#include "acis/io/exception.h"
#include "acis/io/field_io.h"
#include "kit/base/error.h"
#include "kit/ge/nurb_curve.h"
#include "platform/ascii.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx::ACIS {
namespace {

constexpr Vocabulary kSplineKinds{{"nullbs", "nubs", "nurbs"}};

/// An enumeration that even binary data stores as a word.
template <class Enum> void transferAsWord(FieldIo& io, Enum& value, const Vocabulary& vocabulary)
{
    // Serves both directions: the current value supplies the word to write, and the word that
    // comes back supplies the value. Enumerators must therefore keep the order of their
    // vocabulary, as "nubs", the second word, is Polynomial.
    std::string word(vocabulary.word(static_cast<std::int32_t>(value)));
    io.word(word);
    value = static_cast<Enum>(vocabulary.value(word));
}

/// Answers whether a spline follows.
bool transferKind(FieldIo& io, SplineKind& kind)
{
    if (io.before(103))
        throwMissing("B-splines need version 103");
    transferAsWord(io, kind, kSplineKinds);
    return kind != SplineKind::Null;
}

template <class... Enums> void transferShape(FieldIo& io, Enums&... values)
{
    // Before version 200 these values are words in every format. The comma fold transfers them
    // strictly from left to right, which is their stored order.
    if (io.since(200))
        io(values...);
    else
        (transferAsWord(io, values, vocabularyOf(values)), ...);
}

void transferRationality(FieldIo& io, bool& rationalInV)
{
    std::string word = rationalInV ? "both" : "u";
    io.word(word);
    rationalInV = equalsIgnoreCase(word, "both");
    if (!rationalInV && !equalsIgnoreCase(word, "u"))
        throwMissing("a surface can't be rational in " + quoteWord(word));
}

std::size_t checkedAmount(const FieldIo& io, std::int64_t amount)
{
    // Negative amounts must be refused before the cast, which would turn -1 into the largest
    // std::size_t.
    if (amount < 0)
        throwUnexpected("a B-spline has a negative degree, multiplicity or number of points");
    io.expectValues(static_cast<std::uint64_t>(amount));
    return static_cast<std::size_t>(amount);
}

/// Answers the number of control points that the knots call for.
std::size_t transferKnots(FieldIo& io, SplineDirection& direction, std::size_t count)
{
    constexpr std::size_t kKnotsPerLine = 5;
    checkedAmount(io, direction.degree);
    std::size_t done = 0;
    io.items(direction.knots, count, [&](SplineDirection::Knot& knot) {
        io(knot.value, knot.multiplicity);
        checkedAmount(io, knot.multiplicity);
        // Breaks the line after each fifth knot and after the last one: 7 knots take lines of 5
        // and 2, while 5 knots take a single line.
        if (++done % kKnotsPerLine == 0 || done == count)
            io.line();
    });
    // Too few knots for the degree fail here: degree 3 with one knot of multiplicity 1 gives 1 - 3
    // + 1 = -1 points.
    return checkedAmount(io, direction.pointCount());
}

void transferPoints(FieldIo& io, std::vector<ControlPoint>& points, std::size_t count, int dimension, SplineKind kind)
{
    io.items(points, count, [&](ControlPoint& point) {
        io(point.position.x, point.position.y);
        if (dimension == 3)
            io(point.position.z);
        if (kind == SplineKind::Rational)
            io(point.weight);
        io.line();
    });
}

/// The kit wants each end knot once more than it is stored.
/// The knot at which the multiplicities, counted from one end, reach the degree.
template <class Iterator> double boundingKnot(Iterator knot, Iterator end, std::int64_t degree)
{
    // Needs at least one knot, as the first is read at once. With degree 3, a first knot of
    // multiplicity 3 ends the walk immediately, while single knots lead to the third. If the
    // multiplicities never reach the degree, the last knot visited is the answer.
    while ((degree -= knot->multiplicity) > 0 && std::next(knot) != end)
        ++knot;
    return knot->value;
}

} // namespace

OdGeKnotVector completeKnots(const SplineDirection& direction)
{
    // Repeats each value by its multiplicity, then adds one more knot at either end. For degree 3
    // with knots 0 and 1, both of multiplicity 3, the 6 stored knots become 8, which is the 4
    // points of pointCount + degree + 1. Multiplicities must not be negative; transferKnots
    // refuses those.
    std::vector<double> knots;
    for (const auto& [value, multiplicity] : direction.knots)
        knots.insert(knots.end(), static_cast<std::size_t>(multiplicity), value);
    if (!knots.empty()) {
        knots.insert(knots.begin(), knots.front());
        knots.push_back(knots.back());
    }
    return knots;
}

std::int64_t SplineDirection::pointCount() const
{
    std::int64_t knotCount = 0;
    for (const Knot& knot : knots)
        knotCount += knot.multiplicity;
    return knotCount - degree + 1;
}

AUXInterval SplineDirection::range() const
{
    if (knots.empty())
        return {};
    // The reverse iterators make the same walk from the high end, so both bounds follow one rule.
    return AUXInterval::between(boundingKnot(knots.begin(), knots.end(), degree),
                                boundingKnot(knots.rbegin(), knots.rend(), degree));
}

void BS_2_3_Curve::transfer(FieldIo& io)
{
    if (!transferKind(io, kind))
        return;
    io(direction.degree);
    transferShape(io, direction.closure);
    const std::size_t knotCount = io.countLine(direction.knots.size());
    transferPoints(io, points, transferKnots(io, direction, knotCount), dimension_, kind);
}

double BS_2_3_Curve::paramOf(const OdGePoint3d& point) const
{
    // A curve of degree 3 needs at least 4 points. A default curve, with no points and degree 0,
    // is stopped here as well.
    if (std::ssize(points) <= direction.degree)
        throwOdError(OdResult::InvalidInput, "too few control points");

    std::vector<OdGePoint3d> positions;
    std::vector<double> weights;
    for (const ControlPoint& control : points) {
        positions.push_back(control.position);
        if (kind == SplineKind::Rational)
            weights.push_back(control.weight);
    }
    const OdGeNurbCurve3d curve(direction.degree, completeKnots(direction), std::move(positions), std::move(weights));
    return curve.paramOf(point);
}

void BS_2_3_Curve::reverse()
{
    // Order and sign must change together, or the knots would descend: 0, 1, 3 become -3, -1, 0.
    // What lay at t then lies at -t, and each weight moves along with its point.
    std::ranges::reverse(direction.knots);
    for (SplineDirection::Knot& knot : direction.knots)
        knot.value = -knot.value;
    std::ranges::reverse(points);
}

void BS3_Surface::transfer(FieldIo& io)
{
    if (!transferKind(io, kind))
        return;
    io(u.degree, v.degree);
    if (kind == SplineKind::Rational)
        transferRationality(io, rationalInV);
    transferShape(io, u.closure, v.closure, uSingularity, vSingularity);

    // Both counts precede both knot lists, so they have to be transferred before either list.
    const std::size_t uKnots = io.count(u.knots.size());
    const std::size_t vKnots = io.countLine(v.knots.size());
    const std::size_t uPoints = transferKnots(io, u, uKnots);
    const std::size_t vPoints = transferKnots(io, v, vKnots);
    transferPoints(io, points, uPoints * vPoints, 3, kind);
}

void Discontinuity_info::resizeThirdList(std::size_t count)
{
    if (count > lists[2].size())
        lists[2].assign(count, 0);
    else
        lists[2].resize(count);
}

void Discontinuity_info::setThirdListValue(std::size_t index, double value)
{
    if (index >= lists[2].size())
        throwMissing(fmt::format("the third list of discontinuities has no value {}", index));
    lists[2][index] = value;
}

void Discontinuity_info::transfer(FieldIo& io)
{
    if (io.before(300))
        return;
    for (std::vector<double>& list : lists)
        io.line(list);
}

} // namespace zkx::ACIS
