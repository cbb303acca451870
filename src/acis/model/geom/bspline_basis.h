#pragma once

#include "acis/model/geom/bounding_box.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace zkx::sat {

/// Bits of the form code of a NURBS curve, or of one direction of a NURBS surface. 0 says nothing.
enum FormBit : int {
    kFormOpen = 1,
    kFormClosed = 2,
    kFormPeriodic = 4,
    kFormRational = 8,
    kFormNoPoles = 16,
    kFormPoleAtStart = 32,
    kFormPoleAtEnd = 64,
    kFormPolesAtBothEnds = 128,
};

inline constexpr int kMaxOrder = 32;
inline constexpr int kMaxDerivative = 4;

/// The binomial coefficients that rational derivatives need.
inline constexpr std::array<std::array<double, kMaxDerivative + 1>, kMaxDerivative + 1> kBinomial{
    {{1}, {1, 1}, {1, 2, 1}, {1, 3, 3, 1}, {1, 4, 6, 4, 1}}};

/// The values of the basis functions that are not zero in one span: as many as the order.
using BasisValues = std::array<double, kMaxOrder>;
/// Row k holds their k-th derivatives.
using BasisDerivatives = std::array<BasisValues, kMaxDerivative + 1>;

/// A knot vector, and the B-spline basis functions over it.
class c_BSplineBasisFcns {
public:
    static constexpr int kNoSpan = -1;
    static constexpr double kNoKnot = -9999;

    c_BSplineBasisFcns() = default;
    /// The basis for `knots.size() - order` control points. It is empty unless the order is from 1 to `kMaxOrder`,
    /// there are that many control points and at least two, and the knots are finite, in order, and span a range.
    c_BSplineBasisFcns(int order, std::vector<double> knots);
    /// The basis of that order for that many control points, before its knots are known: they are all 0, so that it
    /// has no span. Empty unless the order is from 1 to `kMaxOrder` and there is a control point.
    static c_BSplineBasisFcns unfilled(int order, int controlPointCount);

    bool empty() const { return knots_.empty(); }
    int order() const { return order_; }
    int degree() const { return order_ - 1; }
    int controlPointCount() const { return knotCount() - order_; }
    int knotCount() const { return static_cast<int>(knots_.size()); }
    std::span<const double> knots() const { return knots_; }
    double knot(int i) const { return i >= 0 && i < knotCount() ? knots_[i] : kNoKnot; }

    double startParam() const { return empty() ? 0 : knots_[degree()]; }
    double endParam() const { return empty() ? 0 : knots_[controlPointCount()]; }
    ParamRange range() const { return {startParam(), endParam()}; }
    bool paramInRange(double u) const { return !empty() && range().holds(u); }

    /// The index of the knot that starts the span of `u`, to a millionth of the range; or `kNoSpan`.
    int findSpan(double u) const;
    /// Answers the span s, and fills in the functions of the control points from s - degree to s.
    int Evaluate(double u, BasisValues& values) const;
    /// As `Evaluate`, with the derivatives up to `count`, which is at most the degree and `kMaxDerivative`.
    int derivatives(double u, int count, BasisDerivatives& rows) const;

    /// How many knots from index `i` on equal that one.
    int multiplicityAt(int i) const;

    struct KnotRun {
        /// The first knot that equals the value, or else the first above it; -1 outside the knots.
        int first = -1;
        int count = 0;
    };
    KnotRun multiplicityOf(double u) const;
    /// Each value once.
    std::vector<double> distinctKnots() const;

    /// How many evenly spaced samples it takes, `least` at the least, not to step over a turn of a long spline.
    int sampleCount(int least) const;

    void reverse();
    /// Maps the first knot to `first` and the last to `last`. A target that is no range leaves the knots as they are.
    void reparametrize(double first, double last);

private:
    double knotTolerance() const;

    int order_ = 0;
    std::vector<double> knots_;
};

/// Where the searches for the parameter of a point look after a failed attempt: two of the `samples` steps of
/// `window` to either side of `t`, within `range`.
ParamRange narrowedWindow(const ParamRange& window, int samples, double t, const ParamRange& range);

/// `t` brought back into `range`: round the seam when the direction is closed, else to the nearer end.
double wrapParameter(double t, const ParamRange& range, bool closed);

} // namespace zkx::sat
