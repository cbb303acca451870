#include "kit/shapes/entity_transform.h"

#include "kit/db/visit.h"
#include "kit/shapes/spline_fitting.h"

namespace zkx {
namespace {

/// What a transform does to a plane. The new normal is chosen so that the plane's coordinates are never mirrored:
/// what ran counter-clockwise still does.
struct PlaneMap {
    PlaneMap(const OdGeMatrix3d& transform, const OdGeVector3d& oldNormal)
    {
        const OdGeMatrix3d toWorld = transform * OdGeMatrix3d::planeToWorld(oldNormal.normalOr(kZAxis));
        const OdGeVector3d area = toWorld.xAxis().crossProduct(toWorld.yAxis());
        normal = area.normalOr(oldNormal);
        scale = std::sqrt(area.length());
        matrix = OdGeMatrix3d::worldToPlane(normal) * toWorld;
    }

    OdGeVector2d vector(const OdGeVector2d& v) const { return (matrix * OdGeVector3d{v.x, v.y, 0.0}).xy(); }
    OdGePoint2d point(const OdGePoint2d& p, double elevation) const { return (matrix * toPoint3d(p, elevation)).xy(); }
    double angle(double radians) const { return vector(OdGeVector2d::fromAngle(radians)).angle(); }
    double elevation(double z) const { return (matrix * OdGePoint3d{0.0, 0.0, z}).z; }
    double thickness(double z) const { return matrix.zAxis().z * z; }

    template <class Fields> void setPlaneOf(Fields& fields) const
    {
        fields.normal = normal;
        if constexpr (requires { fields.thickness; })
            fields.thickness = thickness(fields.thickness);
        if constexpr (requires { fields.elevation; })
            fields.elevation = elevation(fields.elevation);
    }

    OdGeMatrix3d matrix; ///< From the old plane's coordinates to the new one's.
    OdGeVector3d normal;
    double scale;
};

class Transformer {
public:
    explicit Transformer(const OdGeMatrix3d& transform) : m_(transform) {}

    template <class Entity> void operator()(Entity& entity) const
    {
        if constexpr (std::is_base_of_v<OdDbBlockReference, Entity>)
            moveReference(entity);
        else if constexpr (std::is_base_of_v<OdDbText, Entity>)
            apply(static_cast<OdDbText&>(entity).fields());
        else if constexpr (!std::is_base_of_v<OdDbModelerEntity, Entity> && !std::is_same_v<OdDbProxyEntity, Entity>)
            apply(entity.fields());
    }

private:
    template <class... Values> void move(Values&... values) const { ((values = m_ * values), ...); }

    template <class Fields> PlaneMap movePlane(Fields& fields) const
    {
        const PlaneMap plane(m_, fields.normal);
        plane.setPlaneOf(fields);
        return plane;
    }

    /// For an entity whose normal is only the direction of its thickness.
    template <class Fields> void moveExtrusion(Fields& fields) const
    {
        const OdGeVector3d extrusion = m_ * fields.normal.normalOr(kZAxis);
        fields.normal = extrusion.normalOr(fields.normal);
        fields.thickness *= extrusion.length();
    }

    void apply(LineFields& line) const
    {
        move(line.start, line.end);
        moveExtrusion(line);
    }

    void apply(PointFields& point) const
    {
        move(point.position);
        moveExtrusion(point);
    }

    PlaneMap apply(CircleFields& circle) const
    {
        const PlaneMap plane = movePlane(circle);
        circle.center = plane.matrix * circle.center;
        circle.radius *= plane.scale;
        return plane;
    }

    void apply(ArcFields& arc) const
    {
        const PlaneMap plane = apply(static_cast<CircleFields&>(arc));
        const double sweep = arc.endAngle - arc.startAngle;
        arc.startAngle = plane.angle(arc.startAngle);
        arc.endAngle = std::abs(sweep) >= kTwoPi ? arc.startAngle + sweep : plane.angle(arc.endAngle);
    }

    /// The parameter at which the ellipse of two conjugate half axes is farthest from its centre.
    template <class Vector> static double majorParam(const Vector& u, const Vector& v)
    {
        const bool isPrincipal = std::abs(u.dotProduct(v)) <= 1e-12 * u.lengthSqrd() && u.length() >= v.length();
        return isPrincipal ? 0.0 : std::atan2(2 * u.dotProduct(v), u.lengthSqrd() - v.lengthSqrd()) / 2;
    }

    /// Gives `ellipse` the principal axes that go with the conjugate half axes u and v, and answers the shift of
    /// its parameter.
    template <class Ellipse, class Vector> static double setAxes(Ellipse& ellipse, const Vector& u, const Vector& v)
    {
        const double shift = majorParam(u, v);
        ellipse.majorAxis = u * std::cos(shift) + v * std::sin(shift);
        if (ellipse.majorAxis.length() > 0.0)
            ellipse.radiusRatio = (v * std::cos(shift) - u * std::sin(shift)).length() / ellipse.majorAxis.length();
        return shift;
    }

    void apply(EllipseFields& ellipse) const
    {
        const OdGeVector3d minor =
            ellipse.normal.normalOr(kZAxis).crossProduct(ellipse.majorAxis) * ellipse.radiusRatio;
        const double shift = setAxes(ellipse, m_ * ellipse.majorAxis, m_ * minor);
        if (std::abs(ellipse.endParam - ellipse.startParam) < kTwoPi - 1e-9) {
            ellipse.startParam = wrapAngle(ellipse.startParam - shift);
            ellipse.endParam = wrapAngle(ellipse.endParam - shift);
        }
        move(ellipse.center);
        movePlane(ellipse);
    }

    void apply(SplineFields& spline) const
    {
        moveAll(spline.controlPoints);
        moveAll(spline.fitPoints);
        move(spline.startTangent, spline.endTangent);
        movePlane(spline);
    }

    void apply(InfiniteLineFields& line) const
    {
        move(line.basePoint);
        line.direction = (m_ * line.direction).normalOr(line.direction);
    }

    void apply(FaceFields& face) const { moveAll(face.corners); }

    void apply(SolidFields& solid) const
    {
        const PlaneMap plane = movePlane(solid);
        for (OdGePoint3d& corner : solid.corners)
            corner = plane.matrix * corner;
    }

    void apply(PolylineFields& polyline) const
    {
        const double elevation = polyline.elevation;
        const PlaneMap plane = movePlane(polyline);
        polyline.constantWidth *= plane.scale;
        for (PolylineVertex& vertex : polyline.vertices) {
            vertex.point = plane.point(vertex.point, elevation);
            scaleAll(plane.scale, vertex.startWidth, vertex.endWidth);
        }
    }

    void apply(Polyline2dFields& polyline) const
    {
        const double elevation = polyline.elevation;
        const PlaneMap plane = movePlane(polyline);
        scaleAll(plane.scale, polyline.defaultStartWidth, polyline.defaultEndWidth);
        for (OdDb2dVertex& vertex : polyline.vertices) {
            vertex.position = toPoint3d(plane.point(vertex.position.xy(), elevation));
            scaleAll(plane.scale, vertex.startWidth, vertex.endWidth);
            if (vertex.flags & OdDbVertex::kHasTangent)
                vertex.tangent = plane.angle(vertex.tangent);
        }
    }

    void apply(HeavyPolylineFields<OdDbVertex>& polyline) const
    {
        for (OdDbVertex& vertex : polyline.vertices)
            move(vertex.position);
    }

    /// Turns, scales and shears what has a rotation, a width factor and an obliquing angle.
    template <class Fields> static void moveLettering(Fields& fields, double& height, const PlaneMap& plane)
    {
        const OdGeVector2d oldBaseline = OdGeVector2d::fromAngle(fields.rotation);
        const OdGeVector2d baseline = plane.vector(oldBaseline);
        const OdGeVector2d stem = plane.vector(oldBaseline.perpVector() + oldBaseline * std::tan(fields.oblique));
        const OdGeVector2d along = baseline.normalOr(oldBaseline);
        const double rise = along.crossProduct(stem);
        fields.rotation = along.angle();
        if (!(rise > 0.0))
            return;
        constexpr double kRoundingNoise = 1e-12;
        const auto update = [](double& field, double value) {
            if (std::abs(value - field) > kRoundingNoise * std::max(std::abs(field), 1.0))
                field = value;
        };
        update(height, height * rise);
        update(fields.widthFactor, fields.widthFactor * baseline.length() / rise);
        update(fields.oblique, std::atan2(along.dotProduct(stem), rise));
    }

    void apply(TextFields& text) const
    {
        const PlaneMap plane = movePlane(text);
        text.position = plane.matrix * text.position;
        text.alignmentPoint = toPoint3d(plane.point(text.alignmentPoint.xy(), text.alignmentPoint.z), text.position.z);
        moveLettering(text, text.height, plane);
    }

    void apply(ShapeFields& shape) const
    {
        move(shape.position);
        moveLettering(shape, shape.size, movePlane(shape));
    }

    void apply(MTextFields& text) const
    {
        const double scale = movePlane(text).scale;
        scaleAll(scale, text.height, text.width, text.actualWidth, text.actualHeight);
        move(text.location);
        text.direction = (m_ * text.direction).normalOr(text.direction);
    }

    void moveReference(OdDbBlockReference& reference) const
    {
        BlockReferenceFields& fields = reference.fields();
        const PlaneMap plane = movePlane(fields);
        const OdGeVector2d oldAxis = OdGeVector2d::fromAngle(fields.rotation);
        const double x = plane.vector(oldAxis).length();
        const double y = plane.vector(oldAxis.perpVector()).length();
        fields.position = plane.matrix * fields.position;
        fields.rotation = plane.angle(fields.rotation);
        fields.scale = {fields.scale.x * x, fields.scale.y * y, plane.thickness(fields.scale.z)};
        if (auto* grid = OdDbMInsertBlock::cast(&reference)) {
            grid->fields().columnSpacing *= x;
            grid->fields().rowSpacing *= y;
        }
        for (const auto& attribute : reference.attributes())
            (*this)(*attribute);
    }

    void apply(DimensionFields& dimension) const
    {
        const PlaneMap plane = movePlane(dimension);
        move(dimension.point10, dimension.point13, dimension.point14, dimension.point15);
        dimension.point16 = plane.matrix * dimension.point16;
        dimension.textPosition = plane.matrix * dimension.textPosition;
        dimension.rotation = plane.angle(dimension.rotation);
        dimension.horizontalRotation = wrapAngle(-plane.angle(-dimension.horizontalRotation));
        dimension.leaderLength *= plane.scale;
        dimension.block = {};
    }

    void apply(LeaderFields& leader) const
    {
        scaleAll(movePlane(leader).scale, leader.annotationHeight, leader.annotationWidth);
        moveAll(leader.vertices);
        move(leader.blockOffset, leader.annotationOffset);
        leader.xDirection = (m_ * leader.xDirection).normalOr(leader.xDirection);
    }

    void apply(ToleranceFields& tolerance) const
    {
        movePlane(tolerance);
        move(tolerance.location, tolerance.direction);
    }

    void apply(MlineFields& mline) const
    {
        const double scale = movePlane(mline).scale;
        mline.scale *= scale;
        move(mline.basePoint);
        for (MlineVertex& vertex : mline.vertices) {
            move(vertex.position);
            vertex.direction = (m_ * vertex.direction).normalOr(vertex.direction);
            vertex.miter = (m_ * vertex.miter).normalOr(vertex.miter);
            for (MlineElement& element : vertex.elements)
                for (auto* distances : {&element.parameters, &element.fillParameters})
                    for (double& distance : *distances)
                        distance *= scale;
        }
    }

    static void moveEdge(HatchEdge& edge, const PlaneMap& plane, double elevation)
    {
        const auto movePoint = [&](OdGePoint2d& point) { point = plane.point(point, elevation); };
        const auto turn = [](double& start, double& end, double by, bool counterClockwise) {
            start += counterClockwise ? by : -by;
            end += counterClockwise ? by : -by;
        };
        std::visit(Overloaded{[&](HatchLineEdge& line) {
                                  movePoint(line.start);
                                  movePoint(line.end);
                              },
                              [&](HatchArcEdge& arc) {
                                  movePoint(arc.center);
                                  arc.radius *= plane.scale;
                                  turn(arc.startAngle, arc.endAngle, plane.angle(0.0), arc.isCounterClockwise);
                              },
                              [&](HatchEllipseEdge& arc) {
                                  movePoint(arc.center);
                                  const double shift =
                                      setAxes(arc, plane.vector(arc.majorAxis),
                                              plane.vector(arc.majorAxis.perpVector() * arc.radiusRatio));
                                  turn(arc.startParam, arc.endParam, -shift, arc.isCounterClockwise);
                              },
                              [&](HatchSplineEdge& spline) {
                                  fitSpline(spline);
                                  std::ranges::for_each(spline.controlPoints, movePoint);
                              }},
                   edge);
    }

    void apply(HatchFields& hatch) const
    {
        const double elevation = hatch.elevation;
        const PlaneMap plane = movePlane(hatch);
        for (HatchLoop& loop : hatch.loops) {
            for (HatchVertex& vertex : loop.vertices)
                vertex.point = plane.point(vertex.point, elevation);
            for (HatchEdge& edge : loop.edges)
                moveEdge(edge, plane, elevation);
        }
        for (OdGePoint2d& seed : hatch.seedPoints)
            seed = plane.point(seed, elevation);
        for (OdHatchPatternLine& line : hatch.patternLines) {
            for (double& dash : line.dashes)
                dash *= plane.vector(OdGeVector2d::fromAngle(line.angle)).length();
            line.angle = plane.angle(line.angle);
            line.base = plane.point(line.base, elevation);
            line.offset = plane.vector(line.offset);
        }
        hatch.patternAngle = plane.angle(hatch.patternAngle);
        hatch.patternScale *= plane.scale;
    }

    void apply(ViewportFields& viewport) const
    {
        move(viewport.center);
        viewport.width *= m_.xAxis().length();
        viewport.height *= m_.yAxis().length();
    }

    void apply(RasterImageFields& image) const { move(image.origin, image.uPixel, image.vPixel); }
    void apply(Ole2FrameFields& frame) const { move(frame.upperLeft, frame.lowerRight); }

    template <class Points> void moveAll(Points& points) const
    {
        for (OdGePoint3d& point : points)
            move(point);
    }

    template <class... Lengths> static void scaleAll(double scale, Lengths&... lengths) { ((lengths *= scale), ...); }

    const OdGeMatrix3d& m_;
};

} // namespace

OdResult transformEntity(OdDbEntity& entity, const OdGeMatrix3d& transform)
{
    if (transform.isIdentity())
        return OdResult::Ok;
    if (entity.isAProxy() || OdDbModelerEntity::cast(&entity))
        return OdResult::NotApplicable;
    visitEntity(entity, Transformer(transform));
    return OdResult::Ok;
}

} // namespace zkx
