/*
 * Makes raster images, and lets those of the same file share one definition. The context's entry
 * for the file name is asked first; only when it is empty is a definition made and put into the
 * image dictionary, itself created on demand, under a name not yet taken there. The image then
 * gets its definition, display options, orientation and clip boundary.
 */
#include "export/converters/converters.h"
#include "kit/db/entities/raster_image.h"
#include "kit/db/objects/image_definition.h"

namespace zkx {
namespace {

/// The file's title and its last three characters: "site_jpg". A title of one character keeps the extension.
std::string imageNameFromPath(std::string_view path)
{
    constexpr std::size_t kSuffixLength = 3;

    // One backslash anywhere makes the backslash the separator; otherwise it is the slash.
    const std::size_t separator = path.rfind(path.find('\\') != path.npos ? '\\' : '/');
    std::string_view title = separator == path.npos ? path : path.substr(separator + 1);
    // "a.png" has its dot at 1 and is not cut, which gives "a.png_png".
    if (const std::size_t dot = title.rfind('.'); dot != title.npos && dot > 1)
        title = title.substr(0, dot);
    // A path of fewer than three characters is appended whole, so "ab" gives "ab_ab".
    return std::string(title).append("_").append(path.substr(path.size() - std::min(path.size(), kSuffixLength)));
}

OdDbObjectId addDefinition(DocImage& source, ExportContext& context)
{
    source.fixImageSize(); // loading has done so once, which leaves a very small size still too small
    const auto definition = OdDbRasterImageDef::createObject();
    definition->setSourceFileName(source.fileName);
    definition->setImage({std::trunc(source.pixelWidth), std::trunc(source.pixelHeight)});

    OdDbObjectId dictionaryId = OdDbRasterImageDef::imageDictionary(context.database());
    if (!dictionaryId)
        dictionaryId = OdDbRasterImageDef::createImageDictionary(context.database());
    auto& dictionary = dictionaryId.openObjectChecked<OdDbDictionary>();
    const auto isTaken = [&](std::string_view name) { return !dictionary.getAt(name).isNull(); };
    const std::string name = imageNameFromPath(source.fileName);
    // Files of the same title in different folders yield the same name, such as "site_jpg". The
    // first keeps it, and a later one gets a free variant.
    return dictionary.setAt(isTaken(name) ? context.imageNumbers().freeName(name, isTaken) : name, definition);
}

void clip(const DocImage& source, OdDbRasterImage& image)
{
    // A single point bounds no area, so the image is then shown whole.
    if (source.clipBoundary.size() < 2)
        return image.setClipBoundaryToWholeImage();

    OdArray<OdGePoint2d> points;
    for (const Point3d& point : source.clipBoundary)
        points.push_back(toKit(point).xy());
    image.setClipBoundary(std::move(points));
}

} // namespace

void convertEntity(DocImage& source, EntityList& list)
{
    using Options = RasterImageFields;

    // A reference to the context's own entry: assigning to it below is what lets the next image of
    // this file find the definition.
    OdDbObjectId& definition = list.context().imageDefinitionOf(source.fileName);
    if (!definition)
        definition = addDefinition(source, list.context());

    auto& image = list.make<OdDbRasterImage>(source);
    image.setImageDefId(definition);
    for (const std::uint16_t option : {Options::kShow, Options::kShowUnaligned, Options::kClip, Options::kTransparent})
        image.setDisplayOpt(option, source.displayFlags & option);
    // The vectors span the whole image, not one pixel. Without rotation, a width of 4 and a height
    // of 3 give u as (4, 0) and v as (0, 3).
    image.setOrientation({.origin = toKit(source.corner),
                          .u = toKitVector(polarPoint({}, source.rotation, source.width)),
                          .v = toKitVector(polarPoint({}, source.rotation + kShortHalfPi, source.height))});
    clip(source, image);
}

} // namespace zkx
