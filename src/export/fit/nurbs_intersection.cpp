/*
 * Finds where a spline meets another curve or itself, by guessing from chords and then refining.
 * For another curve, `crossingParamsOn` walks the spans, `ChordWalk` turns chords that cross into
 * pairs of parameters, and a local solver settles each pair; extremes and counts are both taken
 * from the resulting list. For the curve itself, spans are compared in pairs, and only those whose
 * boxes overlap are searched.
 */
#include "export/fit/nurbs_curve.h"

#include "export/fit/curve_intersector.h"
#include "export/fit/curve_pair_solver.h"
#include "export/fit/line_crossing.h"

namespace zkx::fit {

namespace {

constexpr int kChordsPerDegree = 3;

/// Follows a curve chord by chord, and guesses from each where the curve crosses another.
class ChordWalk {
public:
    explicit ChordWalk(const FitCurve& other) : other_(other)
    {
        if (const auto* line = dynamic_cast<const LineCurve*>(&other))
            lineTest_.emplace(*line);
    }

    Status status() const { return lineTest_ ? lineTest_->status() : Status::Ok; }

    /// The first parameter of each is on the curve walked.
    const std::vector<ParamPair>& seeds() const { return seeds_; }

    void stepTo(const Vector3& point, double t)
    {
        // The line test is given each point, the first included; any other curve needs two points
        // to make a chord.
        if (lineTest_)
            crossLine(point, t);
        else if (previous_)
            crossCurve(point, t);
        previous_ = point;
        previousT_ = t;
    }

private:
    void crossLine(const Vector3& point, double t)
    {
        // The weight is the share of the previous point, hence the order of the arguments: between
        // t = 1 and t = 2, a weight of 0.25 gives 1.75.
        if (const auto crossing = lineTest_->crossingAt(point))
            seeds_.push_back({std::lerp(t, previousT_, crossing->weight), crossing->lineT});
    }

    void crossCurve(const Vector3& point, double t)
    {
        DoubleArray fractions;
        DoubleArray params;
        intersectCurves(LineCurve(*previous_, point - *previous_), other_, fractions, params, kResolution);
        for (int i = 0; i < fractions.count(); ++i)
            seeds_.push_back({std::lerp(previousT_, t, fractions[i]), params[i]});
    }

    const FitCurve& other_;
    std::optional<LineCrossingTest> lineTest_;
    std::optional<Vector3> previous_;
    double previousT_ = 0;
    std::vector<ParamPair> seeds_;
};

} // namespace

/// The parameters on the other curve, ascending and distinct.
Result<DoubleArray> NurbsCurve::crossingParamsOn(const FitCurve& other) const
{
    ChordWalk walk(other);
    const auto pieces = spans();
    if (!pieces || failed(walk.status()))
        return pieces ? walk.status() : pieces.status();

    for (const KnotSpan& span : *pieces) {
        const bool opens = &span == &pieces->front();
        const auto visit = [&](int step, const HomogeneousPoint& here, double t) {
            // A later span starts where the one before ended, and that point has been walked.
            // Passing it again would make a chord of no length.
            if (step > 0 || opens)
                walk.stepTo(here.point / here.weight, t);
            return Status::Ok;
        };
        if (const Status status = walkSpan(span, kChordsPerDegree * degree(), visit); failed(status))
            return status;
    }

    DoubleArray params;
    for (const ParamPair& seed : walk.seeds()) {
        // Chords may cross where the curve does not, so a seed without a result is dropped. A
        // crossing near the joint of two chords can be found from both, so equal parameters are
        // stored once.
        const auto crossing = localIntersection(*this, other, seed, kZero);
        if (crossing)
            params.insertUnique(crossing->b, kZero);
        else if (crossing.status() != Status::NoResult)
            return crossing.status();
    }
    return params;
}

Status NurbsCurve::intersectionsWith(const FitCurve& other, ZeroParam zero, ParamExtremes& extremes) const
{
    const auto params = crossingParamsOn(other);
    extremes.include(*params, zero);
    return params.status();
}

Status NurbsCurve::addCrossingCount(const FitCurve& other, int& count) const
{
    const auto params = crossingParamsOn(other);
    count += params->count();
    return params.status();
}

Status NurbsCurve::selfIntersections(DoubleArray& params, double tolerance) const
{
    const auto pieces = spans();
    if (!pieces)
        return pieces.status();
    std::vector<PlanarBox> boxes;
    std::vector<DoubleArray> seeds;
    for (const KnotSpan& span : *pieces) {
        // With positive weights a span lies within the hull of these control points, so spans
        // whose boxes are apart cannot meet.
        boxes.push_back(controlBox(span.index - degree(), degree() + 1));
        appendSampleParams(seeds.emplace_back(), span.from, span.to);
    }

    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i; j < boxes.size(); ++j)
            if (boxes[i].overlaps(boxes[j]))
                if (const Status status =
                        addSelfCrossings(*this, seeds[i], seeds[j], tolerance, params, ShortChords::Skipped);
                    failed(status))
                    return status;
    return Status::Ok;
}

} // namespace zkx::fit
