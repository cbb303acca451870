#pragma once

#include "export/fit/arrays.h"

#include <array>
#include <vector>

namespace zkx::fit {

inline constexpr int kCubic = 3;
inline constexpr int kMaxDegree = 9;
inline constexpr int kMaxKnots = 1640;

/// One number for each of the degree + 1 control points that act on a span.
using BasisRow = std::array<double, kMaxDegree + 1>;

/// The 2 * degree knots that the basis functions of a span depend on; the span lies between the middle two.
using LocalKnots = std::array<double, 2 * kMaxDegree>;

struct BasisDerivatives {
    BasisRow values{};
    BasisRow first{};
    BasisRow second{};
};

/// A range of parameters.
struct Interval {
    double from = 0;
    double to = 0;

    /// The parameter after `step` of `steps` equal steps.
    double at(int step, int steps) const { return step == steps ? to : from + (to - from) * step / steps; }
};

/// What lies of one knot span in some range of parameters.
struct KnotSpan : Interval {
    int index = 0;
};

/// The knots of a B-spline, and its degree.
///
/// One turn is stored, a knot for each control point; it repeats without end in both directions, shifted by the period.
/// That serves open curves too: when the first degree + 1 knots are equal the curve is clamped, and the next turn
/// begins with its end knots.
class KnotVector {
public:
    struct Range {
        double start = 0;
        double end = 0;
        double period = 0; ///< 0 when clamped
    };

    /// A parameter among the knots: snapped to the run of equal knots `first` to `last`, or, with multiplicity 0,
    /// between these two.
    struct Location {
        double t = 0;
        int first = 0;
        int last = 0;
        int multiplicity = 0;
    };

    struct Insertion {
        int span = 0; ///< the new knots follow this stored one
        int count = 0;
    };

    /// The empty vector of a cubic.
    KnotVector() = default;

    /// `count` knots, and a period, of 0. `InvalidData` for a degree or count beyond the limits.
    static Result<KnotVector> create(int degree, int count);

    /// The clamped knots of the part [t0, t1] of `source`.
    static Result<KnotVector> partOf(const KnotVector& source, double t0, double t1, int degree);

    int degree() const { return degree_; }
    int count() const { return knots_.count(); }
    bool isClamped() const { return fitKnotAt(degree_) == fitKnotAt(0); }
    Range knotRange() const;

    /// A knot of the endless sequence.
    double fitKnotAt(int index) const;

    /// Index `count()` sets the period: that knot is the first of the next turn.
    void setKnot(int index, double value);

    void append(double value) { knots_.append(value); }
    Status insertCopies(double value, int index, int copies);
    void removeKnots(int index, int n) { knots_.removeAround(index, n); }

    /// Mirrors the sequence about its knot `degree() + count()`, which becomes 0.
    void reverseKnots();

    /// Inserts t, within its turn, until the spline need only be `continuity` times differentiable there.
    /// `BadArgument` outside the range of a clamped vector.
    Result<Insertion> raiseMultiplicity(double t, int continuity);

    /// Makes knots within `kZero` of each other equal. `InvalidData` unless they then ascend within a positive period,
    /// none more than `degree()` times (the first once more), and are neither too few nor too many.
    Status validate();

    /// The span, never an empty one, with knot(s) <= t < knot(s + 1); beyond a clamped vector's ends, the nearest.
    /// `Unsupported` when t is not finite or more than eight periods away.
    Result<int> findSpan(double t) const;

    /// [a, b] cut at the knots; nothing unless a < b.
    Result<std::vector<KnotSpan>> spansWithin(double a, double b) const;

    Result<Location> locateKnot(double t) const;

    /// The parameters in [t0, t1], ascending, where the spline is less than `continuity` times differentiable, and
    /// t0 and t1 where they cut it short.
    Result<DoubleArray> breakpoints(double t0, double t1, int continuity) const;

    /// The mean of the knots inside a control point's support: where it has most influence.
    double grevilleAt(int controlPoint) const;

    LocalKnots knotsAround(int span) const;

    /// The basis functions of the control points `span - degree()` to `span`. The span must not be empty.
    BasisRow basis(int span, double t) const;
    BasisDerivatives basisDerivatives(int span, double t) const;

    /// The count and degree, of 32 bits each, the period, and the stored knots.
    void writeTo(ByteBuffer& buffer) const;
    int byteSize() const;

private:
    Location runAround(int index) const;
    bool snapRuns();

    DoubleArray knots_;
    int degree_ = kCubic;
    double period_ = 0;
};

} // namespace zkx::fit
