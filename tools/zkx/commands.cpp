/*
 * Carries out the commands by joining the library's entry points to the converters for BMP, OBJ
 * and the drawing report. Failures travel as exceptions, from checkCall, from Block or from the
 * functions here. DXF, preview and solid output is complete in memory before replaceFile gets it,
 * while saving and plotting give the output name to the library.
 */
#include "tools/zkx/commands.h"

#include "platform/file_replacement.h"
#include "tools/zkx/bmp_file.h"
#include "tools/zkx/drawing_info.h"
#include "tools/zkx/obj_file.h"

#include <stdexcept>

namespace zkx::cli {
namespace {

std::string toSummaryBlock(const std::vector<SummaryItem>& items)
{
    // Each name and each value ends in a zero byte, so A=1 and B=2 make 8 bytes; no items make an
    // empty block.
    std::string block;
    for (const auto& [name, value] : items)
        block += name + '\0' + value + '\0';
    return block;
}

} // namespace

void printInfo(const DrawingSource& source)
{
    const std::string text = describeDrawing(openDrawing(source));
    // The text may wait in the stream's buffer, so some write errors show up only at the flush.
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF)
        throw std::runtime_error("can't write to the standard output");
}

void saveDrawing(const DrawingSource& source, const std::string& output, const SaveOptions& options)
{
    // Read first, so that an unusable picture fails before the drawing is opened.
    const std::string preview = options.previewPath.empty() ? "" : readBitmapOfBmpFile(options.previewPath);
    const OpenedDrawing drawing = openDrawing(source);

    std::string custom = toSummaryBlock(drawing.customProperties);
    // The call takes the addresses of this pointer and of the length, so both need variables, and
    // the string must stay unchanged until the call returns.
    char* const customTexts = custom.data();
    const auto customLength = static_cast<std::int32_t>(custom.size());
    checkCall(SaveFromHandle(output.c_str(), options.type, options.version, !preview.empty(), nullptr,
                             drawing.document.handle(), preview.data(), static_cast<std::uint32_t>(preview.size()),
                             &customTexts, &customLength));
}

void plotDrawing(const DrawingSource& source, const std::string& output, const PlotOptions& options)
{
    const OpenedDrawing drawing = openDrawing(source);
    checkCall(ExportToFile(output.c_str(), drawing.document.handle(), nullptr, options.format, options.dwfKind, 0, 0,
                           &options.area));
}

void writeDxf(const DrawingSource& source, const std::string& output)
{
    // There is no openDrawing on this path, so the audit log has to be chosen here, before the
    // conversion starts.
    chooseAuditLog(source);
    const Block dxf(DwgFileToDXFHandle(source.path.c_str()));
    replaceFile(output, dxf.bytes());
}

void writePreview(const std::string& input, const std::string& output)
{
    const Block bitmap(ExtractBmpFromFileToBuffer(input.c_str()));
    const std::optional<std::string> file = bmpFileOfBitmap(bitmap.bytes());
    if (!file)
        throw std::runtime_error(input + ": the preview bitmap is damaged");
    replaceFile(output, *file);
}

void writeSolid(const std::string& input, const std::string& output)
{
    const Block geometry(SatToProxy(input.c_str()));
    const std::string obj = objOfGeometry(geometry.bytes());
    // Even a shell without points writes its group line, so empty text means that the geometry had
    // no shell record.
    if (obj.empty())
        throw std::runtime_error(input + ": the body has nothing that can be drawn");
    replaceFile(output, obj);
}

} // namespace zkx::cli
