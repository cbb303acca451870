#include "kit/plot/dwf/image_placement.h"

#include "kit/base/error.h"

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

bool isOpaque(const std::vector<std::uint8_t>& rgba)
{
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0xFF)
            return false;
    return true;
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

} // namespace

std::optional<PlacedImage> placeImage(const ImageRun& image)
{
    if (image.columns == 0 || image.rows == 0 || image.rgba.size() != std::size_t{image.columns} * image.rows * 4)
        throwOdError(OdResult::InvalidInput, "an image's pixels do not match its size");
    const DevicePoint origin = image.lowerLeft;
    const DevicePoint u{image.lowerRight.x - origin.x, image.lowerRight.y - origin.y};
    const DevicePoint v{image.upperLeft.x - origin.x, image.upperLeft.y - origin.y};
    const double uLength = std::hypot(u.x, u.y);
    const double vLength = std::hypot(v.x, v.y);
    const double determinant = u.x * v.y - u.y * v.x;
    if (!(std::abs(determinant) > 0) || !std::isfinite(determinant))
        return std::nullopt;

    const bool upright = u.x > 0 && v.y > 0 && std::abs(u.y) <= kUprightTolerance * uLength &&
                         std::abs(v.x) <= kUprightTolerance * vLength;
    if (upright && image.clip.empty() && image.columns <= kMaxSide && image.rows <= kMaxSide &&
        static_cast<double>(image.columns) * image.rows <= kMaxPixels)
        return PlacedImage{
            origin, {origin.x + u.x, origin.y + v.y}, image.columns, image.rows, image.rgba, isOpaque(image.rgba)};

    const DevicePoint corners[] = {
        origin, image.lowerRight, image.upperLeft, {origin.x + u.x + v.x, origin.y + u.y + v.y}};
    Box box = boxOf(corners);
    if (!image.clip.empty()) {
        if (image.clip.size() < 3)
            return std::nullopt;
        const Box clip = boxOf(image.clip);
        box = {std::max(box.left, clip.left), std::max(box.bottom, clip.bottom), std::min(box.right, clip.right),
               std::min(box.top, clip.top)};
    }
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    if (!(width > 0 && height > 0))
        return std::nullopt;

    // About the picture's own pixel size, within the bounds on pixels.
    double pixel = std::min(uLength / image.columns, vLength / image.rows);
    const double sourcePixels = static_cast<double>(image.columns) * image.rows;
    const double limit = std::min(kMaxPixels, std::max(4 * sourcePixels, 65'536.0));
    if (width / pixel * (height / pixel) > limit)
        pixel = std::sqrt(width * height / limit);
    pixel = std::max({pixel, width / kMaxSide, height / kMaxSide});
    PlacedImage placed;
    placed.lowerLeft = {box.left, box.bottom};
    placed.upperRight = {box.right, box.top};
    placed.columns = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(std::ceil(width / pixel)), 1, kMaxSide);
    placed.rows = std::clamp<std::uint32_t>(static_cast<std::uint32_t>(std::ceil(height / pixel)), 1, kMaxSide);
    placed.rgba.assign(std::size_t{placed.columns} * placed.rows * 4, 0);

    const double stepX = width / placed.columns;
    const double stepY = height / placed.rows;
    for (std::uint32_t row = 0; row < placed.rows; ++row) {
        const double y = box.top - (row + 0.5) * stepY;
        const std::vector<double> spans = image.clip.empty() ? std::vector<double>{} : crossings(image.clip, y);
        std::uint8_t* target = placed.rgba.data() + std::size_t{row} * placed.columns * 4;
        for (std::uint32_t column = 0; column < placed.columns; ++column, target += 4) {
            const double x = box.left + (column + 0.5) * stepX;
            if (!image.clip.empty() && !insideSpans(spans, x))
                continue;
            const double dx = x - origin.x;
            const double dy = y - origin.y;
            const double s = (dx * v.y - dy * v.x) / determinant;
            const double t = (u.x * dy - u.y * dx) / determinant;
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
    placed.opaque = isOpaque(placed.rgba);
    return placed;
}

} // namespace zkx::plot::dwf
