#pragma once

#include "kit/db/entities/text.h"

namespace zkx {

/// The points are named by their DXF groups, since each kind of dimension gives them a meaning of its own; the
/// kinds' accessors say which.
struct DimensionFields {
    OdGeVector3d normal = kZAxis;
    OdGePoint3d point10, point13, point14, point15; ///< in the world
    OdGePoint3d point16;                            ///< in the plane, as are the next two
    OdGePoint3d textPosition;
    OdGePoint3d blockPosition; ///< where the picture is inserted
    OdGeVector3d blockScale{1, 1, 1};
    double blockRotation = 0;
    OdString text; ///< empty or "<>": the measurement
    double textRotation = 0;
    double horizontalRotation = 0;
    double rotation = 0;     ///< rotated
    double oblique = 0;      ///< rotated and aligned
    double leaderLength = 0; ///< radial and diametric
    double measurement = 0;
    OdDbAttachment attachment = OdDbAttachment::MiddleCenter;
    OdDbLineSpacing spacingStyle = OdDbLineSpacing::AtLeast;
    double spacingFactor = 1;
    bool isTextPlacedByUser = false;
    bool isBlockExclusive = true;
    bool usesXAxis = false; ///< ordinate
    OdDbObjectId style;     ///< null stands for "Standard"
    OdDbObjectId block;     ///< the picture; `completeDerivedGeometry` draws one where it is null
};

/// Overrides of the style are extended data: see kit/db/dimension_overrides.h.
class OdDbDimension : public OdDbWithFields<OdDbDimension, OdDbEntity, DimensionFields> {
public:
    static constexpr std::string_view kClassName = "OdDbDimension";

    OdGeVector3d normal() const override { return fields_.normal.normalOr(kZAxis); }
    OdGePoint3d textPosition() const { return planeToWorld(fields_.textPosition, fields_.normal); }
    bool isUsingDefaultTextPosition() const { return !fields_.isTextPlacedByUser; }
    const OdString& dimensionText() const { return fields_.text; }
    OdDbObjectId dimensionStyle() const { return fields_.style; }
    OdDbObjectId dimBlockId() const { return fields_.block; }

    /// Set it before the text position.
    void setNormal(const OdGeVector3d& normal) { fields_.normal = normal.normalOr(kZAxis); }
    void setTextPosition(const OdGePoint3d& point) { fields_.textPosition = worldToPlane(point, fields_.normal); }
    void useSetTextPosition() { fields_.isTextPlacedByUser = true; }
    void useDefaultTextPosition() { fields_.isTextPlacedByUser = false; }
    void setDimensionText(OdString text) { fields_.text = std::move(text); }
    void setDimensionStyle(OdDbObjectId style) { fields_.style = style; }
};

/// The base of each kind of dimension, all of which keep their values in the one DimensionFields.
template <class Self, OdDbKind Kind> class OdDbDimensionClass : public OdDbEntityClass<Self, OdDbDimension, Kind> {
public:
    DimensionFields& fields() { return OdDbDimension::fields(); }
    const DimensionFields& fields() const { return OdDbDimension::fields(); }
};

/// The kinds that measure between the origins of two extension lines.
template <class Self, OdDbKind Kind> class OdDbTwoPointClass : public OdDbDimensionClass<Self, Kind> {
public:
    OdGePoint3d xLine1Point() const { return this->fields().point13; }
    OdGePoint3d xLine2Point() const { return this->fields().point14; }
    void setXLine1Point(const OdGePoint3d& point) { this->fields().point13 = point; }
    void setXLine2Point(const OdGePoint3d& point) { this->fields().point14 = point; }
};

class OdDbAlignedDimension : public OdDbTwoPointClass<OdDbAlignedDimension, OdDbKind::AlignedDimension> {
public:
    OdGePoint3d dimLinePoint() const { return fields().point10; }
    void setDimLinePoint(const OdGePoint3d& point) { fields().point10 = point; }
};

class OdDbRotatedDimension : public OdDbTwoPointClass<OdDbRotatedDimension, OdDbKind::RotatedDimension> {
public:
    OdGePoint3d dimLinePoint() const { return fields().point10; }
    double rotation() const { return fields().rotation; }
    void setDimLinePoint(const OdGePoint3d& point) { fields().point10 = point; }
    void setRotation(double rotation) { fields().rotation = rotation; }
};

class OdDb3PointAngularDimension
    : public OdDbTwoPointClass<OdDb3PointAngularDimension, OdDbKind::Angular3PointDimension> {
public:
    OdGePoint3d centerPoint() const { return fields().point15; }
    OdGePoint3d arcPoint() const { return fields().point10; }
    void setCenterPoint(const OdGePoint3d& point) { fields().point15 = point; }
    void setArcPoint(const OdGePoint3d& point) { fields().point10 = point; }
};

class OdDb2LineAngularDimension
    : public OdDbDimensionClass<OdDb2LineAngularDimension, OdDbKind::Angular2LineDimension> {
public:
    OdGePoint3d xLine1Start() const { return fields().point13; }
    OdGePoint3d xLine1End() const { return fields().point14; }
    OdGePoint3d xLine2Start() const { return fields().point15; }
    OdGePoint3d xLine2End() const { return fields().point10; }
    OdGePoint3d arcPoint() const { return planeToWorld(fields().point16, fields().normal); }
};

class OdDbRadialDimension : public OdDbDimensionClass<OdDbRadialDimension, OdDbKind::RadialDimension> {
public:
    OdGePoint3d center() const { return fields().point10; }
    OdGePoint3d chordPoint() const { return fields().point15; }
    void setCenter(const OdGePoint3d& point) { fields().point10 = point; }
    void setChordPoint(const OdGePoint3d& point) { fields().point15 = point; }
};

class OdDbDiametricDimension : public OdDbDimensionClass<OdDbDiametricDimension, OdDbKind::DiametricDimension> {
public:
    OdGePoint3d chordPoint() const { return fields().point15; }
    OdGePoint3d farChordPoint() const { return fields().point10; }
    void setChordPoint(const OdGePoint3d& point) { fields().point15 = point; }
    void setFarChordPoint(const OdGePoint3d& point) { fields().point10 = point; }
};

/// Gives how far the defining point, point13, lies from `origin`: along x when `usesXAxis`, else along y. Its leader
/// ends at point14.
class OdDbOrdinateDimension : public OdDbDimensionClass<OdDbOrdinateDimension, OdDbKind::OrdinateDimension> {
public:
    OdGePoint3d origin() const { return fields().point10; }
};

} // namespace zkx
