#pragma once

#include "kit/db/entity.h"

namespace zkx {

struct LineFields {
    OdGePoint3d start, end;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
};

class OdDbLine : public OdDbPlanarClass<OdDbLine, OdDbKind::Line, LineFields> {
public:
    OdGePoint3d startPoint() const { return fields_.start; }
    OdGePoint3d endPoint() const { return fields_.end; }
    void setStartPoint(const OdGePoint3d& point) { fields_.start = point; }
    void setEndPoint(const OdGePoint3d& point) { fields_.end = point; }
};

struct PointFields {
    OdGePoint3d position;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
    double xAxisAngle = 0;
};

class OdDbPoint : public OdDbPlanarClass<OdDbPoint, OdDbKind::Point, PointFields> {
public:
    OdGePoint3d position() const { return fields_.position; }
    void setPosition(const OdGePoint3d& point) { fields_.position = point; }
};

struct CircleFields {
    OdGePoint3d center; ///< in the plane
    double radius = 0;
    double thickness = 0;
    OdGeVector3d normal = kZAxis;
};

/// What circles and arcs share. Neither is a kind of the other.
template <class Self, OdDbKind Kind, class Fields>
class OdDbCircularClass : public OdDbPlanarClass<Self, Kind, Fields> {
public:
    OdGePoint3d center() const { return this->toWorld(this->fields_.center); }
    double radius() const { return this->fields_.radius; }
    void setCenter(const OdGePoint3d& center) { this->fields_.center = this->toPlane(center); }
    void setRadius(double radius) { this->fields_.radius = radius; }
};

class OdDbCircle : public OdDbCircularClass<OdDbCircle, OdDbKind::Circle, CircleFields> {};

struct ArcFields : CircleFields {
    double startAngle = 0, endAngle = 0;
};

/// Runs counter-clockwise about its normal. The angles are kept as they are given.
class OdDbArc : public OdDbCircularClass<OdDbArc, OdDbKind::Arc, ArcFields> {
public:
    double startAngle() const { return fields_.startAngle; }
    double endAngle() const { return fields_.endAngle; }
    void setStartAngle(double angle) { fields_.startAngle = angle; }
    void setEndAngle(double angle) { fields_.endAngle = angle; }
};

struct EllipseFields {
    OdGePoint3d center;
    OdGeVector3d normal = kZAxis;
    OdGeVector3d majorAxis = kXAxis; ///< from the centre to the end of the axis
    double radiusRatio = 1;
    double startParam = 0, endParam = kTwoPi;
};

/// All in the world. The point at parameter t is centre + cos t * major axis + sin t * minor axis.
class OdDbEllipse : public OdDbPlanarClass<OdDbEllipse, OdDbKind::Ellipse, EllipseFields> {
public:
    /// The fields, with a unit normal.
    EllipseFields get() const;

    /// Raises OdResult::InvalidInput when the major axis has no length or a value is not finite.
    void set(const EllipseFields& ellipse);

    OdGeVector3d majorAxis() const { return fields_.majorAxis; }
    OdGeVector3d minorAxis() const { return normal().crossProduct(fields_.majorAxis) * fields_.radiusRatio; }
    OdGePoint3d pointAt(double param) const;
    OdGePoint3d getStartPoint() const { return pointAt(fields_.startParam); }
    OdGePoint3d getEndPoint() const { return pointAt(fields_.endParam); }
};

/// All in the world. A file may give control points, fit points or both; `completeDerivedGeometry` supplies the
/// former from the latter.
struct SplineFields {
    static constexpr std::uint16_t kClosed = 1, kPeriodic = 2, kRational = 4, kPlanar = 8, kLinear = 16;

    std::uint16_t flags = 0;
    std::int32_t degree = 3;
    OdGeVector3d normal = kZAxis;
    double knotTolerance = 1e-10, controlTolerance = 1e-10, fitTolerance = 0;
    OdArray<double> knots;
    OdArray<OdGePoint3d> controlPoints;
    OdArray<double> weights; ///< empty unless rational
    OdArray<OdGePoint3d> fitPoints;
    OdGeVector3d startTangent, endTangent; ///< zero: none given
};

class OdDbSpline : public OdDbPlanarClass<OdDbSpline, OdDbKind::Spline, SplineFields> {
public:
    /// Whether the first and last control points (or, without any, fit points) coincide.
    bool isClosed() const;

    std::size_t numFitPoints() const { return fields_.fitPoints.size(); }
    OdGePoint3d getFitPointAt(std::size_t index) const { return fields_.fitPoints[index]; }

    /// Makes it the cubic through `points`, and drops the control points.
    void setFitData(OdArray<OdGePoint3d> points, double tolerance = 0, const OdGeVector3d& startTangent = {},
                    const OdGeVector3d& endTangent = {});
};

struct InfiniteLineFields {
    OdGePoint3d basePoint;
    OdGeVector3d direction = kXAxis;
};

class OdDbRay : public OdDbEntityClass<OdDbRay, OdDbEntity, OdDbKind::Ray, InfiniteLineFields> {};
class OdDbXline : public OdDbEntityClass<OdDbXline, OdDbEntity, OdDbKind::Xline, InfiniteLineFields> {};

} // namespace zkx
