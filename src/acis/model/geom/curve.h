#pragma once

#include "acis/model/geom/bounding_box.h"
#include "acis/model/geom/points.h"
#include "acis/model/geom/record_forms.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace zkx::sat {

class Matrix4x4;
class c_NURBSCurve;
class c_NURBSSurface;

/// The way in which a stretch of a curve is run through.
enum class Direction { increasing, decreasing };

/// One end of a curve.
enum class CurveEnd { start, end };

/// What `c_Curve::samplePoints` is asked for.
struct Sampling {
    double chordTolerance = 0;
    int maxCount = 0;
    Direction direction = Direction::increasing;
    /// From `low` to `high`, in whichever order they stand; the whole curve when absent.
    std::optional<ParamRange> range;
};

/// A curve given in the parameter space of a surface.
struct SurfaceData {
    const c_NURBSCurve* curve = nullptr;
    const c_NURBSSurface* surface = nullptr;
    std::span<const double> knots;
};

/// Base of every curve of the library.
class c_Curve {
public:
    virtual ~c_Curve() = default;

    virtual std::string_view className() const = 0;
    bool sameType(const c_Curve& other) const { return className() == other.className(); }
    virtual bool sameCurve(const c_Curve& other) const { return this == &other; }

    /// A class that cannot be copied reports so and answers null.
    virtual std::unique_ptr<c_Curve> clone() const;
    /// A class that cannot be transformed reports so and stays as it is.
    virtual void transform(const Matrix4x4& matrix);

    virtual double minParam() const = 0;
    virtual double maxParam() const = 0;
    ParamRange range() const { return {minParam(), maxParam()}; }
    virtual bool validParameter(double /*t*/) const { return true; }
    virtual bool paramInInterval(double t, double t0, double t1, Direction direction) const;
    virtual bool isClosed() const { return false; }

    virtual std::optional<aPoint> getPointAt(double t) const = 0;
    /// The parameter of a point of the curve. A point off the curve gets that of a point near it.
    virtual double getParameterOf(const aPoint& p) const = 0;
    virtual bool contains(const aPoint& p) const = 0;
    virtual std::optional<aPoint> closestPoint(const aPoint& p) const;
    virtual aVector tangentAt(const aPoint& p) const = 0;
    virtual std::vector<aPoint> samplePoints(const Sampling& /*sampling*/) const { return {}; }

    /// The NURBS curve that this one is or holds, or null.
    virtual const c_NURBSCurve* nurbsCurve() const { return nullptr; }
    virtual std::optional<SurfaceData> getSurfaceData() const { return std::nullopt; }
    virtual OldStyleEntity makeOldStyleEntity() const { return {}; }

protected:
    c_Curve() = default;
    c_Curve(const c_Curve&) = default;
    c_Curve& operator=(const c_Curve&) = default;
};

using CurveList = std::vector<std::unique_ptr<c_Curve>>;

/// A curve defined by weighted control points. An index out of range reads as the origin with weight 1, and is
/// ignored when written.
class c_ControlPointCurve : public c_Curve {
public:
    virtual int order() const = 0;
    int degree() const { return order() - 1; }
    virtual bool isRational() const;

    std::span<const pPoint> controlPoints() const { return points_; }
    int controlPointCount() const { return static_cast<int>(points_.size()); }
    /// The weighted control point. An index out of range is reported, and answers the origin with weight 1.
    pPoint getProjControlPoint(int index) const;
    std::optional<aPoint> getAffControlPoint(int index) const;
    struct AffineControlPoint {
        aPoint point;
        double weight = 1;
    };
    /// As `getProjControlPoint`, with the weight divided out of the point.
    AffineControlPoint getAffControlPointAndWeight(int index) const;
    void setProjControlPoint(int index, const pPoint& p);
    void setAffControlPoint(int index, const aPoint& p, double weight) { setProjControlPoint(index, {p, weight}); }

    /// The box of the control points.
    const BoundingBox& boundingBox() const { return box_; }
    double getParameterOfProj(const pPoint& p) const { return getParameterOf(p.toAffine()); }

    /// Raises the degree by one, keeping the shape. No curve of the library does so yet: each leaves itself as it is.
    virtual void degreeElevate() = 0;
    /// Joins `other` on at `end`, so that the tangent runs on through the joint, where the two meet within
    /// `tolerance`. No curve of the library does so yet: each answers false and stays as it is.
    virtual bool graftC1(const c_ControlPointCurve& other, CurveEnd end, double tolerance) = 0;

protected:
    c_ControlPointCurve() = default;
    explicit c_ControlPointCurve(std::vector<pPoint> points) : points_(std::move(points)), box_(points_) {}

    void replaceControlPoints(std::vector<pPoint> points);
    virtual void reportBadIndex(int /*index*/, std::string_view /*operation*/) const {}

private:
    bool hasIndex(int index) const { return index >= 0 && index < controlPointCount(); }

    std::vector<pPoint> points_;
    BoundingBox box_;
};

} // namespace zkx::sat
