/*
 * Computes the B-spline basis functions that are nonzero on one knot span, and their first two
 * derivatives. The knots around the span are copied once into a local row, and every degree is
 * then built from the one below it.
 */
#include "export/fit/knot_vector.h"

namespace zkx::fit {

namespace {

/// The Cox-de Boor recurrence on one span: each step makes the functions of a degree from those of the degree below.
class Recurrence {
public:
    // The local row starts at knot span - degree + 1, so the span itself runs from index `middle_`
    // - 1 to `middle_`.
    Recurrence(const KnotVector& knots, int span) : knots_(knots.knotsAround(span)), middle_(knots.degree()) {}

    BasisRow valuesOfDegree(int degree, double t) const
    {
        BasisRow row{1.0};
        for (int next = 1; next <= degree; ++next)
            row = raised(row, next, t);
        return row;
    }

    // Each lower function feeds two neighbours, so `row[j]` adds to what the step before assigned.
    // With uniform knots, halfway along the span, {0.5, 0.5} becomes {0.125, 0.75, 0.125}. Each
    // pair of knots encloses the span, so in a nondecreasing sequence the divisor is 0 only if the
    // span has no length.
    BasisRow raised(const BasisRow& lower, int degree, double t) const
    {
        BasisRow row{};
        for (int j = 0; j < degree; ++j) {
            const double from = knots_[middle_ - degree + j];
            const double to = knots_[middle_ + j];
            row[j] += (to - t) / (to - from) * lower[j];
            row[j + 1] = (t - from) / (to - from) * lower[j];
        }
        return row;
    }

    // `lower` may itself be a row of derivatives: applying this twice, one degree higher each
    // time, gives the second derivatives.
    BasisRow differentiated(const BasisRow& lower, int degree) const
    {
        BasisRow row{};
        for (int j = 0; j < degree; ++j) {
            const double slope = degree * lower[j] / (knots_[middle_ + j] - knots_[middle_ - degree + j]);
            row[j] -= slope;
            row[j + 1] = slope;
        }
        return row;
    }

private:
    LocalKnots knots_;
    int middle_;
};

} // namespace

LocalKnots KnotVector::knotsAround(int span) const
{
    LocalKnots local{};
    for (int i = 0; i < 2 * degree_; ++i)
        local[i] = fitKnotAt(span - degree_ + 1 + i);
    return local;
}

BasisRow KnotVector::basis(int span, double t) const
{
    return Recurrence(*this, span).valuesOfDegree(degree_, t);
}

BasisDerivatives KnotVector::basisDerivatives(int span, double t) const
{
    const Recurrence recurrence(*this, span);
    BasisDerivatives result;
    BasisRow oneBelow{1.0};
    // Degree 1 has no row two below; `oneBelow` is then the constant function, and `second` stays
    // as constructed.
    if (degree_ > 1) {
        const BasisRow twoBelow = recurrence.valuesOfDegree(degree_ - 2, t);
        oneBelow = recurrence.raised(twoBelow, degree_ - 1, t);
        result.second = recurrence.differentiated(recurrence.differentiated(twoBelow, degree_ - 1), degree_);
    }
    result.values = recurrence.raised(oneBelow, degree_, t);
    result.first = recurrence.differentiated(oneBelow, degree_);
    return result;
}

} // namespace zkx::fit
