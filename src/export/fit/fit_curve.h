#pragma once

#include "export/fit/fit_function.h"
#include "export/fit/knot_vector.h"
#include "export/fit/planar_box.h"
#include "export/fit/point_sink.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace zkx::fit {

class FitCurve;
class NurbsCurve;

using CurvePtr = std::unique_ptr<FitCurve>;

enum class CurveKind : std::int32_t { Line = 0, Arc = 2, Nurbs = 4, General = 7 };
enum class CurveEnd { Start, End };
enum class Bounds { Loose, Tight };
enum class StartPoint { Counts, Skipped };
enum class ZeroParam { Counts, Skipped };

struct PointAndDerivative {
    Vector3 point;
    Vector3 derivative;
};

struct Derivatives {
    Vector3 point;
    Vector3 first;
    Vector3 second;
};

struct HomogeneousPoint {
    Vector3 point; ///< multiplied by the weight
    double weight = 0;
};

struct CurveFrame {
    Vector3 point;
    Vector3 tangent;              ///< of unit length
    double curvature = kInfinite; ///< positive for a turn counter-clockwise about the axis
    double speed = 0;
};

/// The point of a curve that is nearest to some other.
struct Foot {
    Vector3 point;
    double t = 0;
    double squaredDistance = kInfinite * kInfinite;

    double distance() const { return std::sqrt(squaredDistance); }
};

/// The nearest and the farthest parameters met on either side of 0; a parameter of 0 belongs to both sides.
struct ParamExtremes {
    double minPositive = kInfinite;
    double maxPositive = -kInfinite;
    double maxNonPositive = -kInfinite;
    double minNonPositive = kInfinite;

    void include(const DoubleArray& params, ZeroParam zero);
};

class FitVisitor : public FitObject {
public:
    virtual Status visitCurve(const FitCurve& curve) = 0;
    virtual Status visitNurbs(const NurbsCurve& curve) = 0;
    virtual Status visitNurbsAlternate(const NurbsCurve& curve) = 0;
};

/// A parametric curve over [start, end], perhaps periodic.
///
/// A subclass supplies its range and its points, and derivatives if it can; everything else has a default in terms of
/// those, or answers `Unsupported`. Points are three-dimensional, but lengths, turns and crossings are those seen
/// along z. A curve made from another by `makeOffset`, `makeArcLengthCurve` or `transformedCopy` may refer to it, and
/// to the transform, and must outlive neither.
class FitCurve : public FitObject {
public:
    virtual CurvePtr clone() const = 0;

    // What the curve is

    virtual double startParam() const = 0;
    virtual double endParam() const = 0;
    /// 0 when the curve is not periodic.
    virtual double period() const = 0;
    virtual CurveKind kind() const { return CurveKind::General; }
    /// Larger for curves that cost more to work with.
    virtual int complexityEstimate() const;
    /// An attribute that conversions carry over.
    virtual int curveTag() const { return 0; }
    virtual bool isRational() const { return false; }
    bool isDegenerate() const { return startParam() + kZero > endParam(); }
    bool isBounded() const { return startParam() > -kInfinite && endParam() < kInfinite; }
    bool isClosed() const;
    /// t within the range, by fewer than 1000 periods and by snapping to an end; nothing when it lies outside.
    std::optional<double> normalizeParam(double t) const;

    // Evaluation

    virtual Result<Vector3> pointAt(double t) const = 0;
    virtual Result<PointAndDerivative> pointAndDerivativeAt(double) const { return Status::Unsupported; }
    virtual Result<Derivatives> derivativesAt(double) const { return Status::Unsupported; }
    virtual Result<HomogeneousPoint> homogeneousPointAt(double t) const;
    /// Where the curve stands still, the tangent follows the second derivative and the curvature is `kInfinite`.
    virtual Result<CurveFrame> frameAt(double t, const Vector3& axis) const;
    Result<double> curvatureAt(double t, const Vector3& axis = kZAxis) const;
    Result<Vector3> startPoint() const { return pointAt(startParam()); }
    Result<Vector3> endPoint() const { return pointAt(endParam()); }

    // Measures

    /// Widens the box by the curve, or by its image when there is a transform.
    virtual Status extents(Bounds, PlanarBox&, const FitTransform*) const { return Status::Unsupported; }
    Status tightExtents(PlanarBox& box, const FitTransform* transform) const
    {
        return extents(Bounds::Tight, box, transform);
    }
    virtual Result<double> integrate(const FitFunction& function, double a, double b) const;
    Result<double> planarLength() const;
    /// Adds twice the signed area that the curve sweeps about the axis through the origin.
    Status addDoubleArea(double& sum, const Vector3& axis = kZAxis) const;

    // Searches

    /// Stops at the first foot within the tolerance, and passes over those within `kResolution` of `excludedT`.
    /// It searches from the breaks and the sample parameters, so it can miss a foot that lies near none of them.
    Result<Foot> closestPoint(const Vector3& point, double tolerance, double excludedT = kInfinite) const;
    /// The foot to which a local search leads from the seed; `NoResult` when that lies outside the range.
    Result<Foot> closestPointFrom(const Vector3& point, double seed) const;
    Result<Foot> closestPointOrEnd(const Vector3& point, StartPoint start) const;
    virtual bool isPointOn(const Vector3& point, double tolerance) const;
    /// The parameter near the seed whose tangent line passes through the point.
    Result<double> tangentFromPoint(const Vector3& point, double seed) const;
    /// Adds both parameters of each crossing to an ascending list.
    virtual Status selfIntersections(DoubleArray& params, double tolerance) const;
    /// Widens the extremes by the parameters, on the other curve, of its intersections with this one.
    virtual Status intersectionsWith(const FitCurve& other, ZeroParam zero, ParamExtremes& extremes) const;
    virtual Status addCrossingCount(const FitCurve& /*other*/, int& /*count*/) const { return Status::Unsupported; }

    // Sampling

    /// Hands the sink a polyline over [a, b] whose chords stay within the tolerance, through the transform if there is
    /// one. The default needs only points, is repeatable, and stops with `TooMany` after 4096 of them.
    virtual Status sample(double a, double b, double tolerance, const FitTransform* transform,
                          FitPointSink& sink) const;
    Status sampleAll(double tolerance, const FitTransform* transform, FitPointSink& sink) const;
    /// Seeds for searches in [from, to]; by default five, evenly spaced.
    virtual Status appendSampleParams(DoubleArray& params, double from, double to) const;
    /// The same, for the whole range.
    Result<DoubleArray> sampleParams() const;

    // Breaks

    /// Where the curve is less than `continuity` times differentiable.
    virtual Result<DoubleArray> breakParams(int /*continuity*/) const { return DoubleArray{}; }
    /// The next corner; `NoResult`, with the end parameter, when there is none.
    virtual Result<double> nextBreakAfter(double) const { return {Status::NoResult, endParam()}; }
    /// Counts one more piece, and cuts it off up to the next corner. `NoResult` when this curve itself is that piece.
    Result<CurvePtr> splitAtNextBreak(int& count);

    // Editing

    /// These three change the range alone.
    virtual Status trim(double /*a*/, double /*b*/) { return Status::Unsupported; }
    virtual Status setStart(double) { return Status::Unsupported; }
    virtual Status setEnd(double) { return Status::Unsupported; }
    /// As `trim`, but what lies outside [a, b] may be gone for good.
    virtual Status trimmedSelf(double a, double b) { return trim(a, b); }
    virtual void moveEndPoint(CurveEnd, const Vector3&) {}
    virtual Status reverse() { return Status::Unsupported; }
    virtual Status translate(const Vector3&) { return Status::Unsupported; }
    virtual bool canTransformInPlace() const { return false; }
    virtual Status transformInPlace(const FitTransform&) { return Status::Unsupported; }

    // Derived curves

    Result<CurvePtr> transformedCopy(const FitTransform& transform) const;
    /// A positive distance lies to the left, seen against the normal.
    CurvePtr makeOffset(double distance, const Vector3& normal = kZAxis) const;
    /// `OffsetTooLarge` when the offset at that distance would fold over.
    virtual Status checkOffsetDistance(double /*distance*/) const { return Status::Unsupported; }
    /// The part [a, b], with the planar length from a as its parameter.
    virtual Result<CurvePtr> makeArcLengthCurve(double a, double b) const;
    virtual Result<CurvePtr> toNurbs(double tolerance) const;
    /// Knots on which a cubic can follow the curve within the tolerance. Where that takes more than `kMaxKnots`, or a
    /// point cannot be had on the way, it is tried again with 4, 16, ... times the tolerance, ten times in all. They
    /// are periodic when the curve closes smoothly. A negative tolerance is taken as it is, and refuses every span.
    Result<KnotVector> knotSequence(double tolerance) const;
    /// How far the span [t, t + h] is from a cubic, by fourth differences. `NoResult`, with the estimate, when that
    /// exceeds the tolerance.
    Result<double> spanError(double t, double h, double tolerance) const;

    // Storing and visiting

    virtual Status serialize(ByteBuffer&) const { return Status::Unsupported; }
    virtual int serializedSize() const { return 0; }
    virtual Status accept(FitVisitor& visitor) const { return visitor.visitCurve(*this); }
    virtual Status acceptAlternate(FitVisitor&) const { return Status::Unsupported; }
};

} // namespace zkx::fit
