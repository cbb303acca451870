#include "kit/plot/dwf/dwf_device.h"
#include "kit/plot/layout_plot.h"
#include "kit/plot/svg_device.h"
#include "module/document_database.h"
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "platform/file_replacement.h"
#include "platform/text_escapes.h"
#include "zkxfiles/zkxfiles.h"

#include <fmt/core.h>

#include <memory>
#include <vector>

using namespace zkx;

namespace {

/// The folder of a path, which images may be written into: all up to its last separator, which it keeps; empty for
/// none. On Windows either slash separates, and a path may mix them; elsewhere a backslash is part of a name.
std::string fileFolder(const std::string& path)
{
#ifdef _WIN32
    const std::size_t separator = path.find_last_of("\\/");
#else
    const std::size_t separator = path.rfind('/');
#endif
    return separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
}

plot::PlotRequest plotRequest(const ZkxRect& area, const DocPalette& palette)
{
    const double width = static_cast<double>(area.right) - area.left;
    const double height = static_cast<double>(area.bottom) - area.top;
    if (!(width > 0.0) || !(height > 0.0))
        throw OdError(OdResult::InvalidInput,
                      fmt::format("the output area {} x {} is empty", static_cast<std::int64_t>(width),
                                  static_cast<std::int64_t>(height)));
    return {width, height, palette.colors};
}

/// The images go beside the document, each replacing what had its name. Every file is written whole before any takes
/// its place, and the document is the last to be renamed: a failure leaves the old plot as it was, pictures and all.
void exportSvg(const std::string& fileName, OdDbDatabase& database, const plot::PlotRequest& request)
{
    plot::SvgOutput out;
    const plot::SvgOptions options{.imageUrl = "./", .imagePrefix = plot::imageNamePrefix(fileName)};
    const std::unique_ptr<plot::PlotDevice> device = plot::makeSvgDevice(options, out);
    plot::plotActiveLayout(database, request, *device);

    FileReplacement document(fileName); // first, so that a target we may not write costs no picture
    const std::string folder = fileFolder(fileName);
    std::vector<std::unique_ptr<FileReplacement>> pictures;
    for (const plot::SvgImageFile& image : out.images) {
        pictures.push_back(std::make_unique<FileReplacement>(folder + image.name));
        pictures.back()->write(image.bytes);
        pictures.back()->close();
    }
    document.write(out.document);
    document.close();
    for (const std::unique_ptr<FileReplacement>& picture : pictures)
        picture->commit();
    document.commit();
}

void exportDwf(const std::string& fileName, OdDbDatabase& database, plot::DwfOptions options,
               const plot::PlotRequest& request)
{
    options.pageName = drawingTextToUtf8(database.findActiveLayout(), database.codePage());
    options.paperWidth = static_cast<std::uint32_t>(request.width);
    options.paperHeight = static_cast<std::uint32_t>(request.height);
    std::string bytes;
    const std::unique_ptr<plot::PlotDevice> device = plot::makeDwfDevice(options, bytes);
    plot::plotActiveLayout(database, request, *device);
    replaceFile(fileName, bytes);
}

} // namespace

int32_t ExportToFile(const char* fileName, ZkxGlobal document, ZkxProgressCallback progress, uint32_t format,
                     uint32_t kind, int32_t /*reserved1*/, int32_t /*reserved2*/, const ZkxRect* area)
{
    return runEntryPoint(fileName, [&]() -> int32_t {
        const CallConverters converters(theApp());
        theApp().hostAppServices().setPolylineLoadMode(OdDbPolylineLoadMode::Keep);
        const std::string path = requireFileName(fileName);
        if (!area)
            throw OdError(OdResult::InvalidInput, "no output area");
        if (format != ZKX_EXPORT_DWF && format != ZKX_EXPORT_SVG)
            throw OdError(OdResult::UnknownFileType, fmt::format("export format {}", format));
        const auto bytes = requireDocument(document);
        theApp().host().progressCallback = progress;

        // The document is read whatever the kind, which only the writing of a DWF looks at.
        const DocumentDatabase converted = databaseOfDocument(bytes);
        theApp().hostAppServices().progressMeter().stop();
        const std::optional<plot::DwfOptions> dwf = plot::dwfOptionsOfKind(kind);
        if (format == ZKX_EXPORT_DWF && !dwf)
            throw OdError(OdResult::InvalidInput, fmt::format("DWF kind {}", kind));
        const plot::PlotRequest request = plotRequest(*area, converted.palette);
        if (format == ZKX_EXPORT_SVG)
            exportSvg(path, *converted.database, request);
        else
            exportDwf(path, *converted.database, *dwf, request);
        return 1;
    });
}
