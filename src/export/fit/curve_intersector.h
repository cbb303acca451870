#pragma once

#include "export/fit/curve_pair_solver.h"
#include "export/fit/elementary_curves.h"

namespace zkx::fit {

/// Whether an intersector holds the caller's curves in the caller's order.
enum class CurveOrder { AsGiven, Swapped };
enum class Swapping { Forbidden, Allowed };

/// Where an arc that rounds a corner touches the two curves.
struct RoundedCorner {
    ParamPair cut;
    double radius = 0;
};

/// Intersects two curves of any kind, by local searches from every pair of their sample parameters.
/// It must outlive neither curve.
class CurveIntersector : public FitObject {
public:
    CurveIntersector(const FitCurve& curveA, const FitCurve& curveB, CurveOrder order = CurveOrder::AsGiven)
        : curveA_(curveA), curveB_(curveB), order_(order)
    {
    }

    /// Appends each new intersection's parameters to the two lists, which are in the caller's order.
    virtual Status intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const;

    /// Rounds the corner where A ends and B starts, within the given fractions of their ranges. Where the radius does
    /// not fit it is halved, twice at most; then `NoResult`. `Unsupported` for a fraction outside (1e-6, 1].
    virtual Result<RoundedCorner> roundCorner(double fractionA, double fractionB, double radius) const;

protected:
    CurveOrder order() const { return order_; }

private:
    const FitCurve& curveA_;
    const FitCurve& curveB_;
    CurveOrder order_;
};

class LineLineIntersector final : public CurveIntersector {
public:
    LineLineIntersector(const LineCurve& lineA, const LineCurve& lineB, CurveOrder order)
        : CurveIntersector(lineA, lineB, order), lineA_(lineA), lineB_(lineB)
    {
    }

    Status intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const override;

    /// Where the radius does not fit, the largest that does. `NoResult` when B doubles back.
    Result<RoundedCorner> roundCorner(double fractionA, double fractionB, double radius) const override;

private:
    const LineCurve& lineA_;
    const LineCurve& lineB_;
};

class LineArcIntersector final : public CurveIntersector {
public:
    LineArcIntersector(const LineCurve& line, const ArcCurve& arc, CurveOrder order)
        : CurveIntersector(line, arc, order), line_(line), arc_(arc)
    {
    }

    Status intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const override;

private:
    const LineCurve& line_;
    const ArcCurve& arc_;
};

class ArcArcIntersector final : public CurveIntersector {
public:
    ArcArcIntersector(const ArcCurve& arcA, const ArcCurve& arcB, CurveOrder order)
        : CurveIntersector(arcA, arcB, order), arcA_(arcA), arcB_(arcB)
    {
    }

    Status intersect(DoubleArray& listA, DoubleArray& listB, double tolerance) const override;

private:
    const ArcCurve& arcA_;
    const ArcCurve& arcB_;
};

/// The intersector with a closed form for the two kinds, if there is one. Only that of a line with an arc cares about
/// the order; `roundCorner` needs it kept.
std::unique_ptr<CurveIntersector> createIntersector(const FitCurve& curveA, const FitCurve& curveB, Swapping swapping);

/// Appends the crossings of two curves, and the end points of either that lie on the other, in no particular order.
/// Entry i of both lists describes one intersection.
Status intersectCurves(const FitCurve& curveA, const FitCurve& curveB, DoubleArray& listA, DoubleArray& listB,
                       double tolerance);

/// Appends the pair, in the caller's order, unless either parameter is in its list already.
void addPairUnique(ParamPair pair, CurveOrder order, DoubleArray& listA, DoubleArray& listB);

/// Appends those ends of A that lie on B.
void addEndPointHits(const FitCurve& curveA, const FitCurve& curveB, DoubleArray& listA, DoubleArray& listB,
                     double tolerance);

/// The angles, none to two, with x cos a + y sin a + c = 0. `Unsupported` when x and y vanish.
Result<DoubleArray> solveCosSin(double x, double y, double c);

enum class Side { Right = -1, None = 0, Left = 1 };

/// To which side the path turns from A into B; where their tangents are parallel, the curvatures decide.
Result<Side> cornerSide(const FitCurve& curveA, const FitCurve& curveB, const ParamPair& corner);

} // namespace zkx::fit
