#pragma once

#include "kit/db/entity.h"

namespace zkx {

enum class OdDbClipBoundaryType : std::int16_t { Rectangle = 1, Polygon = 2 };

struct RasterImageFields {
    static constexpr std::uint16_t kShow = 1, kShowUnaligned = 2, kClip = 4, kTransparent = 8;

    OdGePoint3d origin;                            ///< the lower left corner, in the world
    OdGeVector3d uPixel = kXAxis, vPixel = kYAxis; ///< the sides of one pixel
    OdGeVector2d pixels{1, 1};
    std::uint16_t displayOptions = kShow | kShowUnaligned;
    bool isClipped = false;
    std::uint8_t brightness = 50, contrast = 50, fade = 0;
    OdDbClipBoundaryType clipType = OdDbClipBoundaryType::Rectangle;
    OdArray<OdGePoint2d> clipPoints; ///< in pixels, from (-0.5, -0.5) at the upper left; as the file lists them
    OdDbObjectId definition;
    OdDbObjectId reactor; ///< `prepareForWriting` makes it
};

class OdDbRasterImage : public OdDbEntityClass<OdDbRasterImage, OdDbEntity, OdDbKind::RasterImage, RasterImageFields> {
public:
    /// The lower left corner and the two whole sides.
    struct Orientation {
        OdGePoint3d origin;
        OdGeVector3d u, v;
    };

    Orientation getOrientation() const;

    /// In pixels, as the definition stores it; the image file is not opened.
    OdGeVector2d imageSize() const;
    OdDbObjectId imageDefId() const { return fields_.definition; }
    bool isSetDisplayOpt(std::uint16_t option) const { return fields_.displayOptions & option; }
    OdDbClipBoundaryType clipBoundaryType() const { return fields_.clipType; }

    /// Two corners of a rectangle, or a polygon that ends with its first point.
    OdArray<OdGePoint2d> clipBoundary() const;

    /// Takes the size in pixels from the definition, so set it before the orientation.
    void setImageDefId(OdDbObjectId definition);
    void setOrientation(const Orientation& orientation);
    void setDisplayOpt(std::uint16_t option, bool on);
    void setBrightness(std::uint8_t percent) { fields_.brightness = percent; }
    void setContrast(std::uint8_t percent) { fields_.contrast = percent; }
    void setClipBoundaryToWholeImage();

    /// Two points are a rectangle; fewer raise OdResult::InvalidInput. Leaves the clip option alone.
    void setClipBoundary(OdArray<OdGePoint2d> points);
};

/// Blanks out what lies behind its boundary. It is stored as an image of one pixel without a definition.
class OdDbWipeout : public OdDbEntityClass<OdDbWipeout, OdDbEntity, OdDbKind::Wipeout, RasterImageFields> {};

struct Ole2FrameFields {
    OdGePoint3d upperLeft, lowerRight;
    std::int16_t oleType = 2; ///< 1 linked, 2 embedded, 3 static
    std::uint8_t quality = 0;
    OdString description;
    OdBinaryData data; ///< 128 bytes that hold the corners, then a compound document
};

class OdDbOle2Frame : public OdDbEntityClass<OdDbOle2Frame, OdDbEntity, OdDbKind::Ole2Frame, Ole2FrameFields> {};

} // namespace zkx
