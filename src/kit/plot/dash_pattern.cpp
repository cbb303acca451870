/*
 * Splits a chain into the dashes and dots of a linetype pattern. cutIntoDashes first turns away
 * input that cannot be cut, then feeds the segments in order to one DashCutter. The cutter carries
 * the current element and its remaining length from segment to segment, so a dash bends round a
 * vertex instead of starting anew there.
 */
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

/// Walks a chain, element by element of a pattern that starts at its first point, and gathers the dashes and dots.
class DashCutter {
public:
    // The pattern must have an element and must outlive the cutter, which keeps a span of it.
    DashCutter(const DashPattern& pattern, DevicePoint start)
        : elements_(pattern.elements), left_(std::abs(elements_[0]))
    {
        if (isDash())
            current_.push_back(start);
    }

    /// Goes on along the chain from `from` to `to`.
    void walk(DevicePoint from, DevicePoint to)
    {
        const double segment = distance(from, to);
        double done = 0.0;
        // For the pattern 2, -1 and a segment of 4, a dash ends at 2 and a gap at 3; the next dash
        // has 1 left to run when the segment ends. A dot has length 0 and ends where it began, so
        // a pattern of zeros alone would never leave this loop.
        while (segment - done >= left_) {
            done += left_;
            endElement(lerp(from, to, segment > 0.0 ? done / segment : 0.0));
        }
        left_ -= segment - done;
        if (isDash())
            current_.push_back(to);
    }

    std::vector<DeviceChain> finish()
    {
        if (current_.size() > 1)
            pieces_.push_back(std::move(current_));
        return std::move(pieces_);
    }

private:
    bool isDash() const { return elements_[element_] > 0.0; }

    /// The current element ends at `at`, where the next begins.
    void endElement(DevicePoint at)
    {
        if (isDash()) {
            current_.push_back(at);
            pieces_.push_back(std::move(current_));
        } else if (elements_[element_] == 0.0) {
            // A dot is a chain of two equal points.
            pieces_.push_back({at, at});
        }
        // Gives the vector a known state after the move above.
        current_.clear();
        element_ = (element_ + 1) % elements_.size();
        left_ = std::abs(elements_[element_]);
        if (isDash())
            current_.push_back(at);
    }

    std::span<const double> elements_;
    std::size_t element_ = 0;
    double left_; ///< Of the current element.
    DeviceChain current_;
    std::vector<DeviceChain> pieces_;
};

} // namespace

double DashPattern::length() const
{
    return std::accumulate(elements.begin(), elements.end(), 0.0,
                           [](double sum, double element) { return sum + std::abs(element); });
}

bool DashPattern::isContinuous(double resolution) const
{
    // Dots count as gaps here, and an empty pattern has none.
    const bool hasGaps = std::ranges::any_of(elements, [](double element) { return element <= 0.0; });
    const double total = length();
    return !hasGaps || !std::isfinite(total) || total < resolution;
}

std::vector<DeviceChain> cutIntoDashes(std::span<const DevicePoint> chain, const DashPattern& pattern,
                                       std::size_t limit)
{
    double chainLength = 0.0;
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        chainLength += distance(chain[i], chain[i + 1]);
    const double period = pattern.length();
    // The estimate counts gaps as well: a length of 300 over a period of 3 with two elements makes
    // 200.
    if (chain.size() < 2 || pattern.elements.empty() || !(period > 0.0) || !std::isfinite(chainLength) ||
        chainLength / period * static_cast<double>(pattern.elements.size()) > static_cast<double>(limit))
        return {DeviceChain(chain.begin(), chain.end())};

    DashCutter cutter(pattern, chain[0]);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i)
        cutter.walk(chain[i], chain[i + 1]);
    return cutter.finish();
}

} // namespace zkx::plot
