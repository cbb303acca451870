#include "import/converters/chord_chaining.h"

#include "model/geometry.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <optional>
#include <utility>

namespace zkx {
namespace {

constexpr double kCellSize = 16 * kCoarseTolerance;

/// Bounds the search where a heap of ends lies close together without touching.
constexpr std::size_t kMaxEndsTriedPerCell = 64;

bool touches(const OdGePoint2d& a, const OdGePoint2d& b)
{
    return nearlyEqual(a.x, b.x, kCoarseTolerance) && nearlyEqual(a.y, b.y, kCoarseTolerance);
}

bool touches(const Chord& chord, const OdGePoint2d& point)
{
    return touches(chord.start, point) || touches(chord.end, point);
}

/// Finds chords by where they end: a hash table of grid cells, each a linked list of ends in the order of their chords.
class EndGrid {
public:
    explicit EndGrid(std::span<const Chord> chords)
        : chords_(chords), firstEnd_(std::bit_ceil(2 * chords.size()), kNoEnd), nextEnd_(2 * chords.size())
    {
        for (auto end = static_cast<End>(nextEnd_.size()); end-- > 0;)
            nextEnd_[end] =
                std::exchange(firstEnd_[cellAt(cellNumber(pointOf(end).x), cellNumber(pointOf(end).y))], end);
    }

    /// The first chord that touches `point` and is not used; the number of chords when there is none.
    std::size_t firstTouching(const OdGePoint2d& point, const std::vector<bool>& isUsed)
    {
        // A cell is many tolerances wide, so the square around a point nearly always lies in one or two of them.
        const std::int64_t left = cellNumber(point.x - kCoarseTolerance),
                           right = cellNumber(point.x + kCoarseTolerance);
        const std::int64_t low = cellNumber(point.y - kCoarseTolerance), high = cellNumber(point.y + kCoarseTolerance);
        std::size_t first = chords_.size();
        for (std::int64_t x = left; x <= right; ++x) {
            for (std::int64_t y = low; y <= high; ++y)
                first = std::min(first, firstInCell(cellAt(x, y), point, isUsed));
        }
        return first;
    }

private:
    /// Twice the chord's number for its start, and one more for its end.
    using End = std::uint32_t;
    static constexpr End kNoEnd = std::numeric_limits<End>::max();

    const OdGePoint2d& pointOf(End end) const { return end % 2 == 0 ? chords_[end / 2].start : chords_[end / 2].end; }

    /// Round numbers lie in the middle of their cells.
    static std::int64_t cellNumber(double value)
    {
        constexpr double kLimit = 0x1p62;
        const double number = std::floor(value / kCellSize + 0.5);
        return std::abs(number) < kLimit ? static_cast<std::int64_t>(number) : 0; // far off, or not a number
    }

    std::size_t cellAt(std::int64_t x, std::int64_t y) const
    {
        constexpr std::uint64_t kMixer = 0x9E3779B97F4A7C15;
        const auto mix = [](std::uint64_t hash, std::int64_t value) {
            return (std::rotl(hash, 32) ^ static_cast<std::uint64_t>(value)) * kMixer;
        };
        return mix(mix(mix(0, x), y), 0) >> std::countl_zero(firstEnd_.size() - 1);
    }

    std::size_t firstInCell(std::size_t cell, const OdGePoint2d& point, const std::vector<bool>& isUsed)
    {
        End* link = &firstEnd_[cell];
        for (std::size_t tried = 0; *link != kNoEnd && tried < kMaxEndsTriedPerCell;) {
            if (isUsed[*link / 2]) {
                *link = nextEnd_[*link];
            } else if (touches(pointOf(*link), point)) {
                return *link / 2;
            } else {
                link = &nextEnd_[*link];
                ++tried;
            }
        }
        return chords_.size();
    }

    std::span<const Chord> chords_;
    std::vector<End> firstEnd_; ///< by cell
    std::vector<End> nextEnd_;
};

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
        if (!grid_)
            grid_.emplace(chords_);
        return std::min(firstTouching(run_.front(), atFront_), firstTouching(run_.back(), atBack_));
    }

    /// What the grid answered for one end of the run.
    struct Answer {
        OdGePoint2d point;
        std::size_t chord = 0;
        bool isKnown = false;
    };

    /// Chords are only ever taken, so an answer holds while the end stays where it was and its chord is not taken.
    std::size_t firstTouching(const OdGePoint2d& point, Answer& answer)
    {
        const bool holds =
            answer.isKnown && answer.point == point && (answer.chord == chords_.size() || !isUsed_[answer.chord]);
        if (!holds)
            answer = {point, grid_->firstTouching(point, isUsed_), true};
        return answer.chord;
    }

    std::span<const Chord> chords_;
    std::vector<bool> isUsed_;
    std::size_t firstLeft_ = 0;
    std::deque<OdGePoint2d> run_;
    std::optional<EndGrid> grid_;
    Answer atFront_, atBack_;
};

} // namespace

std::vector<OdGePoint2d> chainSegments(std::span<const Chord> chords)
{
    return Chaining(chords).path();
}

} // namespace zkx
