#include "import/converters/chord_chaining.h"

#include "model/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <numeric>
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

/// A chord found by one of its ends.
struct Found {
    std::size_t index = 0;
    Chord chord;
};

/// Finds chords by where they end. The ends are sorted by their grid cell, x before y, so that the ends of a cell lie
/// side by side in the order of their chords, and ends that lie near each other mostly lie near each other in memory
/// too: a search starts from where the last one ended, and a chain along a boundary stays in the cache.
/// An end whose chord is taken is passed over for good once a search has met it.
class EndIndex {
public:
    explicit EndIndex(std::span<const Chord> chords) : noChord_(chords.size())
    {
        const auto count = static_cast<End>(2 * chords.size());
        std::vector<Key> keys(count);
        std::vector<End> order(count);
        for (End end = 0; end < count; ++end) {
            const OdGePoint2d& point = end % 2 == 0 ? chords[end / 2].start : chords[end / 2].end;
            keys[end] = keyOf(cellNumber(point.x), cellNumber(point.y));
            order[end] = end;
        }
        sortByKey(keys, order);

        keys_ = std::move(keys);
        ends_.reserve(count);
        for (const End end : order) {
            const auto& [start, finish] = chords[end / 2];
            ends_.push_back(end % 2 == 0 ? SortedEnd{start, finish, end} : SortedEnd{finish, start, end});
        }
        nextLive_.resize(count + 1);
        std::iota(nextLive_.begin(), nextLive_.end(), End{0});
    }

    /// The first chord that touches `point` and is not used; index the number of chords when there is none.
    Found firstTouching(const OdGePoint2d& point, const std::vector<bool>& isUsed)
    {
        // A cell is many tolerances wide, so the square around a point nearly always lies in one or two of them.
        const std::int64_t left = cellNumber(point.x - kCoarseTolerance),
                           right = cellNumber(point.x + kCoarseTolerance);
        const std::int64_t low = cellNumber(point.y - kCoarseTolerance), high = cellNumber(point.y + kCoarseTolerance);
        Found first{noChord_, {}};
        for (std::int64_t x = left; x <= right; ++x) {
            for (std::int64_t y = low; y <= high; ++y) {
                if (const Found found = firstInCell(keyOf(x, y), point, isUsed); found.index < first.index)
                    first = found;
            }
        }
        return first;
    }

private:
    /// Twice the chord's number for its start, and one more for its end.
    using End = std::uint32_t;

    /// The cell's x and y, each cut to 32 bits. Cells that share a key are told apart by the distance test.
    using Key = std::uint64_t;

    struct SortedEnd {
        OdGePoint2d point, other;
        End end = 0;
    };

    /// Round numbers lie in the middle of their cells.
    static std::int64_t cellNumber(double value)
    {
        constexpr double kLimit = 0x1p62;
        const double number = std::floor(value / kCellSize + 0.5);
        return std::abs(number) < kLimit ? static_cast<std::int64_t>(number) : 0; // far off, or not a number
    }

    static Key keyOf(std::int64_t x, std::int64_t y)
    {
        constexpr std::uint64_t kMiddle = std::uint64_t{1} << 31; // so that -1 comes before 0
        const auto cut = [](std::int64_t number) {
            return (static_cast<std::uint64_t>(number) + kMiddle) & 0xFFFFFFFF;
        };
        return cut(x) << 32 | cut(y);
    }

    /// Sorts `order`, which lists the ends in turn, and `keys`, which are theirs, by key and then by end. Many ends
    /// take a radix sort, which is stable.
    static void sortByKey(std::vector<Key>& keys, std::vector<End>& order)
    {
        // The passes of the radix sort cost more than comparisons do on a few ends.
        constexpr std::size_t kFewEnds = 1024;
        if (keys.size() <= kFewEnds) {
            std::ranges::sort(order, {}, [&](End end) { return std::pair(keys[end], end); });
            std::vector<Key> sortedKeys(keys.size());
            std::ranges::transform(order, sortedKeys.begin(), [&](End end) { return keys[end]; });
            keys.swap(sortedKeys);
            return;
        }

        constexpr int kDigitBits = 11;
        constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
        std::vector<Key> sortedKeys(keys.size());
        std::vector<End> sortedOrder(order.size());
        std::vector<std::size_t> places(kDigits);
        for (int shift = 0; shift < 64; shift += kDigitBits) {
            const auto digitOf = [&](Key key) { return static_cast<std::size_t>(key >> shift) & (kDigits - 1); };
            std::ranges::fill(places, 0);
            for (const Key key : keys)
                ++places[digitOf(key)];
            if (std::ranges::find(places, keys.size()) != places.end())
                continue; // every key has this digit
            std::size_t place = 0;
            for (std::size_t& digitPlace : places)
                place += std::exchange(digitPlace, place);
            for (std::size_t at = 0; at < keys.size(); ++at) {
                const std::size_t to = places[digitOf(keys[at])]++;
                sortedKeys[to] = keys[at];
                sortedOrder[to] = order[at];
            }
            keys.swap(sortedKeys);
            order.swap(sortedOrder);
        }
    }

    /// The first place whose key is not less than `key`, found by steps that double from where the last search ended.
    std::size_t lowerBound(Key key)
    {
        const auto begin = keys_.begin();
        std::size_t low = std::min(finger_, keys_.size()), high = low;
        if (low < keys_.size() && keys_[low] < key) {
            for (std::size_t step = 1; high < keys_.size() && keys_[high] < key; step *= 2) {
                low = high + 1;
                high = std::min(keys_.size(), high + step);
            }
        } else {
            for (std::size_t step = 1; low > 0 && keys_[low - 1] >= key; step *= 2) {
                high = low - 1;
                low = low > step ? low - step : 0;
            }
        }
        return static_cast<std::size_t>(
            std::lower_bound(begin + static_cast<std::ptrdiff_t>(low), begin + static_cast<std::ptrdiff_t>(high), key) -
            begin);
    }

    /// The first end of `place` or after it that no search has found taken.
    End live(End place)
    {
        while (nextLive_[place] != place) {
            nextLive_[place] = nextLive_[nextLive_[place]];
            place = nextLive_[place];
        }
        return place;
    }

    Found firstInCell(Key key, const OdGePoint2d& point, const std::vector<bool>& isUsed)
    {
        finger_ = lowerBound(key);
        std::size_t tried = 0;
        for (End place = live(static_cast<End>(finger_)); place < keys_.size() && keys_[place] == key;) {
            const SortedEnd& sorted = ends_[place];
            if (isUsed[sorted.end / 2]) {
                nextLive_[place] = place + 1;
            } else if (touches(sorted.point, point)) {
                const bool isStart = sorted.end % 2 == 0;
                return {sorted.end / 2,
                        isStart ? Chord{sorted.point, sorted.other} : Chord{sorted.other, sorted.point}};
            } else if (++tried == kMaxEndsTriedPerCell) {
                break;
            }
            place = live(place + 1);
        }
        return {noChord_, {}};
    }

    std::size_t noChord_;
    std::vector<Key> keys_;
    std::vector<SortedEnd> ends_;
    std::vector<End> nextLive_; ///< the place itself while it may be live
    std::size_t finger_ = 0;
};

class Chaining {
public:
    explicit Chaining(std::span<const Chord> chords) : chords_(chords), isUsed_(chords.size()) {}

    std::vector<OdGePoint2d> path()
    {
        std::vector<OdGePoint2d> points;
        points.reserve(chords_.size() + 1);
        while (firstLeft_ < chords_.size()) {
            const Chord first = chords_[firstLeft_];
            take(firstLeft_);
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
        const auto [index, chord] = firstTouchingTheRun();
        if (index == chords_.size())
            return false;

        take(index);
        const auto& [start, end] = chord;
        if (touches(end, run_.front()))
            run_.push_front(start);
        else if (touches(start, run_.front()))
            run_.push_front(end);
        else
            run_.push_back(touches(start, run_.back()) ? end : start);
        return true;
    }

    void take(std::size_t index)
    {
        isUsed_[index] = true;
        while (firstLeft_ < chords_.size() && isUsed_[firstLeft_])
            ++firstLeft_;
    }

    /// Index the number of chords when there is none. Chords that come in order never need the index.
    Found firstTouchingTheRun()
    {
        if (firstLeft_ == chords_.size())
            return {firstLeft_, {}};
        if (touches(chords_[firstLeft_], run_.back()) || touches(chords_[firstLeft_], run_.front()))
            return {firstLeft_, chords_[firstLeft_]};
        if (!index_)
            index_.emplace(chords_);
        const Found atFront = firstTouching(run_.front(), atFront_);
        const Found atBack = firstTouching(run_.back(), atBack_);
        return atBack.index < atFront.index ? atBack : atFront;
    }

    /// What the index answered for one end of the run.
    struct Answer {
        OdGePoint2d point;
        Found found;
        bool isKnown = false;
    };

    /// Chords are only ever taken, so an answer holds while the end stays where it was and its chord is not taken.
    Found firstTouching(const OdGePoint2d& point, Answer& answer)
    {
        const std::size_t chord = answer.found.index;
        const bool holds = answer.isKnown && answer.point == point && (chord == chords_.size() || !isUsed_[chord]);
        if (!holds)
            answer = {point, index_->firstTouching(point, isUsed_), true};
        return answer.found;
    }

    std::span<const Chord> chords_;
    std::vector<bool> isUsed_;
    std::size_t firstLeft_ = 0;
    std::deque<OdGePoint2d> run_;
    std::optional<EndIndex> index_;
    Answer atFront_, atBack_;
};

} // namespace

std::vector<OdGePoint2d> chainSegments(std::span<const Chord> chords)
{
    return Chaining(chords).path();
}

} // namespace zkx
