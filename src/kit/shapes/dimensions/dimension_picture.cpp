/*
 * Builds the graphics of one dimension from its fields and scaled style, and works out the matrix
 * that places an existing picture block. PictureSketcher brings the definition points into the
 * dimension's plane, picks a routine by kind, and sends the resulting lines, arrowheads and label
 * to one shared sketch. The measurement is recorded when the label is made and the text position
 * when it is drawn, so a routine has to go through labelFor and then drawLabel. Drawing may swap
 * style values and ends by moving the picture out, so a sketcher serves a single draw.
 */
#include "kit/shapes/dimensions/dimension_picture.h"

#include "kit/db/database.h"
#include "kit/shapes/dimensions/dimension_line.h"
#include "kit/shapes/dimensions/scaled_style.h"

#include <algorithm>

namespace zkx {
namespace {

/// A leader that is steeper than this gets a horizontal landing before its text.
constexpr double kLandingSlope = toRadians(15.0);
// Directions with a smaller cross product count as parallel, and an oblique angle with a smaller
// sine as none. drawOrdinate multiplies it by a length, so that its test does not depend on the
// drawing's scale.
constexpr double kLeastSine = 1e-9;

struct Line {
    OdGePoint2d point;
    OdGeVector2d direction; ///< Of unit length.

    /// `point` when they are parallel.
    OdGePoint2d meet(const Line& other) const
    {
        // For unit vectors the cross product is the sine between them. From (0, 0) along (1, 0), a
        // line through (3, 4) along (0, 1) gives sine 1 and offset product 3, so they meet at (3,
        // 0).
        const double sine = direction.crossProduct(other.direction);
        return std::abs(sine) < kLeastSine
                   ? point
                   : point + direction * ((other.point - point).crossProduct(other.direction) / sine);
    }
};

/// One side of an angle: a direction from the vertex, and the stretch along it that the drawing itself shows.
struct Leg {
    OdGeVector2d direction;
    // Signed distances from the vertex with near <= far; near is negative when the stretch reaches
    // back past the vertex.
    double near;
    double far;
};

OdDbEntityProperties byBlockPen(const OdDbDatabase* database)
{
    return {.layer = database ? database->getLayerZeroId() : OdDbObjectId(),
            .linetype = database ? database->getLinetypeByBlockId() : OdDbObjectId(),
            .color = OdCmColor::byBlock(),
            .lineWeight = kLineWeightByBlock};
}

class PictureSketcher {
public:
    PictureSketcher(const OdDbDimension& dimension, const OdDbDatabase* database)
        : fields_(dimension.fields()), database_(database), style_(scaledStyle(dimension, fields_.style, database)),
          toPlane_(OdGeMatrix3d::worldToPlane(dimension.normal())), elevation_((toPlane_ * fields_.point10).z),
          sketch_(picture_.entities, byBlockPen(database), OdGeMatrix3d::translation(kZAxis * elevation_))
    {
    }

    DimensionPicture draw(OdDbKind kind)
    {
        switch (kind) {
        case OdDbKind::RotatedDimension: drawLinear(OdGeVector2d::fromAngle(fields_.rotation)); break;
        case OdDbKind::AlignedDimension: drawLinear(directionOf(fields_.point13, fields_.point14)); break;
        case OdDbKind::Angular3PointDimension: drawAngleOfPoints(); break;
        case OdDbKind::Angular2LineDimension: drawAngleOfLines(); break;
        case OdDbKind::RadialDimension: drawRadial(MeasurementKind::Radius); break;
        case OdDbKind::DiametricDimension: drawRadial(MeasurementKind::Diameter); break;
        default: drawOrdinate();
        }
        return std::move(picture_);
    }

private:
    OdGePoint2d plane(const OdGePoint3d& point) const { return (toPlane_ * point).xy(); }
    OdGeVector2d horizontal() const { return OdGeVector2d::fromAngle(-fields_.horizontalRotation); }

    OdGeVector2d directionOf(const OdGePoint3d& from, const OdGePoint3d& to) const
    {
        return (plane(to) - plane(from)).normalOr({1.0, 0.0});
    }

    DimensionLabel labelFor(double measurement, MeasurementKind kind)
    {
        picture_.measurement = measurement;
        return {fields_, style_, kind, measurement, database_};
    }

    // Runs once the label has its final place, because it also reports that place. The elevation
    // is added here, as this point does not pass through the sketch and its translation.
    void drawLabel(const DimensionLabel& label)
    {
        label.draw(sketch_, style_);
        picture_.textPosition = toPoint3d(label.center(), elevation_);
    }

    // The line starts dimexo away from the origin and ends dimexe beyond the foot, and is left out
    // if that end does not lie past that start. With a distance of 1, dimexo 0.5 and dimexe 0.25,
    // it covers 0.5 to 1.25.
    void drawExtensionLine(const OdGePoint2d& origin, const OdGePoint2d& foot, bool suppressed)
    {
        const OdGeVector2d direction = (foot - origin).normalOr({});
        if (!suppressed && origin.distanceTo(foot) + style_.dimexe > style_.dimexo)
            sketch_.withPen(style_.dimclre, style_.dimlwe)
                .line(origin + direction * style_.dimexo, foot + direction * style_.dimexe);
    }

    // Slides both measured points along the extension direction onto the dimension line through
    // point10. For direction (1, 0), points (0, 0) and (5, 2), and point10 at (5, 4), the feet are
    // (0, 4) and (5, 4) and the measurement is 5.
    void drawLinear(const OdGeVector2d& direction)
    {
        const bool isOblique = std::abs(std::sin(fields_.oblique)) > kLeastSine;
        const OdGeVector2d extension = isOblique ? direction.rotatedBy(fields_.oblique) : direction.perpVector();
        const Line line{plane(fields_.point10), direction};
        const OdGePoint2d first = plane(fields_.point13);
        const OdGePoint2d second = plane(fields_.point14);
        const OdGePoint2d start = line.meet({first, extension});
        const OdGePoint2d end = line.meet({second, extension});
        drawExtensionLine(first, start, style_.dimse1);
        drawExtensionLine(second, end, style_.dimse2);

        const double length = (end - start).dotProduct(direction);
        DimensionLabel label = labelFor(std::abs(length), MeasurementKind::Length);
        // The path starts at the first point's foot. If the second foot lies behind it, length is
        // negative and the direction is turned round, so that the path's own length stays
        // positive.
        drawDimensionLine(sketch_,
                          DimensionPath::straight(start, length < 0.0 ? -direction : direction, std::abs(length)),
                          (start - first).normalOr(extension), fields_, style_, label);
        drawLabel(label);
    }

    void drawAngleOfPoints()
    {
        const auto legTo = [&](const OdGePoint3d& point) {
            const double distance = plane(fields_.point15).distanceTo(plane(point));
            return Leg{directionOf(fields_.point15, point), distance, distance};
        };
        drawAngle(plane(fields_.point15), legTo(fields_.point13), legTo(fields_.point14), plane(fields_.point10));
    }

    /// Of the four angles between the lines, the one that holds the arc point is meant.
    void drawAngleOfLines()
    {
        const Line first{plane(fields_.point13), directionOf(fields_.point13, fields_.point14)};
        const Line second{plane(fields_.point15), directionOf(fields_.point15, fields_.point10)};
        const OdGePoint2d vertex = first.meet(second);
        // point16 is taken as plane coordinates already, while the other points go through
        // plane().
        const OdGeVector2d toArc = fields_.point16.xy() - vertex;
        const auto legOf = [&](const Line& line, const OdGePoint3d& end, const Line& other) {
            // The leg points to the side of the other line where the arc point lies. With the
            // other line along (0, 1), this one along (1, 0) and toArc (-1, 1), the cross products
            // are 1 and -1, so the leg turns to (-1, 0).
            const bool forwards =
                other.direction.crossProduct(toArc) * other.direction.crossProduct(line.direction) >= 0.0;
            const OdGeVector2d direction = forwards ? line.direction : -line.direction;
            const double a = (line.point - vertex).dotProduct(direction);
            const double b = (plane(end) - vertex).dotProduct(direction);
            return Leg{direction, std::min(a, b), std::max(a, b)};
        };
        drawAngle(vertex, legOf(first, fields_.point14, second), legOf(second, fields_.point10, first),
                  fields_.point16.xy());
    }

    // An arc that crosses the drawn stretch needs no extension line. For near 2 and far 5, radius
    // 7 is bridged from 5 to 7, radius 1 from 2 to 1, and radius 3 not at all.
    void drawLeg(const OdGePoint2d& vertex, const Leg& leg, double radius, bool suppressed)
    {
        if (radius < leg.near || radius > leg.far)
            drawExtensionLine(vertex + leg.direction * (radius < leg.near ? leg.near : leg.far),
                              vertex + leg.direction * radius, suppressed);
    }

    void drawAngle(const OdGePoint2d& vertex, Leg first, Leg second, const OdGePoint2d& onArc)
    {
        const double radius = vertex.distanceTo(onArc);
        // Comes before the swap below, while dimse1 and dimse2 still match their legs.
        drawLeg(vertex, first, radius, style_.dimse1);
        drawLeg(vertex, second, radius, style_.dimse2);

        const auto angleFromFirst = [&](const OdGeVector2d& to) {
            return wrapAngle(to.angle() - first.direction.angle());
        };
        // Paths run counter-clockwise, so the legs trade places when the arc point lies beyond the
        // second, and the style values of each end go with them. With legs at 0 and 90 degrees and
        // the arc point at 200, the arc starts at 90 and sweeps 270.
        if (angleFromFirst(onArc - vertex) > angleFromFirst(second.direction)) {
            std::swap(first, second);
            std::swap(style_.dimsd1, style_.dimsd2);
            std::swap(style_.dimblk1, style_.dimblk2);
        }
        const double sweep = angleFromFirst(second.direction);
        DimensionLabel label = labelFor(sweep, MeasurementKind::Angle);
        drawDimensionLine(sketch_, DimensionPath::round(vertex, radius, first.direction.angle(), sweep),
                          first.direction.rotatedBy(sweep / 2), fields_, style_, label);
        drawLabel(label);
    }

    /// The line runs from the centre, or the far side, to the chord point.
    void drawRadial(MeasurementKind kind)
    {
        const bool isDiameter = kind == MeasurementKind::Diameter;
        OdGePoint2d start = plane(fields_.point10);
        OdGePoint2d chord = plane(fields_.point15);
        const double length = start.distanceTo(chord);
        const OdGePoint2d center = isDiameter ? lerp(start, chord, 0.5) : start;
        const double radius = center.distanceTo(chord);
        const OdGePoint2d wanted = fields_.textPosition.xy();
        const bool isOutside = fields_.isTextPlacedByUser ? center.distanceTo(wanted) > radius : !style_.dimtix;
        // Makes the leader start at the end of the diameter that is nearer to the placed label.
        if (isDiameter && isOutside && fields_.isTextPlacedByUser &&
            start.distanceTo(wanted) < chord.distanceTo(wanted))
            std::swap(start, chord);

        const OdGeVector2d direction = (chord - start).normalOr({1.0, 0.0});
        const DimensionPath path = DimensionPath::straight(start, direction, length);
        DimensionLabel label = labelFor(length, kind);
        // Orientation comes first, because labelOffset expects an oriented label. The position set
        // next is final for a label inside; drawOuterLeader moves one outside unless the user
        // placed it.
        label.orient(direction, isOutside ? style_.dimtoh : style_.dimtih);
        label.moveTo(fields_.isTextPlacedByUser ? wanted
                                                : path.at(length / 2) + labelOffset(label, style_, direction, {}));

        Sketch lines = sketch_.withPen(style_.dimclrd, style_.dimlwd);
        const Arrowhead arrow = arrowheadOf(style_, DimensionEnd::Second);
        // A line across the circle is shortened to make room for the arrowhead. Without one the
        // leader makes room instead, and the arrowhead is turned round.
        const bool crossesCircle = !isOutside || style_.dimtofl;
        const double setBack = crossesCircle ? arrow.setBack() : 0.0;
        if (isOutside)
            drawOuterLeader(lines, {chord, direction}, crossesCircle ? 0.0 : arrow.setBack(), label);
        if (crossesCircle)
            path.draw(lines, isDiameter ? setBack : 0.0, length - setBack, label);
        else
            drawCenterMark(center, radius);
        arrow.draw(lines, chord, crossesCircle ? direction : -direction);
        if (isDiameter && crossesCircle)
            arrowheadOf(style_, DimensionEnd::First).draw(lines, start, -direction);
        drawLabel(label);
    }

    /// From the circle along `ray` to a label outside, which it places unless the user has.
    void drawOuterLeader(Sketch& lines, const Line& ray, double setBack, DimensionLabel& label) const
    {
        const OdGeVector2d along =
            ray.direction.dotProduct(label.direction()) < 0.0 ? -label.direction() : label.direction();
        // With level text, a ray at 45 degrees has cosine 0.71, below the 0.97 of 15 degrees, and
        // gets a landing; one at 10 degrees has 0.98 and gets none.
        const bool hasLanding = ray.direction.dotProduct(along) < std::cos(kLandingSlope);
        const OdGeVector2d lift = labelOffset(label, style_, along, {});
        const double reach = label.reach(along);
        if (!fields_.isTextPlacedByUser) {
            const OdGePoint2d knee = ray.point + ray.direction * std::max(fields_.leaderLength, 2 * style_.dimasz);
            label.moveTo(knee + along * (reach + (hasLanding ? style_.dimasz : 0.0)) + lift);
        }
        const OdGePoint2d foot = label.center() - lift;
        // A label lifted off the line is underlined to its far edge; one centred on the line is
        // met at its near edge.
        const OdGePoint2d end = foot + along * (lift.isZeroLength() ? -reach : reach);
        OdGePoint2d knee = end;
        if (hasLanding) {
            knee = ray.meet({foot, along});
            // A label placed by hand can put the crossing behind the circle point or under the
            // text. The knee then goes to dimasz before the text, and the first segment leaves the
            // ray to reach it.
            if ((knee - ray.point).dotProduct(ray.direction) < 0.0 || (foot - knee).dotProduct(along) < reach)
                knee = foot - along * (reach + style_.dimasz);
        }
        lines.line(ray.point + ray.direction * setBack, knee);
        lines.line(knee, end);
    }

    /// A negative DIMCEN asks for centre lines as well.
    void drawCenterMark(const OdGePoint2d& center, double radius)
    {
        const double size = std::abs(style_.dimcen);
        Sketch marks = sketch_.withPen(style_.dimclre, style_.dimlwe);
        for (const OdGeVector2d& axis : {horizontal(), horizontal().perpVector()}) {
            marks.line(center - axis * size, center + axis * size);
            // With dimcen -0.1 and radius 1 the cross reaches 0.1 each way and the arms run from
            // 0.2 to 1.1, just past the circle.
            if (style_.dimcen < 0.0 && radius > size)
                for (const OdGeVector2d& arm : {axis, -axis})
                    marks.line(center + arm * (2 * size), center + arm * (radius + size));
        }
    }

    void drawOrdinate()
    {
        const OdGeVector2d measured = fields_.usesXAxis ? horizontal() : horizontal().perpVector();
        const OdGePoint2d feature = plane(fields_.point13);
        const OdGePoint2d end = plane(fields_.point14);
        const OdGeVector2d along =
            (end - feature).dotProduct(measured.perpVector()) < 0.0 ? -measured.perpVector() : measured.perpVector();
        DimensionLabel label =
            labelFor(std::abs((feature - plane(fields_.point10)).dotProduct(measured)), MeasurementKind::Length);
        label.orient(along, false);
        const OdGeVector2d lift = labelOffset(label, style_, along, {});
        label.moveTo(fields_.isTextPlacedByUser ? fields_.textPosition.xy() : end + along * label.reach(along) + lift);

        Sketch lines = sketch_.withPen(style_.dimclre, style_.dimlwe);
        const OdGePoint2d start = feature + along * style_.dimexo;
        const OdGePoint2d last = lift.isZeroLength() ? end : end + along * (2 * label.reach(along));
        if (std::abs((end - feature).dotProduct(measured)) <= kLeastSine * feature.distanceTo(end)) {
            lines.line(start, last);
        } else {
            const double leg = 2 * style_.dimasz;
            // A slanted piece between two straight ones takes up the sideways offset. With dimasz
            // 1 and an extent of 10, the bend is at 6, the slant ends at 8 and the last leg
            // reaches 10. The max keeps the bend at least one leg from the feature.
            const OdGePoint2d bend = feature + along * std::max((end - feature).dotProduct(along) - 2 * leg, leg);
            lines.line(start, bend);
            lines.line(bend, end - along * leg);
            lines.line(end - along * leg, last);
        }
        drawLabel(label);
    }

    // A reference, so the dimension has to outlive the sketcher. The order of these members
    // matters: style_ is built from fields_, elevation_ from toPlane_, and sketch_ writes into
    // picture_.entities.
    const DimensionFields& fields_;
    const OdDbDatabase* database_;
    DimensionVariables style_;
    OdGeMatrix3d toPlane_;
    double elevation_;
    DimensionPicture picture_;
    Sketch sketch_;
};

/// Some writers draw the picture in the world: its text and arrowheads then lie in the dimension's own plane.
bool isDrawnInWorld(const OdDbBlockTableRecord& picture, const OdGeVector3d& normal)
{
    const auto members = picture.entities();
    return std::any_of(members.begin(), members.end(), [&](const OdDbEntity& member) {
        return member.normal().isEqualTo(normal, {.equalVector = 1e-6});
    });
}

} // namespace

DimensionPicture drawDimensionPicture(const OdDbDimension& dimension, const OdDbDatabase* database)
{
    return PictureSketcher(dimension, database).draw(dimension.kind());
}

OdGeMatrix3d pictureTransform(const OdDbDimension& dimension, const OdDbBlockTableRecord& picture)
{
    const DimensionFields& fields = dimension.fields();
    // One zero component would flatten the picture, so all three then fall back to 1.
    const OdGeVector3d scale = fields.blockScale.x * fields.blockScale.y * fields.blockScale.z != 0.0
                                   ? fields.blockScale
                                   : OdGeVector3d{1.0, 1.0, 1.0};
    // The height of the insertion point is only a copy of the dimension's elevation, which the picture has already.
    const OdGeMatrix3d inserted = OdGeMatrix3d::planeToWorld(dimension.normal()) *
                                  OdGeMatrix3d::translation({fields.blockPosition.x, fields.blockPosition.y, 0.0}) *
                                  OdGeMatrix3d::rotation(fields.blockRotation) *
                                  OdGeMatrix3d::scaling(scale.x, scale.y, scale.z);
    // For a picture drawn in the world, worldToPlane acts first; with no offset, rotation or scale
    // in the insertion it cancels planeToWorld and the picture stays where it is. With a normal
    // along Z the test would tell nothing, since ordinary plane members face Z too.
    if (dimension.normal() != kZAxis && isDrawnInWorld(picture, dimension.normal()))
        return inserted * OdGeMatrix3d::worldToPlane(dimension.normal());
    return inserted;
}

} // namespace zkx
