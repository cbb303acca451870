#include "kit/plot/dash_pattern.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zkx::plot {
namespace {

double distance(DevicePoint a, DevicePoint b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

} // namespace

double DashPattern::length() const
{
    return std::accumulate(elements.begin(), elements.end(), 0.0,
                           [](double sum, double element) { return sum + std::abs(element); });
}

bool DashPattern::isContinuous(double resolution) const
{
    const bool hasGaps = std::ranges::any_of(elements, [](double element) { return element <= 0.0; });
    const double total = length();
    return !hasGaps || !std::isfinite(total) || total < resolution;
}

std::vector<DeviceChain> cutIntoDashes(std::span<const DevicePoint> chain, const DashPattern& pattern,
                                       std::size_t limit)
{
    const auto whole = [&] { return std::vector<DeviceChain>{DeviceChain(chain.begin(), chain.end())}; };
    double chainLength = 0.0;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chainLength += distance(chain[i], chain[i + 1]);
    const double period = pattern.length();
    if (chain.size() < 2 || pattern.elements.empty() || !(period > 0.0) || !std::isfinite(chainLength) ||
        chainLength / period * static_cast<double>(pattern.elements.size()) > static_cast<double>(limit))
        return whole();

    std::vector<DeviceChain> pieces;
    DeviceChain current;
    std::size_t element = 0;
    double left = std::abs(pattern.elements[0]); // of the current element
    const auto isDrawn = [&] { return pattern.elements[element] >= 0.0; };
    const auto nextElement = [&](DevicePoint at) {
        if (pattern.elements[element] > 0.0) {
            current.push_back(at);
            pieces.push_back(std::move(current));
        } else if (pattern.elements[element] == 0.0)
            pieces.push_back({at, at});
        current.clear();
        element = (element + 1) % pattern.elements.size();
        left = std::abs(pattern.elements[element]);
        if (isDrawn() && pattern.elements[element] > 0.0)
            current.push_back(at);
    };
    if (pattern.elements[0] > 0.0)
        current.push_back(chain[0]);

    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const DevicePoint a = chain[i];
        const DevicePoint b = chain[i + 1];
        const double segment = distance(a, b);
        double done = 0.0;
        while (segment - done >= left) {
            done += left;
            nextElement(lerp(a, b, segment > 0.0 ? done / segment : 0.0));
        }
        left -= segment - done;
        if (pattern.elements[element] > 0.0)
            current.push_back(b);
    }
    if (current.size() > 1)
        pieces.push_back(std::move(current));
    return pieces;
}

} // namespace zkx::plot
