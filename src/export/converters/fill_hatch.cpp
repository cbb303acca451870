#include "export/converters/fill_hatch.h"

#include "export/converters/converters.h"
#include "export/xdata_writers.h"
#include "model/matrix.h"
#include "model/xdata_applications.h"
#include "platform/exchange_archive.h"

#include <cstdint>
#include <vector>

namespace zkx {
namespace {

/// Parallel lines, and with `isCrossed` a second family across them.
struct LineHatch {
    double angle = 0;
    bool isCrossed = false;
};

constexpr std::int16_t kFirstStandardKind = 2;
constexpr LineHatch kStandardHatches[] = {{0.78539816339745, false}, {0, true},  {0.78539816339745, true},
                                          {2.35619449019235, false}, {0, false}, {kShortHalfPi, false}};

/// The host spaces its standard hatches on the screen, so the drawing's view gives the distance.
double standardSpacing(const OdDbDatabase& database)
{
    constexpr double kLinesInView = 96;
    const double height = database.getActiveViewportId().openObjectChecked<OdDbViewportTableRecord>().height();
    return height > 0 ? height / kLinesInView : 1;
}

void setLinePattern(OdDbHatch& hatch, const LineHatch& lines, double spacing)
{
    hatch.setPattern(OdDbHatchPatternType::UserDefined, OdString(OdDbHatch::kUserName));
    hatch.setPatternSpace(spacing);
    hatch.setPatternAngle(lines.angle);
    hatch.setPatternDouble(lines.isCrossed);
}

/// The document holds a pattern as it is drawn; its definition is at scale 1 and angle 0.
OdHatchPatternLine definitionOf(DocPatternLine&& line, double scale, double angle)
{
    for (double& dash : line.dashes)
        dash /= scale;
    return {.angle = line.angle - angle,
            .base = OdGePoint2d() + (toKit(line.origin).asVector() / scale).rotatedBy(-angle),
            .offset = (toKit(line.offset).asVector() / scale).rotatedBy(-line.angle),
            .dashes = std::move(line.dashes)};
}

/// All the lines that the count announces, each with as many dashes as its signed 16-bit count says, none for a count
/// of 0 or less. Nothing when the bytes end before the last line does.
std::vector<DocPatternLine> patternLinesOf(const PackedPatternLines& packed)
{
    const auto count = static_cast<std::uint16_t>(packed.count);
    std::vector<DocPatternLine> lines;
    ExchangeArchive bytes(packed.bytes);
    try {
        while (lines.size() < count) {
            DocPatternLine& line = lines.emplace_back();
            bytes.transfer(line.angle, line.origin, line.offset);
            bytes.transferArray(line.dashes, bytes.transferCount<std::int16_t>(0));
        }
    } catch (const ArchiveError&) {
        return {};
    }
    return lines;
}

/// Each fill has lines of its own, so each gets a name of its own. Without all its lines the hatch stays solid.
void setNamedPattern(OdDbHatch& hatch, const DocFill& fill, ExportContext& context)
{
    std::vector<DocPatternLine> lines = patternLinesOf(fill.patternLines);
    if (lines.empty())
        return;

    const double scale = fill.patternScale == 0 ? 1 : fill.patternScale;
    OdHatchPattern pattern;
    pattern.reserve(lines.size());
    for (DocPatternLine& line : lines)
        pattern.push_back(definitionOf(std::move(line), scale, fill.patternAngle));

    OdHatchPatternManager& patterns = context.database().appServices().patternManager();
    std::string name = context.patternNumbers().freeName(
        fill.patternName, [&](std::string_view candidate) { return patterns.loadPattern(candidate) != nullptr; });
    patterns.appendPattern(name, std::move(pattern));
    hatch.setPattern(OdDbHatchPatternType::Custom, std::move(name));
    hatch.setPatternScale(scale);
    hatch.setPatternAngle(fill.patternAngle);
}

/// A new hatch is solid, and stays so for any kind that is not named here.
void setPattern(OdDbHatch& hatch, const DocFill& fill, ExportContext& context)
{
    const std::int16_t kind = fill.kindWithoutFlags();
    if (const int row = kind - kFirstStandardKind; row >= 0 && row < std::ssize(kStandardHatches))
        setLinePattern(hatch, kStandardHatches[row], standardSpacing(context.database()));
    else if (kind == DocFill::kUserLines || kind == DocFill::kUserCrossHatch)
        setLinePattern(hatch, {fill.patternAngle, kind == DocFill::kUserCrossHatch}, fill.patternScale);
    else if (kind == DocFill::kNamedPattern)
        setNamedPattern(hatch, fill, context);
}

OdDbHatch& makeHatch(const DocEntity& source, EntityList& list)
{
    auto& hatch = list.make<OdDbHatch>(source);
    hatch.setNormal(toKitVector(source.extrusion));
    if (const ColorWord color = source.fill.color; !isByLayerColor(color) && !isByBlockColor(color))
        hatch.setColor(colorWordToCmColor(color));
    hatch.appendSeedPoint({});
    setPattern(hatch, source.fill, list.context());
    return hatch;
}

/// Of a run of equal points one is kept, with the bulge of the segment that leaves the run.
OdArray<HatchVertex> loopOf(const DocHatchBoundary& boundary, const ObjectSystem& plane)
{
    OdArray<HatchVertex> loop;
    loop.reserve(boundary.vertices.size());
    for (const DocVertex& vertex : boundary.vertices) {
        const OdGePoint2d point = toKit(plane.toObject(vertex.point)).xy();
        if (loop.empty() || !loop.back().point.isEqualTo(point))
            loop.push_back({point});
        loop.back().bulge = vertex.bulge;
    }
    return loop;
}

} // namespace

OdDbHatch& buildFillHatch(const DocEntity& figure, EntityList& list)
{
    OdDbHatch& hatch = makeHatch(figure, list);
    addMarkerXData(xdata_application::kTemporaryHatch, hatch, list.context().database());
    return hatch;
}

void convertEntity(const DocHatch& source, EntityList& list)
{
    OdDbHatch& hatch = makeHatch(source, list);
    const ObjectSystem plane(source.extrusion);
    for (const DocHatchBoundary& boundary : source.boundaries) {
        if (boundary.vertices.empty())
            continue;
        hatch.appendLoop(boundary.flags, loopOf(boundary, plane));
        hatch.setElevation(plane.toObject(boundary.vertices.back().point).z);
    }
}

} // namespace zkx
