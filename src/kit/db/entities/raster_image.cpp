/*
 * Converts between the sides of one pixel, which are stored, and the sides of the whole image, and
 * keeps the clip boundary in pixels. Both rest on the size in pixels, so setImageDefId() comes
 * before setOrientation() and setClipBoundaryToWholeImage().
 */
#include "kit/db/entities/raster_image.h"

#include "kit/db/objects/image_definition.h"

namespace zkx {
namespace {

OdArray<OdGePoint2d> wholeImage(const OdGeVector2d& pixels)
{
    // An image of 640 by 480 pixels runs from (-0.5, -0.5) to (639.5, 479.5).
    constexpr OdGePoint2d kFirstCorner{-0.5, -0.5};
    return {kFirstCorner, kFirstCorner + pixels};
}

} // namespace

OdDbRasterImage::Orientation OdDbRasterImage::getOrientation() const
{
    return {fields_.origin, fields_.uPixel * fields_.pixels.x, fields_.vPixel * fields_.pixels.y};
}

OdGeVector2d OdDbRasterImage::imageSize() const
{
    const auto* definition = fields_.definition.openObject<OdDbRasterImageDef>();
    // A definition without a positive width and height is passed over for the image's own size.
    const bool hasSize = definition && definition->fields().pixels.x > 0 && definition->fields().pixels.y > 0;
    return hasSize ? definition->fields().pixels : fields_.pixels;
}

OdArray<OdGePoint2d> OdDbRasterImage::clipBoundary() const
{
    OdArray<OdGePoint2d> points = fields_.clipPoints;
    if (fields_.clipType == OdDbClipBoundaryType::Rectangle)
        return points.size() < 2 ? wholeImage(fields_.pixels) : OdArray<OdGePoint2d>{points[0], points[1]};
    // Closes the copy only, so three stored corners come back as four points.
    if (!points.empty() && points.front() != points.back())
        points.push_back(points.front());
    return points;
}

void OdDbRasterImage::setImageDefId(OdDbObjectId definition)
{
    fields_.definition = definition;
    // imageSize() reads the definition through the field, so that is assigned first.
    fields_.pixels = imageSize();
}

void OdDbRasterImage::setOrientation(const Orientation& orientation)
{
    fields_.origin = orientation.origin;
    // A side 640 long over 320 pixels stores 2 per pixel, which getOrientation() multiplies back.
    fields_.uPixel = orientation.u / fields_.pixels.x;
    fields_.vPixel = orientation.v / fields_.pixels.y;
}

void OdDbRasterImage::setDisplayOpt(std::uint16_t option, bool on)
{
    setFlag(fields_.displayOptions, option, on);
    // isClipped mirrors the kClip bit and is brought into line after each change.
    fields_.isClipped = isSetDisplayOpt(RasterImageFields::kClip);
}

void OdDbRasterImage::setClipBoundaryToWholeImage()
{
    setClipBoundary(wholeImage(fields_.pixels));
}

void OdDbRasterImage::setClipBoundary(OdArray<OdGePoint2d> points)
{
    if (points.size() < 2)
        throw OdError(OdResult::InvalidInput, "a clip boundary needs two points");
    fields_.clipType = points.size() == 2 ? OdDbClipBoundaryType::Rectangle : OdDbClipBoundaryType::Polygon;
    fields_.clipPoints = std::move(points);
}

} // namespace zkx
