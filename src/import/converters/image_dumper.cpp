/*
 * Converts a raster image reference into a document image: placement, size, display flags, clip
 * boundary and file name. The two direction vectors of the source's orientation are reduced to an
 * angle, taken from u, and a height, taken from v, and the width is then worked out from the pixel
 * size.
 */
#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "model/doc_image.h"

namespace zkx {
namespace {

std::uint16_t displayFlagsOf(const OdDbRasterImage& source)
{
    // Either of the two options is enough to show the image.
    const bool isShown =
        source.isSetDisplayOpt(RasterImageFields::kShow) || source.isSetDisplayOpt(RasterImageFields::kShowUnaligned);
    std::uint16_t flags = 0;
    setFlag(flags, DocImage::kShown, isShown);
    setFlag(flags, DocImage::kClipped, source.isSetDisplayOpt(RasterImageFields::kClip));
    setFlag(flags, DocImage::kTransparent, source.isSetDisplayOpt(RasterImageFields::kTransparent));
    return flags;
}

/// The host keeps pixels square: the width follows from the height. An image of unknown size is square itself.
double widthOf(const OdDbRasterImage& source, double height)
{
    const OdGeVector2d pixels = source.imageSize();
    return pixels.x == 0 || pixels.y == 0 ? height : height * pixels.x / pixels.y;
}

// A polygon's points are copied as they come, with no closing point added. Any other type, or a
// rectangle with fewer than two points, gives an empty boundary.
std::vector<Point3d> clipBoundaryOf(const OdDbRasterImage& source)
{
    const OdArray<OdGePoint2d> points = source.clipBoundary();
    std::vector<Point3d> boundary;
    if (source.clipBoundaryType() == OdDbClipBoundaryType::Polygon) {
        for (const OdGePoint2d& point : points)
            boundary.push_back({point.x, point.y});
    } else if (source.clipBoundaryType() == OdDbClipBoundaryType::Rectangle && points.size() >= 2) {
        // Two opposite corners become a closed ring of five points: (0, 0) and (4, 3) give (0, 0),
        // (4, 0), (4, 3), (0, 3), (0, 0).
        const OdGePoint2d from = points[0], to = points[1];
        boundary = {{from.x, from.y}, {to.x, from.y}, {to.x, to.y}, {from.x, to.y}, {from.x, from.y}};
    }
    return boundary;
}

} // namespace

void OdDbRasterImage_Dumper::convert(const OdDbRasterImage& source, ImportContext& context) const
{
    const OdDbRasterImage::Orientation placement = source.getOrientation();

    auto image = startEntity<DocImage>(source, context);
    image.corner = toDoc(placement.origin);
    image.rotation = angle2d({}, toDoc(placement.u));
    image.height = distance2d({}, toDoc(placement.v));
    // Needs the height set above. An image of 200 by 100 pixels and height 3 gets a width of 6.
    image.width = image.secondWidth = widthOf(source, image.height);
    image.displayFlags = displayFlagsOf(source);
    image.clipBoundary = clipBoundaryOf(source);
    // If the definition can't be opened, the image is still stored, with the file name left as it
    // was.
    if (const auto* definition = source.imageDefId().openObject<OdDbRasterImageDef>())
        image.fileName = definition->sourceFileName();
    context.store(image);
}

} // namespace zkx
