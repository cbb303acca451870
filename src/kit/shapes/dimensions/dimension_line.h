#pragma once

#include "kit/db/entities/dimensions.h"
#include "kit/shapes/dimensions/arrowhead.h"
#include "kit/shapes/dimensions/dimension_text.h"

/// The parts that dimensions are made of. All lengths are those of a scaled style, in the dimension's plane.
namespace zkx {

/// The text of a dimension, and the box that lines keep clear of.
class DimensionLabel {
public:
    DimensionLabel(const DimensionFields& dimension, const DimensionVariables& style, MeasurementKind kind,
                   double measurement, const OdDbDatabase* database);

    /// Turns it to the horizontal or, readably, along `line`; unless the dimension fixes its rotation.
    void orient(const OdGeVector2d& line, bool horizontal);
    void moveTo(const OdGePoint2d& center) { center_ = center; }

    bool isEmpty() const { return text_.contents.empty(); }
    const OdGePoint2d& center() const { return center_; }
    const OdGeVector2d& direction() const { return direction_; }
    /// How far the box reaches from its centre in the direction of a unit vector.
    double reach(const OdGeVector2d& unit) const;
    bool covers(const OdGePoint2d& point) const;

    void draw(const Sketch& sketch, const DimensionVariables& style) const;

private:
    MTextFields text_;
    OdGeVector2d horizontal_;
    double fixedRotation_;
    OdGeVector2d halfSize_;
    OdGePoint2d center_;
    OdGeVector2d direction_{1.0, 0.0};
};

/// The straight line or the counter-clockwise arc that a dimension line follows, by distance from its start.
/// It runs on beyond both ends.
class DimensionPath {
public:
    static DimensionPath straight(const OdGePoint2d& start, const OdGeVector2d& unitDirection, double length);
    static DimensionPath round(const OdGePoint2d& center, double radius, double startAngle, double sweep);

    double length() const { return length_; }
    OdGePoint2d at(double distance) const;
    OdGeVector2d tangentAt(double distance) const;
    /// Where `point` projects to.
    double distanceOf(const OdGePoint2d& point) const;
    /// Draws the stretch between two distances, less what `label` covers.
    void draw(Sketch& sketch, double from, double to, const DimensionLabel& label) const;

private:
    void drawWhole(Sketch& sketch, double from, double to) const;

    OdGePoint2d origin_; ///< The start, or the centre.
    OdGeVector2d direction_;
    double radius_ = 0.0; ///< 0 when it is straight.
    double length_ = 0.0;
};

enum class DimensionEnd { First, Second };

/// The arrowhead that the style gives that end: its own block when DIMSAH asks for separate ones.
Arrowhead arrowheadOf(const DimensionVariables& style, DimensionEnd end);

/// How far from a line in the direction `tangent` the style puts the middle of a label that is already oriented.
/// `outwards` points away from what is measured.
OdGeVector2d labelOffset(const DimensionLabel& label, const DimensionVariables& style, const OdGeVector2d& tangent,
                         const OdGeVector2d& outwards);

/// Fits label and arrowheads between the ends of `path` or outside them, places the label unless the user has, and
/// draws the dimension line with its arrowheads.
void drawDimensionLine(const Sketch& sketch, const DimensionPath& path, const OdGeVector2d& outwards,
                       const DimensionFields& dimension, const DimensionVariables& style, DimensionLabel& label);

} // namespace zkx
