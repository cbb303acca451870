#include "import/converters/chord_chaining.h"

#include "model/geometry.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <deque>
#include <unordered_map>

namespace zkx {
namespace {

constexpr double kCellSize = 16 * kCoarseTolerance;

/// Bounds the search where a heap of ends lies close together without touching.
constexpr std::size_t kMaxChordsTriedPerCell = 64;

bool touches(const OdGePoint2d& a, const OdGePoint2d& b)
{
    return nearlyEqual(a.x, b.x, kCoarseTolerance) && nearlyEqual(a.y, b.y, kCoarseTolerance);
}

bool touches(const Chord& chord, const OdGePoint2d& point)
{
    return touches(chord.start, point) || touches(chord.end, point);
}

/// A hash of the grid cell that holds a point. Round numbers lie in the middle of their cells.
std::uint64_t cellAt(double x, double y)
{
    constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
    const auto bitsOf = [](double value) { return std::bit_cast<std::uint64_t>(std::floor(value / kCellSize + 0.5)); };
    return std::rotl(bitsOf(x) * kMixer, 32) + bitsOf(y);
}

class Chaining {
public:
    explicit Chaining(std::span<const Chord> chords) : chords_(chords), isUsed_(chords.size()) {}

    std::vector<OdGePoint2d> path()
    {
        std::vector<OdGePoint2d> points;
        points.reserve(chords_.size() + 1);
        while (firstLeft_ < chords_.size()) {
            const Chord& first = take(firstLeft_);
            run_ = {first.start, first.end};
            while (appendConnectingSegment()) {
            }
            points.insert(points.end(), run_.begin(), run_.end());
        }
        return points;
    }

private:
    bool appendConnectingSegment()
    {
        const std::size_t index = firstTouchingTheRun();
        if (index == chords_.size())
            return false;

        const auto& [start, end] = take(index);
        if (touches(end, run_.front()))
            run_.push_front(start);
        else if (touches(start, run_.front()))
            run_.push_front(end);
        else
            run_.push_back(touches(start, run_.back()) ? end : start);
        return true;
    }

    const Chord& take(std::size_t index)
    {
        isUsed_[index] = true;
        while (firstLeft_ < chords_.size() && isUsed_[firstLeft_])
            ++firstLeft_;
        return chords_[index];
    }

    /// The number of chords when there is none. Chords that come in order never need the grid.
    std::size_t firstTouchingTheRun()
    {
        if (firstLeft_ == chords_.size() || touches(chords_[firstLeft_], run_.back()) ||
            touches(chords_[firstLeft_], run_.front()))
            return firstLeft_;
        if (grid_.empty())
            fillGrid();
        return std::min(firstTouching(run_.front()), firstTouching(run_.back()));
    }

    void fillGrid()
    {
        grid_.reserve(chords_.size() - firstLeft_);
        for (std::size_t index = chords_.size(); index-- > firstLeft_;) {
            for (const OdGePoint2d& point : {chords_[index].start, chords_[index].end})
                grid_[cellAt(point.x, point.y)].push_back(index);
        }
    }

    std::size_t firstTouching(const OdGePoint2d& point)
    {
        std::size_t first = chords_.size();
        for (const double x : {point.x - kCoarseTolerance, point.x + kCoarseTolerance}) {
            for (const double y : {point.y - kCoarseTolerance, point.y + kCoarseTolerance}) {
                if (const auto cell = grid_.find(cellAt(x, y)); cell != grid_.end())
                    first = std::min(first, firstTouching(point, cell->second));
            }
        }
        return first;
    }

    std::size_t firstTouching(const OdGePoint2d& point, std::vector<std::size_t>& cell) const
    {
        while (!cell.empty() && isUsed_[cell.back()])
            cell.pop_back();
        const auto last = cell.rbegin() + static_cast<std::ptrdiff_t>(std::min(cell.size(), kMaxChordsTriedPerCell));
        const auto found = std::find_if(
            cell.rbegin(), last, [&](std::size_t index) { return !isUsed_[index] && touches(chords_[index], point); });
        return found == last ? chords_.size() : *found;
    }

    std::span<const Chord> chords_;
    std::vector<bool> isUsed_;
    std::size_t firstLeft_ = 0;
    std::deque<OdGePoint2d> run_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> grid_; ///< the chords that end in a cell, last first
};

} // namespace

std::vector<OdGePoint2d> chainSegments(std::span<const Chord> chords)
{
    return Chaining(chords).path();
}

} // namespace zkx
