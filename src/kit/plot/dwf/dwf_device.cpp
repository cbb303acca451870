#include "kit/plot/dwf/dwf_device.h"

#include "kit/base/error.h"
#include "kit/plot/dwf/compressed_block.h"
#include "kit/plot/dwf/contour_winding.h"
#include "kit/plot/dwf/font_opcode.h"
#include "kit/plot/dwf/image_opcode.h"
#include "kit/plot/dwf/image_placement.h"
#include "kit/plot/dwf/opcode_stream.h"
#include "kit/plot/dwf/package.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace zkx::plot {
namespace {

using dwf::kMaxCount;
using dwf::OpcodeStream;
using dwf::StreamPoint;

/// Stream units across the longer side of the sheet: fine enough for any plotter, and short steps still fit 16 bits
/// up to a thirty-second of the sheet.
constexpr double kStreamExtent = 1 << 20;
constexpr double kMaxCoordinate = 2'147'483'647.0;
constexpr double kTurn = 65'536.0;
constexpr double kTau = 2 * std::numbers::pi;
/// The largest gap between an arc and the chords that stand for it, in stream units.
constexpr double kChordTolerance = 0.5;
constexpr std::size_t kMaxArcChords = 4096;
constexpr std::uint8_t kOpaque = 0xFF;
constexpr int kUnitWidthScale = 1024;
constexpr std::string_view kDefaultFace = "Liberation Sans";
/// A font's height is its em's; a text's is that of its capitals, which in common faces are about this many ems.
constexpr double kCapitalHeight = 0.7;
constexpr std::string_view kCreator = "zkxfiles";

/// The one-byte opcodes of a binary stream; r16 and r32 are steps of 16 or 32 bits from the current point.
constexpr std::uint8_t kBinaryColor = 0x03;      ///< u8 red, green, blue, alpha.
constexpr std::uint8_t kBinaryLineWeight = 0x17; ///< i32.
constexpr std::uint8_t kBinaryLayer = 0xAC;      ///< A count: a layer defined before.
constexpr std::uint8_t kShortLine = 0x0C;        ///< Two r16.
constexpr std::uint8_t kLongLine = 'l';          ///< Two r32.
constexpr std::uint8_t kShortPolyline = 0x10;    ///< A count, then r16; with fill on, a polygon.
constexpr std::uint8_t kLongPolyline = 'p';      ///< A count, then r32; with fill on, a polygon.
constexpr std::uint8_t kBinaryArc = 0x92;        ///< r32 centre, u32 radius, u16 start and end angles.
constexpr std::uint8_t kBinaryText = 'x';        ///< r32 start of the baseline, a string.

bool isFinite(DevicePoint point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// An angle in the stream's units, 0 to 65,535.
std::uint16_t angleUnits(double radians)
{
    const double turns = radians / kTau;
    const double units = std::round((turns - std::floor(turns)) * kTurn);
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(units) % 65'536);
}

/// The font of a run whose sizes `scale` takes to stream units.
dwf::StreamFont fontOf(const TextRun& run, double scale)
{
    // Text too small to read still counts for searching.
    const double height = std::max(1.0, std::round(run.height / kCapitalHeight * scale));
    dwf::StreamFont font;
    font.name = run.fontFamily.empty() ? std::string(kDefaultFace) : run.fontFamily;
    using dwf::FontStyle;
    font.style = run.bold ? (run.italic ? FontStyle::BoldItalic : FontStyle::Bold)
                          : (run.italic ? FontStyle::Italic : FontStyle::Regular);
    font.height = static_cast<std::int32_t>(std::min(height, kMaxCoordinate));
    font.rotation = angleUnits(run.rotation);
    font.widthScale =
        static_cast<std::uint16_t>(std::clamp(std::round(run.widthFactor * kUnitWidthScale), 1.0, 65'535.0));
    font.oblique = angleUnits(run.oblique);
    return font;
}

std::string_view versionText(int version)
{
    switch (version) {
    case 42: return "00.42";
    case 55: return "00.55";
    default: return "06.00";
    }
}

class DwfDevice final : public PlotDevice {
public:
    DwfDevice(const DwfOptions& options, std::string& out) : options_(options), out_(out) {}

    void begin(const SheetSetup& sheet) override;
    void setLayer(std::string_view name) override;
    void polyline(std::span<const DevicePoint> points, const Pen& pen) override;
    void arc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen) override;
    void area(std::span<const DeviceContour> contours, Rgb fill) override;
    void text(const TextRun& text) override;
    void image(const ImageRun& image) override;
    void end() override;

private:
    bool isText() const { return options_.format == DwfFormat::Text; }
    bool isPackage() const { return options_.version == 600; }
    StreamPoint toStream(DevicePoint point) const;
    std::vector<StreamPoint> toStream(std::span<const DevicePoint> points) const;
    /// Ends a text opcode; in a text stream, with a line break for the reader.
    void endOpcode() { stream_.raw(isText() ? ")\n" : ")"); }

    void writeTextColor(Rgb color);
    void useLayer();
    void useColor(Rgb color);
    void usePen(const Pen& pen);
    void useFill(bool on);
    void useFont(const dwf::StreamFont& font);

    void writeChain(std::span<const StreamPoint> points);
    bool moveNearChain(std::span<const StreamPoint> run);
    void writeTextContours(const std::vector<std::vector<StreamPoint>>& contours);
    bool holdsArc(DevicePoint center, double streamRadius) const;
    void strokeArc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen);
    /// Angles in stream units, counter-clockwise; equal ones make a whole circle.
    void writeArc(StreamPoint center, std::uint32_t radius, std::uint16_t start, std::uint16_t finish);
    void writeImage(const dwf::PlacedImage& placed);

    DwfOptions options_;
    std::string& out_;
    OpcodeStream stream_;
    SheetSetup sheet_;
    double scale_ = 1;
    bool begun_ = false;
    bool ended_ = false;

    /// Layers by name, numbered from 1 in the order that something is first drawn on them.
    std::map<std::string, std::size_t, std::less<>> layerNumbers_;
    std::optional<std::string> wantedLayer_; ///< None before the first `setLayer`.
    bool layerPending_ = false;              ///< Whether `wantedLayer_` may differ from the stream's layer.
    std::size_t currentLayer_ = 0;           ///< 0 before the first.
    std::optional<Rgb> color_;
    std::int32_t weight_ = 0; ///< Streams start at the thinnest line.
    bool fill_ = false;
    std::optional<dwf::StreamFont> font_;
    std::int32_t imageCount_ = 0;
};

void DwfDevice::begin(const SheetSetup& sheet)
{
    if (begun_)
        throwOdError(OdResult::InvalidInput, "a DWF device begins once");
    if (!(sheet.width > 0 && sheet.height > 0 && std::isfinite(sheet.width) && std::isfinite(sheet.height)))
        throwOdError(OdResult::InvalidInput, "a DWF sheet needs a size");
    begun_ = true;
    sheet_ = sheet;
    scale_ = kStreamExtent / std::max(sheet.width, sheet.height);

    stream_.raw("(Creator ");
    stream_.textString(kCreator);
    endOpcode();
    if (!sheet.title.empty()) {
        stream_.raw("(Title ");
        stream_.textString(sheet.title);
        endOpcode();
    }
    if (!isPackage()) {
        stream_.raw("(Background ");
        writeTextColor(sheet.background);
        endOpcode();
    }
    stream_.raw("(View 0,0 ");
    stream_.textPoint(toStream(DevicePoint{sheet.width, sheet.height}));
    endOpcode();
    stream_.raw("(Units '' ((");
    stream_.real(scale_);
    stream_.raw(" 0 0 0)(0 ");
    stream_.real(scale_);
    stream_.raw(" 0 0)(0 0 1 0)(0 0 0 1))");
    endOpcode();
    stream_.raw("(LineStyle (LineJoin round) (LineStartCap round) (LineEndCap round)");
    endOpcode();
}

void DwfDevice::setLayer(std::string_view name)
{
    if (wantedLayer_ != name) {
        wantedLayer_ = name;
        layerPending_ = true;
    }
}

void DwfDevice::useLayer()
{
    if (!begun_ || ended_)
        throwOdError(OdResult::InvalidInput, "a DWF device draws between its begin and its end");
    if (!layerPending_)
        return;
    layerPending_ = false;
    const auto [entry, isNew] = layerNumbers_.try_emplace(*wantedLayer_, layerNumbers_.size() + 1);
    if (entry->second == currentLayer_)
        return;
    currentLayer_ = entry->second;
    if (isNew) {
        stream_.raw("(Layer ");
        stream_.integer(static_cast<std::int64_t>(currentLayer_));
        stream_.byte(' ');
        stream_.textString(entry->first);
        endOpcode();
    } else if (!isText() && currentLayer_ <= kMaxCount) {
        stream_.byte(kBinaryLayer);
        stream_.count(currentLayer_);
    } else {
        stream_.raw("(Layer ");
        stream_.integer(static_cast<std::int64_t>(currentLayer_));
        endOpcode();
    }
}

void DwfDevice::useColor(Rgb color)
{
    if (color_ == color)
        return;
    color_ = color;
    if (isText()) {
        stream_.raw("(Color ");
        writeTextColor(color);
        endOpcode();
        return;
    }
    stream_.byte(kBinaryColor);
    for (std::uint8_t channel : {color.red, color.green, color.blue, kOpaque})
        stream_.byte(channel);
}

/// "r,g,b,a", opaque.
void DwfDevice::writeTextColor(Rgb color)
{
    for (std::uint8_t channel : {color.red, color.green, color.blue}) {
        stream_.integer(channel);
        stream_.byte(',');
    }
    stream_.integer(kOpaque);
}

void DwfDevice::usePen(const Pen& pen)
{
    useLayer();
    useFill(false);
    useColor(pen.color);
    const double scaled = std::isfinite(pen.weight) ? std::round(pen.weight * scale_) : 0;
    const auto weight = static_cast<std::int32_t>(std::clamp(scaled, 0.0, kMaxCoordinate));
    if (weight_ == weight)
        return;
    weight_ = weight;
    if (isText()) {
        stream_.raw("(LineWeight ");
        stream_.integer(weight);
        endOpcode();
        return;
    }
    stream_.byte(kBinaryLineWeight);
    stream_.i32(weight);
}

void DwfDevice::useFill(bool on)
{
    if (fill_ == on)
        return;
    fill_ = on;
    stream_.raw(on ? "F" : "f");
    if (isText())
        stream_.byte('\n');
}

void DwfDevice::useFont(const dwf::StreamFont& font)
{
    dwf::writeFontChange(stream_, isText(), font_, font);
    font_ = font;
}

StreamPoint DwfDevice::toStream(DevicePoint point) const
{
    const auto coordinate = [&](double value) {
        return static_cast<std::int32_t>(std::clamp(std::round(value * scale_), 0.0, kMaxCoordinate));
    };
    return {coordinate(point.x), coordinate(point.y)};
}

/// The points as the stream holds them, without repeats, but at least two.
std::vector<StreamPoint> DwfDevice::toStream(std::span<const DevicePoint> points) const
{
    std::vector<StreamPoint> stream;
    stream.reserve(points.size());
    for (const DevicePoint& point : points) {
        const StreamPoint next = toStream(point);
        if (stream.empty() || stream.back() != next)
            stream.push_back(next);
    }
    if (stream.size() == 1)
        stream.push_back(stream.back());
    return stream;
}

/// A chain that starts far from the current point but goes on in short steps is worth a move to its start: the
/// move costs two long steps, and saves half of every step after it.
bool DwfDevice::moveNearChain(std::span<const StreamPoint> run)
{
    if (run.size() < 3 || !OpcodeStream::fitsShortSteps(run.front(), run.subspan(1)))
        return false;
    stream_.moveTo(run.front());
    return true;
}

/// A polyline or, with fill on, a polygon, in runs that one count can hold: each run starts where the last ended.
void DwfDevice::writeChain(std::span<const StreamPoint> points)
{
    while (points.size() >= 2) {
        const std::span<const StreamPoint> run = points.first(std::min(points.size(), kMaxCount));
        if (isText()) {
            stream_.raw("P ");
            stream_.integer(static_cast<std::int64_t>(run.size()));
            for (const StreamPoint& point : run) {
                stream_.byte(' ');
                stream_.textPoint(point);
            }
            stream_.byte('\n');
        } else if (run.size() == 2 && !fill_) {
            const bool narrow = stream_.fitsShortSteps(run);
            stream_.byte(narrow ? kShortLine : kLongLine);
            if (narrow)
                stream_.shortSteps(run);
            else
                stream_.longSteps(run);
        } else if (stream_.fitsShortSteps(run) || moveNearChain(run)) {
            stream_.byte(kShortPolyline);
            stream_.count(run.size());
            stream_.shortSteps(run);
        } else {
            stream_.byte(kLongPolyline);
            stream_.count(run.size());
            stream_.longSteps(run);
        }
        points = points.subspan(run.size() == points.size() ? points.size() : run.size() - 1);
    }
}

void DwfDevice::polyline(std::span<const DevicePoint> points, const Pen& pen)
{
    if (points.size() < 2 || !std::ranges::all_of(points, isFinite))
        return;
    usePen(pen);
    const std::vector<StreamPoint> stream = toStream(points);
    writeChain(stream);
}

void DwfDevice::strokeArc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen)
{
    const double streamRadius = radius * scale_;
    const double step = streamRadius > kChordTolerance ? 2 * std::acos(1 - kChordTolerance / streamRadius) : kTau;
    const auto chords = std::clamp<std::size_t>(static_cast<std::size_t>(std::ceil(sweep / step)), 1, kMaxArcChords);
    std::vector<DevicePoint> points;
    points.reserve(chords + 1);
    for (std::size_t i = 0; i <= chords; ++i) {
        const double angle = startAngle + sweep * static_cast<double>(i) / static_cast<double>(chords);
        points.push_back({center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)});
    }
    polyline(points, pen);
}

/// Whether the stream can hold an arc about `center` of `streamRadius` (rounded, in stream units), and it is more
/// than a point.
bool DwfDevice::holdsArc(DevicePoint center, double streamRadius) const
{
    const double x = center.x * scale_;
    const double y = center.y * scale_;
    return streamRadius >= 1 && streamRadius <= kMaxCoordinate && x >= 0 && y >= 0 && x <= kMaxCoordinate &&
           y <= kMaxCoordinate;
}

void DwfDevice::arc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen)
{
    if (!isFinite(center) || !std::isfinite(radius) || !std::isfinite(startAngle) || !std::isfinite(sweep) ||
        !(radius > 0) || !(sweep > 0))
        return;
    sweep = std::min(sweep, kTau);
    const double streamRadius = std::round(radius * scale_);
    const auto sweepUnits = static_cast<std::int64_t>(std::round(sweep / kTau * kTurn));
    // Equal angles make a whole circle, so a sweep that rounds to none is drawn as chords, like an arc that the
    // stream cannot hold.
    if (!holdsArc(center, streamRadius) || sweepUnits == 0) {
        strokeArc(center, radius, startAngle, sweep, pen);
        return;
    }
    usePen(pen);
    const bool whole = sweepUnits >= static_cast<std::int64_t>(kTurn);
    const std::uint16_t start = whole ? 0 : angleUnits(startAngle);
    const auto finish = static_cast<std::uint16_t>((start + sweepUnits) % static_cast<std::int64_t>(kTurn));
    writeArc(toStream(center), static_cast<std::uint32_t>(streamRadius), start, finish);
}

void DwfDevice::writeArc(StreamPoint center, std::uint32_t radius, std::uint16_t start, std::uint16_t finish)
{
    if (isText()) {
        stream_.raw("(Circle ");
        stream_.textPoint(center);
        stream_.byte(' ');
        stream_.integer(radius);
        stream_.byte(' ');
        stream_.integer(start);
        stream_.byte(',');
        stream_.integer(finish);
        endOpcode();
        return;
    }
    const StreamPoint centres[] = {center};
    stream_.byte(kBinaryArc);
    stream_.longSteps(centres);
    stream_.u32(radius);
    stream_.u16(start);
    stream_.u16(finish);
}

void DwfDevice::writeTextContours(const std::vector<std::vector<StreamPoint>>& contours)
{
    stream_.raw("(Contour ");
    stream_.integer(static_cast<std::int64_t>(contours.size()));
    for (const auto& contour : contours) {
        stream_.byte(' ');
        stream_.integer(static_cast<std::int64_t>(contour.size()));
    }
    for (const auto& contour : contours) {
        for (const StreamPoint& point : contour) {
            stream_.byte(' ');
            stream_.textPoint(point);
        }
    }
    endOpcode();
}

void DwfDevice::area(std::span<const DeviceContour> contours, Rgb fill)
{
    std::vector<std::vector<StreamPoint>> rings;
    for (const DeviceContour& contour : contours) {
        if (contour.size() < 3 || !std::ranges::all_of(contour, isFinite))
            continue;
        std::vector<StreamPoint> ring = toStream(contour);
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() >= 3)
            rings.push_back(std::move(ring));
    }
    if (rings.empty())
        return;
    dwf::windByNesting(rings);
    useLayer();
    useColor(fill);
    if (rings.size() == 1 && rings.front().size() <= kMaxCount) {
        useFill(true);
        writeChain(rings.front());
        return;
    }
    // The text form of a contour set is the one that real files hold, also in binary streams.
    writeTextContours(rings);
    // Readers disagree on whether a text opcode moves the current point: say where it is.
    if (!isText())
        stream_.moveTo(stream_.current());
}

void DwfDevice::text(const TextRun& run)
{
    if (run.text.empty() || !isFinite(run.position) || !(run.height > 0) || !std::isfinite(run.height) ||
        !std::isfinite(run.rotation) || !std::isfinite(run.widthFactor) || !std::isfinite(run.oblique))
        return;
    useLayer();
    useFill(false);
    useColor(run.color);
    useFont(fontOf(run, scale_));
    const StreamPoint position = toStream(run.position);
    if (isText()) {
        stream_.raw("(Text ");
        stream_.textPoint(position);
        stream_.byte(' ');
        stream_.textString(run.text);
        endOpcode();
        return;
    }
    const StreamPoint positions[] = {position};
    stream_.byte(kBinaryText);
    stream_.longSteps(positions);
    stream_.binaryString(run.text);
}

void DwfDevice::image(const ImageRun& run)
{
    if (!isFinite(run.lowerLeft) || !isFinite(run.lowerRight) || !isFinite(run.upperLeft) ||
        !std::ranges::all_of(run.clip, isFinite))
        return;
    const std::optional<dwf::PlacedImage> placed = dwf::placeImage(run);
    if (placed)
        writeImage(*placed);
}

void DwfDevice::writeImage(const dwf::PlacedImage& placed)
{
    const StreamPoint lowerLeft = toStream(placed.lowerLeft);
    const StreamPoint upperRight = toStream(placed.upperRight);
    if (lowerLeft.x == upperRight.x || lowerLeft.y == upperRight.y)
        return;
    useLayer();
    useFill(false);
    dwf::writeImage(stream_, isText(), isPackage() ? dwf::PixelEncoding::Png : dwf::PixelEncoding::Raw, ++imageCount_,
                    placed, lowerLeft, upperRight);
}

void DwfDevice::end()
{
    if (!begun_ || ended_)
        throwOdError(OdResult::InvalidInput, "a DWF device ends once, after it began");
    ended_ = true;
    // Only its opcodes tell a binary stream from a text one, so a sheet that drew nothing gets one that changes
    // nothing.
    if (!isText() && !color_ && imageCount_ == 0) {
        stream_.byte(kBinaryLineWeight);
        stream_.i32(weight_);
    }
    const std::string_view version = versionText(options_.version);
    std::string file;
    file += isPackage() ? "(W2D V" : "(DWF V";
    file += version;
    file += ')';
    if (options_.format == DwfFormat::CompressedBinary)
        dwf::appendCompressedBlock(stream_.bytes(), file);
    else
        file += stream_.bytes();
    file += "(EndOfDWF)\r\n";
    std::string().swap(stream_.bytes());
    if (!isPackage()) {
        out_ += file;
        return;
    }
    dwf::PackagePage page;
    page.name = options_.pageName.empty() ? sheet_.title : options_.pageName;
    page.paperWidth = options_.paperWidth > 0 ? options_.paperWidth : sheet_.width;
    page.paperHeight = options_.paperHeight > 0 ? options_.paperHeight : sheet_.height;
    page.paperColor = sheet_.background;
    page.streamToPaper = page.paperWidth / (sheet_.width * scale_);
    dwf::appendPackage(page, file, out_);
}

} // namespace

std::unique_ptr<PlotDevice> makeDwfDevice(const DwfOptions& options, std::string& out)
{
    if (options.version != 42 && options.version != 55 && options.version != 600)
        throwOdError(OdResult::InvalidInput, "a DWF version is 42, 55 or 600");
    if (options.format != DwfFormat::CompressedBinary && options.format != DwfFormat::Binary &&
        options.format != DwfFormat::Text)
        throwOdError(OdResult::InvalidInput, "unknown DWF format");
    return std::make_unique<DwfDevice>(options, out);
}

} // namespace zkx::plot
