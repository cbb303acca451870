#include "kit/plot/dwf/image_placement.h"

#include "kit/base/error.h"
#include "kit/plot/dwf/rgba_pixels.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace zkx::plot::dwf {
namespace {

constexpr std::uint32_t kMaxSide = 65'535;
constexpr double kMaxPixels = 16.0 * 1024 * 1024;
constexpr double kUprightTolerance = 1e-9;

struct Box {
    double left, bottom, right, top;
};

Box boxOf(std::span<const DevicePoint> points)
{
    Box box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const DevicePoint& p : points) {
        box.left = std::min(box.left, p.x);
        box.right = std::max(box.right, p.x);
        box.bottom = std::min(box.bottom, p.y);
        box.top = std::max(box.top, p.y);
    }
    return box;
}

/// Where the horizontal line at `y` crosses the clip's edges, in order: even-odd, each pair bounds what shows.
std::vector<double> crossings(const DeviceContour& clip, double y)
{
    std::vector<double> xs;
    for (std::size_t i = 0, j = clip.size() - 1; i < clip.size(); j = i++) {
        const DevicePoint& a = clip[i];
        const DevicePoint& b = clip[j];
        if ((a.y > y) != (b.y > y))
            xs.push_back(a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::ranges::sort(xs);
    return xs;
}

bool insideSpans(const std::vector<double>& xs, double x)
{
    const auto after = std::ranges::upper_bound(xs, x);
    return (after - xs.begin()) % 2 == 1;
}

/// The picture's own axes: `u` along its bottom row, `v` up its left column, from its lower left corner.
struct Frame {
    DevicePoint origin;
    DevicePoint u;
    DevicePoint v;
    double uLength = 0;
    double vLength = 0;
    double determinant = 0;
};

Frame frameOf(const ImageRun& image)
{
    Frame frame;
    frame.origin = image.lowerLeft;
    frame.u = {image.lowerRight.x - frame.origin.x, image.lowerRight.y - frame.origin.y};
    frame.v = {image.upperLeft.x - frame.origin.x, image.upperLeft.y - frame.origin.y};
    frame.uLength = std::hypot(frame.u.x, frame.u.y);
    frame.vLength = std::hypot(frame.v.x, frame.v.y);
    frame.determinant = frame.u.x * frame.v.y - frame.u.y * frame.v.x;
    return frame;
}

/// Whether the stream can hold the picture's own pixels as they stand.
bool fitsAsItStands(const ImageRun& image, const Frame& frame)
{
    const bool upright = frame.u.x > 0 && frame.v.y > 0 && std::abs(frame.u.y) <= kUprightTolerance * frame.uLength &&
                         std::abs(frame.v.x) <= kUprightTolerance * frame.vLength;
    return upright && image.clip.empty() && image.columns <= kMaxSide && image.rows <= kMaxSide &&
           static_cast<double>(image.columns) * image.rows <= kMaxPixels;
}

/// The box of the picture's corners, within that of its clip; nothing when it is empty or the clip is no area.
std::optional<Box> visibleBox(const ImageRun& image, const Frame& frame)
{
    const DevicePoint& origin = frame.origin;
    const DevicePoint corners[] = {origin,
                                   image.lowerRight,
                                   image.upperLeft,
                                   {origin.x + frame.u.x + frame.v.x, origin.y + frame.u.y + frame.v.y}};
    Box box = boxOf(corners);
    if (!image.clip.empty()) {
        if (image.clip.size() < 3)
            return std::nullopt;
        const Box clip = boxOf(image.clip);
        box = {std::max(box.left, clip.left), std::max(box.bottom, clip.bottom), std::min(box.right, clip.right),
               std::min(box.top, clip.top)};
    }
    if (!(box.right - box.left > 0 && box.top - box.bottom > 0))
        return std::nullopt;
    return box;
}

/// The side of a new pixel: about the picture's own, within the bounds on pixels.
double resampledPixel(const ImageRun& image, const Frame& frame, double width, double height)
{
    double pixel = std::min(frame.uLength / image.columns, frame.vLength / image.rows);
    const double sourcePixels = static_cast<double>(image.columns) * image.rows;
    const double limit = std::min(kMaxPixels, std::max(4 * sourcePixels, 65'536.0));
    if (width / pixel * (height / pixel) > limit)
        pixel = std::sqrt(width * height / limit);
    return std::max({pixel, width / kMaxSide, height / kMaxSide});
}

/// Fills each pixel of `placed` from the nearest source pixel under its centre, leaving those outside the picture
/// or its clip transparent.
void resample(const ImageRun& image, const Frame& frame, PlacedImage& placed)
{
    const DevicePoint& origin = frame.origin;
    const DevicePoint& u = frame.u;
    const DevicePoint& v = frame.v;
    const double stepX = (placed.upperRight.x - placed.lowerLeft.x) / placed.columns;
    const double stepY = (placed.upperRight.y - placed.lowerLeft.y) / placed.rows;
    for (std::uint32_t row = 0; row < placed.rows; ++row) {
        const double y = placed.upperRight.y - (row + 0.5) * stepY;
        const std::vector<double> spans = image.clip.empty() ? std::vector<double>{} : crossings(image.clip, y);
        std::uint8_t* target = placed.rgba.data() + std::size_t{row} * placed.columns * 4;
        for (std::uint32_t column = 0; column < placed.columns; ++column, target += 4) {
            const double x = placed.lowerLeft.x + (column + 0.5) * stepX;
            if (!image.clip.empty() && !insideSpans(spans, x))
                continue;
            const double dx = x - origin.x;
            const double dy = y - origin.y;
            const double s = (dx * v.y - dy * v.x) / frame.determinant;
            const double t = (u.x * dy - u.y * dx) / frame.determinant;
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1))
                continue;
            const auto sourceColumn = std::min(image.columns - 1, static_cast<std::uint32_t>(s * image.columns));
            const auto sourceRow =
                image.rows - 1 - std::min(image.rows - 1, static_cast<std::uint32_t>(t * image.rows));
            const std::uint8_t* source =
                image.rgba.data() + (std::size_t{sourceRow} * image.columns + sourceColumn) * 4;
            std::copy(source, source + 4, target);
        }
    }
}

} // namespace

std::optional<PlacedImage> placeImage(const ImageRun& image)
{
    if (image.columns == 0 || image.rows == 0 || image.rgba.size() != std::size_t{image.columns} * image.rows * 4)
        throwOdError(OdResult::InvalidInput, "an image's pixels do not match its size");
    const Frame frame = frameOf(image);
    if (!(std::abs(frame.determinant) > 0) || !std::isfinite(frame.determinant))
        return std::nullopt;
    if (fitsAsItStands(image, frame))
        return PlacedImage{frame.origin,  {frame.origin.x + frame.u.x, frame.origin.y + frame.v.y},
                           image.columns, image.rows,
                           image.rgba,    isOpaque(image.rgba)};

    const std::optional<Box> box = visibleBox(image, frame);
    if (!box)
        return std::nullopt;
    const double width = box->right - box->left;
    const double height = box->top - box->bottom;
    const double pixel = resampledPixel(image, frame, width, height);
    PlacedImage placed;
    placed.lowerLeft = {box->left, box->bottom};
    placed.upperRight = {box->right, box->top};
    placed.columns = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(std::ceil(width / pixel)), 1, kMaxSide);
    placed.rows = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(std::ceil(height / pixel)), 1, kMaxSide);
    placed.rgba.assign(std::size_t{placed.columns} * placed.rows * 4, 0);
    resample(image, frame, placed);
    placed.opaque = isOpaque(placed.rgba);
    return placed;
}

} // namespace zkx::plot::dwf
