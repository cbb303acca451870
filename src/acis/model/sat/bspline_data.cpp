/*
 * Builds B-spline curves and surfaces from their text. Both readers go from the kind word through
 * degree, closure and knots to the control points, whose number is not written but follows from
 * the knots. Counts from the text are checked against the characters left before memory is taken
 * for them, and broken data goes to syntaxError through require.
 */
#include "acis/model/sat/bspline_data.h"

#include "acis/model/sat/sat_scanner.h"

namespace zkx::sat {
namespace {

constexpr std::string_view kNull = "nullbs";
// Two one-digit numbers with their spaces, 4 characters: the least that a control point can take.
constexpr std::size_t kShortestPoint = std::string_view(" 0 0").size();

void require(bool sound)
{
    if (!sound)
        syntaxError("Bad B-spline data");
}

// An unknown word sets no flag and is no error.
int readClosure(SatScanner& in)
{
    const std::string_view word = in.nextString();
    if (word == "periodic")
        return kFormClosed | kFormPeriodic;
    return word == "open" ? kFormOpen : word == "closed" ? kFormClosed : 0;
}

int readSingularity(SatScanner& in)
{
    const std::string_view word = in.nextString();
    if (word == "pole" || word == "both")
        return kFormPolesAtBothEnds;
    if (word == "none")
        return kFormNoPoles;
    return word == "low" ? kFormPoleAtStart : word == "high" ? kFormPoleAtEnd : 0;
}

int readOrder(SatScanner& in)
{
    const int degree = in.readInt();
    // The text gives the degree; this bound keeps the order, one more, within kMaxOrder.
    require(degree >= 1 && degree < kMaxOrder);
    return degree + 1;
}

/// The text leaves out one knot at either end.
c_BSplineBasisFcns readBasis(SatScanner& in, int order, int distinctKnots)
{
    std::vector<double> knots;
    for (int i = 0; i < distinctKnots; ++i) {
        const double value = in.readDouble();
        const int multiplicity = in.readInt();
        // The sign is tested first, since a negative int would turn into a huge unsigned value in
        // the sum. With order 4 and 400 characters left, at most 104 knots pass.
        require(multiplicity >= 0 && knots.size() + multiplicity <= order + in.remaining() / kShortestPoint);
        // The first and last knots get the one left out. A cubic with knots 0 and 1, each written
        // with multiplicity 3, gets four of each, 8 in all, and so 4 control points.
        knots.insert(knots.end(), multiplicity + (i == 0) + (i == distinctKnots - 1), value);
    }
    c_BSplineBasisFcns basis(order, std::move(knots));
    require(!basis.empty());
    return basis;
}

enum class Weights { absent, written };

std::vector<pPoint> readControlPoints(SatScanner& in, std::size_t count, CurveSpace space, Weights weights)
{

    // Comes before reserve, so that a count the text cannot fill takes no memory.
    require(count <= in.remaining() / kShortestPoint);
    std::vector<pPoint> points;
    points.reserve(count);
    while (points.size() < count) {
        // The braces keep the reads in order. In parameter space z is not in the text and becomes
        // 0; a weight, if written, comes after the coordinates.
        const aPoint p{in.readDouble(), in.readDouble(), space == CurveSpace::model ? in.readDouble() : 0};
        const pPoint& point = points.emplace_back(p, weights == Weights::written ? in.readDouble() : 1);
        require(point.w != 0 && point.isFinite());
    }
    return points;
}

} // namespace

std::unique_ptr<c_NURBSCurve> readBs3Curve(SatScanner& in, CurveSpace space)
{
    const std::string_view kind = in.nextString();
    if (kind == kNull)
        return nullptr;
    const int order = readOrder(in);
    const int closure = readClosure(in);
    const c_BSplineBasisFcns basis = readBasis(in, order, in.readInt());
    // Only "nurbs" brings weights here, while the surface reader expects them for any word but
    // "nubs".
    auto points =
        readControlPoints(in, basis.controlPointCount(), space, kind == "nurbs" ? Weights::written : Weights::absent);

    auto curve =
        std::make_unique<c_NURBSCurve>(std::move(points), std::vector(basis.knots().begin(), basis.knots().end()));
    curve->setForm(closure | (curve->isRational() ? kFormRational : 0));
    return curve;
}

std::unique_ptr<c_NURBSSurface> readBs3Surface(SatScanner& in)
{
    const std::string_view kind = in.nextString();
    if (kind == kNull)
        return nullptr;
    const Weights weights = kind == "nubs" ? Weights::absent : Weights::written;
    const int uOrder = readOrder(in), vOrder = readOrder(in);
    // Surfaces with weights have one more word here, which is passed over.
    if (weights == Weights::written)
        in.nextString();
    const int uClosure = readClosure(in), vClosure = readClosure(in);
    const int uPoles = readSingularity(in), vPoles = readSingularity(in);
    // Both counts stand before the first knot, so they are read ahead of either basis.
    const int uKnots = in.readInt(), vKnots = in.readInt();
    c_BSplineBasisFcns uBasis = readBasis(in, uOrder, uKnots), vBasis = readBasis(in, vOrder, vKnots);
    // The cast makes the product a std::size_t: 70000 by 70000 points would overflow a 32-bit int.
    // It is taken before the bases are moved from.
    const auto count = static_cast<std::size_t>(uBasis.controlPointCount()) * vBasis.controlPointCount();
    auto net = readControlPoints(in, count, CurveSpace::model, weights);

    auto surface = std::make_unique<c_NURBSSurface>(std::move(net), std::move(uBasis), std::move(vBasis));
    surface->setUForm(uClosure | uPoles);
    surface->setVForm(vClosure | vPoles);
    return surface;
}

} // namespace zkx::sat
