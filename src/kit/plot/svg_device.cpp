#include "kit/plot/svg_device.h"

#include "kit/plot/png_file.h"
#include "platform/unicode.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>
#include <optional>

namespace zkx::plot {
namespace {

/// The height of a capital in ems, about what common faces have: a text's height is that of its capitals.
constexpr double kCapitalHeight = 0.7;
/// SVG has no thinnest line: this is the width of one, in device units.
constexpr double kThinnestLine = 0.5;
constexpr double kTwoPi = 2 * std::numbers::pi;
/// The face that texts are measured in when their own is missing, so that a viewer that lacks it too places them
/// the same.
constexpr std::string_view kFallBackFamily = "'Liberation Sans', Arial, sans-serif";

/// Places after the point of a coordinate, and of a factor of a matrix, which needs more.
constexpr int kCoordinatePlaces = 2;
constexpr int kFactorPlaces = 5;

/// Room for any double in fixed notation: a sign, 309 digits, the point and the places.
constexpr std::size_t kLongestNumber = 1 + (std::numeric_limits<double>::max_exponent10 + 1) + 1 + kFactorPlaces;

/// The value rounded to `places` (at most `kFactorPlaces`), without trailing zeros, a bare point or the sign of a
/// zero. A value however large is written whole.
void appendNumber(std::string& out, double value, int places = kCoordinatePlaces)
{
    std::array<char, kLongestNumber> digits;
    const auto result =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, places);
    std::string_view text(digits.data(), result.ptr);
    while (text.ends_with('0'))
        text.remove_suffix(1);
    if (text.ends_with('.'))
        text.remove_suffix(1);
    if (text == "-0" || text.empty())
        text = "0";
    out += text;
}

/// Whether XML 1.0 allows the character in a document.
bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

/// UTF-8 as character data or an attribute value; what is ill-formed or forbidden is left out.
void appendEscaped(std::string& out, std::string_view text)
{
    while (!text.empty()) {
        const char32_t c = takeUtf8(text);
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\t':
        case '\n':
        case '\r': out += ' '; break;
        default:
            if (c != kReplacementCharacter && isXmlCharacter(c))
                appendUtf8(out, c);
        }
    }
}

void appendColor(std::string& out, Rgb color)
{
    fmt::format_to(std::back_inserter(out), "#{:02x}{:02x}{:02x}", color.red, color.green, color.blue);
}

/// A family name as CSS takes it inside quotes: without quotes, backslashes or anything that ends a declaration.
std::string cssFamily(std::string_view family)
{
    std::string kept;
    for (const char c : family)
        if (c != '\'' && c != '"' && c != '\\' && c != ';' && c != '{' && c != '}' &&
            static_cast<unsigned char>(c) >= 0x20)
            kept += c;
    return kept;
}

class SvgDevice final : public PlotDevice {
public:
    SvgDevice(const SvgOptions& options, SvgOutput& out) : options_(options), out_(out) {}

    void begin(const SheetSetup& sheet) override
    {
        height_ = sheet.height;
        svg_ =
            R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)"
            "\n"
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.1" width=")";
        appendNumber(svg_, sheet.width);
        svg_ += R"(" height=")";
        appendNumber(svg_, sheet.height);
        svg_ += R"(" viewBox="0 0 )";
        appendNumber(svg_, sheet.width);
        svg_ += ' ';
        appendNumber(svg_, sheet.height);
        svg_ += "\">\n<title>";
        appendEscaped(svg_, sheet.title);
        svg_ += "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"";
        appendColor(svg_, sheet.background);
        svg_ += "\"/>\n<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    }

    void setLayer(std::string_view name) override
    {
        closePath();
        closeLayer();
        svg_ += "<g data-layer=\"";
        appendEscaped(svg_, name);
        svg_ += "\">\n";
        inLayer_ = true;
    }

    void polyline(std::span<const DevicePoint> points, const Pen& pen) override
    {
        if (points.empty())
            return;
        openPath(pen);
        appendChain(points);
        if (points.size() == 1) {
            svg_ += 'L';
            appendPoint(points.front());
        }
    }

    void arc(DevicePoint center, double radius, double startAngle, double sweep, const Pen& pen) override
    {
        openPath(pen);
        const auto at = [&](double angle) {
            return DevicePoint{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
        };
        // A whole circle is two halves, since an arc whose ends meet is drawn as nothing.
        const bool isWhole = sweep >= kTwoPi;
        const int halves = isWhole ? 2 : 1;
        const double step = isWhole ? std::numbers::pi : sweep;
        moveTo(at(startAngle));
        for (int half = 0; half < halves; ++half) {
            svg_ += 'A';
            appendNumber(svg_, radius);
            svg_ += ' ';
            appendNumber(svg_, radius);
            svg_ += step > std::numbers::pi ? " 0 1 0 " : " 0 0 0 "; // counter-clockwise is negative in y down
            appendPoint(at(startAngle + step * (half + 1)));
        }
    }

    void area(std::span<const DeviceContour> contours, Rgb fill) override
    {
        closePath();
        svg_ += "<path fill-rule=\"evenodd\" fill=\"";
        appendColor(svg_, fill);
        svg_ += "\" d=\"";
        for (const DeviceContour& contour : contours) {
            if (contour.empty())
                continue;
            appendChain(contour);
            svg_ += 'Z';
        }
        svg_ += "\"/>\n";
    }

    void text(const TextRun& run) override
    {
        if (run.text.empty() || !(run.height > 0.0))
            return;
        closePath();
        const double c = std::cos(run.rotation);
        const double s = std::sin(run.rotation);
        const double t = std::tan(run.oblique);
        svg_ += "<text transform=\"";
        appendMatrix({c * run.widthFactor, -s * run.widthFactor, s - c * t, c + s * t}, run.position);
        svg_ += "\" font-size=\"";
        appendNumber(svg_, run.height / kCapitalHeight);
        svg_ += "\" font-family=\"";
        const std::string family = cssFamily(run.fontFamily);
        if (!family.empty()) {
            svg_ += '\'';
            appendEscaped(svg_, family);
            svg_ += "', ";
        }
        svg_ += kFallBackFamily;
        svg_ += '"';
        if (run.bold)
            svg_ += " font-weight=\"bold\"";
        if (run.italic)
            svg_ += " font-style=\"italic\"";
        svg_ += " fill=\"";
        appendColor(svg_, run.color);
        svg_ += "\" xml:space=\"preserve\">";
        appendEscaped(svg_, run.text);
        svg_ += "</text>\n";
    }

    void image(const ImageRun& run) override
    {
        closePath();
        const std::string name =
            fmt::format("{}-{}.png", options_.imagePrefix, out_.images.size() + images_.size() + 1);
        images_.push_back({name, pngFileOf(run.columns, run.rows, run.rgba)});
        const int number = ++clips_;
        if (!run.clip.empty()) {
            fmt::format_to(std::back_inserter(svg_), "<clipPath id=\"clip{}\"><path d=\"", number);
            appendChain(run.clip);
            fmt::format_to(std::back_inserter(svg_), "Z\"/></clipPath>\n<g clip-path=\"url(#clip{})\">", number);
        }
        // The unit square of the picture, its top left corner first, onto the sheet.
        const DevicePoint across{run.lowerRight.x - run.lowerLeft.x, run.lowerRight.y - run.lowerLeft.y};
        const DevicePoint down{run.lowerLeft.x - run.upperLeft.x, run.lowerLeft.y - run.upperLeft.y};
        svg_ += "<image width=\"1\" height=\"1\" preserveAspectRatio=\"none\" transform=\"";
        appendMatrix({across.x, -across.y, down.x, -down.y}, run.upperLeft);
        svg_ += "\" xlink:href=\"";
        appendEscaped(svg_, options_.imageUrl + name);
        svg_ += "\"/>";
        if (!run.clip.empty())
            svg_ += "</g>";
        svg_ += '\n';
    }

    void end() override
    {
        closePath();
        closeLayer();
        svg_ += "</g>\n</svg>\n";
        if (out_.document.empty())
            out_.document = std::move(svg_); // a large plot is not held twice
        else
            out_.document += svg_;
        for (SvgImageFile& image : images_)
            out_.images.push_back(std::move(image));
        svg_.clear();
        images_.clear();
    }

private:
    void appendPoint(DevicePoint point)
    {
        appendNumber(svg_, point.x);
        svg_ += ' ';
        appendNumber(svg_, height_ - point.y);
    }

    /// `matrix(a b c d e f)` of a transform attribute: the four factors, then where the origin goes.
    void appendMatrix(std::initializer_list<double> factors, DevicePoint origin)
    {
        svg_ += "matrix(";
        for (const double value : factors) {
            appendNumber(svg_, value, kFactorPlaces);
            svg_ += ' ';
        }
        appendPoint(origin);
        svg_ += ')';
    }

    /// The points as a path's subpath, each after the first a line to it.
    void appendChain(std::span<const DevicePoint> points)
    {
        moveTo(points.front());
        for (const DevicePoint& point : points.subspan(1)) {
            svg_ += 'L';
            appendPoint(point);
        }
    }

    void moveTo(DevicePoint point)
    {
        svg_ += 'M';
        appendPoint(point);
    }

    /// Lines of one pen in a row share one path.
    void openPath(const Pen& pen)
    {
        if (pathPen_ && pathPen_->color == pen.color && pathPen_->weight == pen.weight)
            return;
        closePath();
        svg_ += "<path stroke=\"";
        appendColor(svg_, pen.color);
        svg_ += "\" stroke-width=\"";
        appendNumber(svg_, std::max(pen.weight, kThinnestLine));
        svg_ += "\" d=\"";
        pathPen_ = pen;
    }

    void closePath()
    {
        if (pathPen_)
            svg_ += "\"/>\n";
        pathPen_.reset();
    }

    void closeLayer()
    {
        if (inLayer_)
            svg_ += "</g>\n";
        inLayer_ = false;
    }

    SvgOptions options_;
    SvgOutput& out_;
    std::string svg_;
    std::vector<SvgImageFile> images_;
    double height_ = 0.0;
    std::optional<Pen> pathPen_;
    bool inLayer_ = false;
    int clips_ = 0;
};

} // namespace

std::string imageNamePrefix(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    std::string_view stem = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    if (const std::size_t dot = stem.rfind('.'); dot != std::string_view::npos && dot > 0)
        stem = stem.substr(0, dot);
    std::string prefix;
    for (const char c : stem) {
        const bool isKept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        prefix += isKept ? c : '_';
    }
    return prefix.empty() ? "plot" : prefix;
}

std::unique_ptr<PlotDevice> makeSvgDevice(const SvgOptions& options, SvgOutput& out)
{
    return std::make_unique<SvgDevice>(options, out);
}

} // namespace zkx::plot
