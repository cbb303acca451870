/*
 * Evaluates a B-spline curve whose control points are stored already multiplied by their weights,
 * so that points and weights blend linearly and the division comes last. Points come from pairwise
 * blending, derivatives from the basis functions; both first ask the knot vector for the span and
 * then use the degree + 1 control points ending at it. validate ties the parts together, refreshes
 * the cached range_, and drops weights that are all equal.
 */
#include "export/fit/nurbs_curve.h"

#include <array>

namespace zkx::fit {

namespace {

constexpr int kComplexityPerTerm = 12;

} // namespace

// range_ reads the member knots_, as the parameter has been moved from by then; knots_ must
// therefore be declared before range_.
NurbsCurve::NurbsCurve(KnotVector knots, PointArray points, DoubleArray weights)
    : knots_(std::move(knots)), points_(std::move(points)), weights_(std::move(weights)), range_(knots_.knotRange())
{
}

NurbsCurve::NurbsCurve(const NurbsCurve& other)
    : FitCurve(other), knots_(other.knots_), points_(other.points_), weights_(other.weights_), range_(other.range_)
{
}

Result<NurbsCurve> NurbsCurve::fromParts(KnotVector knots, PointArray points, DoubleArray weights)
{
    NurbsCurve curve(std::move(knots), std::move(points), std::move(weights));
    if (const Status status = curve.validate(); failed(status))
        return status;
    return curve;
}

Status NurbsCurve::validate()
{
    if (knots_.count() != points_.count() || failed(knots_.validate()) || !std::ranges::all_of(points_, isFinite))
        return Status::InvalidData;
    // Taken after the knots are validated, since snapping can make them clamped and so turn the
    // reported period to 0.
    range_ = knots_.knotRange();
    if (!isRational())
        return Status::Ok;

    const auto isUsable = [](double weight) { return weight >= kZero && std::isfinite(weight); };
    if (weights_.count() != points_.count() || !std::ranges::all_of(weights_, isUsable))
        return Status::InvalidData;
    // Equal weights cancel out in the quotient. Dividing takes them back out of the stored points:
    // with all weights 2, a stored (4, 2, 0) becomes (2, 1, 0). The weights are cleared last
    // because the loop still reads the first.
    if (std::ranges::count(weights_, weights_[0]) == weights_.count()) {
        for (Vector3& point : points_)
            point = point / weights_[0];
        weights_.clear();
    }
    return Status::Ok;
}

Status NurbsCurve::setWeightAt(int index, double weight)
{
    if (!isRational())
        return Status::BadArgument;
    // The stored product is not rescaled, so the control point itself moves: a product of 4 lies
    // at 2 under weight 2 and at 1 under weight 4. To place the point as well, call
    // setControlPointAt afterwards.
    weights_.set(index, weight);
    return Status::Ok;
}

void NurbsCurve::setControlPointAt(int index, const Vector3& point, std::optional<double> weight)
{
    // A weight passed in only scales the point; it is not stored.
    points_.set(index, point * weight.value_or(weightAt(index)));
}

int NurbsCurve::complexityEstimate() const
{
    return kComplexityPerTerm * controlPointCount() * degree() * degree();
}

HomogeneousPoint NurbsCurve::combine(int span, const BasisRow& basis) const
{
    HomogeneousPoint sum;
    for (int j = 0; j <= degree(); ++j) {
        // The span may belong to another turn, so this index can be negative or beyond the stored
        // points. The row may hold basis values or their derivatives.
        const int control = span - degree() + j;
        sum.point += points_.at(control) * basis[j];
        sum.weight += weightAt(control) * basis[j];
    }
    return sum;
}

/// De Boor's algorithm: the control points of the span are blended pairwise, degree times, each time over knots one
/// closer together, until one is left.
Result<HomogeneousPoint> NurbsCurve::homogeneousPointAt(double t) const
{
    return homogeneousPointFrom({}, t);
}

Result<HomogeneousPoint> NurbsCurve::homogeneousPointFrom(const Vector3& origin, double t) const
{
    const auto span = knots_.findSpan(t);
    if (!span)
        return span.status();
    const int d = degree();
    const LocalKnots around = knots_.knotsAround(*span); // knot(span - d + 1) onwards
    std::array<HomogeneousPoint, kMaxDegree + 1> blend;
    // Subtracting the origin times the weight turns w * P into w * (P - origin), so the result is
    // relative to the origin once divided by its weight.
    for (int j = 0; j <= d; ++j)
        blend[j] = {points_.at(*span - d + j) - origin * weightAt(*span - d + j), weightAt(*span - d + j)};
    for (int round = 1; round <= d; ++round) {
        // Downwards, because blend[j] needs blend[j - 1] from the round before; upwards it would
        // already be overwritten.
        for (int j = d; j >= round; --j) {
            const double from = around[j - 1];
            // The two knots enclose the span, which is never empty, so the divisor is not zero.
            // For a cubic, the first round's j = 3 uses knot(span) and knot(span + 3), the last
            // round knot(span) and knot(span + 1).
            const double alpha = (t - from) / (around[d + j - round] - from);
            blend[j].point = blend[j - 1].point * (1 - alpha) + blend[j].point * alpha;
            blend[j].weight = blend[j - 1].weight * (1 - alpha) + blend[j].weight * alpha;
        }
    }
    // Without weights the answer is exactly 1, free of the rounding that blending ones can bring.
    return HomogeneousPoint{blend[d].point, isRational() ? blend[d].weight : 1};
}

Result<Vector3> NurbsCurve::pointAt(double t) const
{
    const auto here = homogeneousPointAt(t);
    if (!here)
        return here.status();
    return here->point / here->weight;
}

Result<Derivatives> NurbsCurve::derivativesAt(double t) const
{
    const auto span = knots_.findSpan(t);
    if (!span)
        return span.status();
    const BasisDerivatives basis = knots_.basisDerivatives(*span, t);
    const HomogeneousPoint value = combine(*span, basis.values);
    const HomogeneousPoint first = combine(*span, basis.first);
    const HomogeneousPoint second = combine(*span, basis.second);
    if (!isRational())
        return Derivatives{value.point, first.point, second.point};

    // Also catches a weight that is NaN, before the divisions below.
    if (!(value.weight >= kZero))
        return Status::ZeroLength;
    Derivatives quotient;
    quotient.point = value.point / value.weight;
    // From P = C * w follow C' = (P' - C * w') / w and C'' = (P'' - 2 * w' * C' - w'' * C) / w, so
    // each line needs the results above it.
    quotient.first = (first.point - quotient.point * first.weight) / value.weight;
    quotient.second =
        (second.point - quotient.first * (2 * first.weight) - quotient.point * second.weight) / value.weight;
    return quotient;
}

Result<PointAndDerivative> NurbsCurve::pointAndDerivativeAt(double t) const
{
    const auto here = derivativesAt(t);
    return {here.status(), {here->point, here->first}};
}

Status NurbsCurve::serialize(ByteBuffer& buffer) const
{
    writeTo(buffer, kind());
    for (const double value : {range_.start, range_.end, range_.period})
        writeTo(buffer, value);
    knots_.writeTo(buffer);
    points_.writeTo(buffer);
    return Status::Ok;
}

int NurbsCurve::serializedSize() const
{
    // sizeof(range_) stands for the three doubles that serialize writes one by one; a field added
    // to Range must be written there too.
    return static_cast<int>(sizeof(CurveKind) + sizeof(range_)) + knots_.byteSize() + points_.byteSize();
}

} // namespace zkx::fit
