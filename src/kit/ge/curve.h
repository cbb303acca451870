#pragma once

#include "kit/ge/entity_type.h"
#include "kit/ge/interval.h"
#include "kit/ge/point.h"

#include <type_traits>
#include <vector>

namespace zkx {

/// A parametric curve in the plane or in space. Every kind is a value that can be copied.
template <class Point> class OdGeCurve {
public:
    using Vector = decltype(Point() - Point());

    virtual ~OdGeCurve() = default;

    virtual OdGeEntityType type() const = 0;
    virtual OdGeInterval getInterval() const = 0;
    virtual Point evalPoint(double t) const = 0;

    /// The parameter of the point of the curve that `point` projects to, however far away it lies.
    virtual double paramOf(const Point& point) const = 0;
    virtual bool isClosed() const { return startPoint().isEqualTo(endPoint()); }

    Point startPoint() const { return evalPoint(getInterval().lowerBound()); }
    Point endPoint() const { return evalPoint(getInterval().upperBound()); }

    /// Appends a polyline that runs from `from` to `to`, both included, and strays from the curve by at most
    /// `deviation`. A deviation that is not finite and positive means that the tangent turns by at most 15 degrees a
    /// segment. However fine the deviation, an arc gets a few thousand points at most, and a spline as many beyond
    /// its spans.
    void getSamplePoints(double from, double to, double deviation, std::vector<Point>& points,
                         std::vector<double>* params = nullptr) const;

    /// The same over the whole interval.
    std::vector<Point> getSamplePoints(double deviation) const;

protected:
    static constexpr double kDefaultTurn = toRadians(15);
    static constexpr int kMaxSegments = 4096;

    /// Appends the parameters of the samples strictly between `low` and `high`, ascending. `deviation` is positive,
    /// or 0 for the default.
    virtual void appendInnerParams(double low, double high, double deviation, std::vector<double>& params) const = 0;

    static constexpr OdGeEntityType typeByDimension(OdGeEntityType inPlane, OdGeEntityType inSpace)
    {
        return std::is_same_v<Point, OdGePoint2d> ? inPlane : inSpace;
    }
};

/// The points root + t * vector, over [0, 1] unless set otherwise. Nothing is clamped to that interval.
template <class Point> class OdGeLineSeg final : public OdGeCurve<Point> {
public:
    using typename OdGeCurve<Point>::Vector;

    OdGeLineSeg() = default;
    OdGeLineSeg(const Point& start, const Point& end) : root_(start), tip_(end), vector_(end - start) {}
    OdGeLineSeg(const Point& root, const Vector& vector) : root_(root), tip_(root + vector), vector_(vector) {}

    void set(const Point& start, const Point& end) { *this = OdGeLineSeg(start, end); }
    void setInterval(const OdGeInterval& interval) { interval_ = interval; }

    OdGeEntityType type() const override
    {
        return this->typeByDimension(OdGeEntityType::LineSeg2d, OdGeEntityType::LineSeg3d);
    }
    OdGeInterval getInterval() const override { return interval_; }
    Point evalPoint(double t) const override { return t == 1 ? tip_ : t == 0 ? root_ : root_ + vector_ * t; }
    double paramOf(const Point& point) const override
    {
        return vector_.lengthSqrd() > 0 ? (point - root_).dotProduct(vector_) / vector_.lengthSqrd() : 0;
    }

    double length() const { return vector_.length() * interval_.length(); }

    /// From the nearest point within the interval.
    double distanceTo(const Point& point) const { return evalPoint(interval_.clamp(paramOf(point))).distanceTo(point); }

private:
    void appendInnerParams(double, double, double, std::vector<double>&) const override {}

    Point root_;
    Point tip_; // kept beside the vector, so that both ends come back exactly as given
    Vector vector_;
    OdGeInterval interval_{0, 1};
};

/// The points centre + a cos t * major axis + b sin t * minor axis. The axes are at right angles; their order gives
/// the direction of travel. Evaluation and sampling take any t.
template <class Point> class OdGeEllipArc : public OdGeCurve<Point> {
public:
    using typename OdGeCurve<Point>::Vector;

    OdGeEllipArc() = default;
    OdGeEllipArc(const Point& center, const Vector& majorAxis, const Vector& minorAxis, double majorRadius,
                 double minorRadius, double startAngle = 0, double endAngle = kTwoPi);

    void set(const Point& center, const Vector& majorAxis, const Vector& minorAxis, double majorRadius,
             double minorRadius, double startAngle = 0, double endAngle = kTwoPi)
    {
        *this = OdGeEllipArc(center, majorAxis, minorAxis, majorRadius, minorRadius, startAngle, endAngle);
    }

    /// The start is kept as given. An end below it is raised by whole turns.
    void setAngles(double startAngle, double endAngle);

    const Point& center() const { return center_; }
    const Vector& majorAxis() const { return majorAxis_; }
    const Vector& minorAxis() const { return minorAxis_; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }
    double sweep() const { return angles_.length(); }

    OdGeEntityType type() const override
    {
        return this->typeByDimension(OdGeEntityType::EllipArc2d, OdGeEntityType::EllipArc3d);
    }
    OdGeInterval getInterval() const override { return angles_; }
    Point evalPoint(double t) const override;

    /// The eccentric angle, within one turn from the start. The arc's ends give its own bounds.
    double paramOf(const Point& point) const override;

private:
    void appendInnerParams(double low, double high, double deviation, std::vector<double>& params) const override;

    /// Halves the steps of the chain from `low` through `params[first]` and those after it to `high` until none turns
    /// by more than the default turn, down to a finest step and within the bound on segments.
    void halveSharpSteps(double low, double high, std::size_t first, std::vector<double>& params) const;

    Point center_;
    Vector majorAxis_{1, 0};
    Vector minorAxis_{0, 1};
    double majorRadius_ = 1;
    double minorRadius_ = 1;
    OdGeInterval angles_{0, kTwoPi};
};

extern template class OdGeCurve<OdGePoint2d>;
extern template class OdGeCurve<OdGePoint3d>;
extern template class OdGeEllipArc<OdGePoint2d>;
extern template class OdGeEllipArc<OdGePoint3d>;

} // namespace zkx
