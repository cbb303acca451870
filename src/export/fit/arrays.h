#pragma once

#include "export/fit/byte_buffer.h"
#include "export/fit/vector3.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace zkx::fit {

/// Brings an index into [0, count) and answers how many whole turns that took off (negative below 0). Does nothing
/// when the count is 0.
constexpr int wrapIndex(int& index, int count)
{
    if (count <= 0 || (index >= 0 && index < count))
        return 0;
    int turns = index / count;
    index %= count;
    if (index < 0) {
        index += count;
        --turns;
    }
    return turns;
}

/// A list that can be read as a ring, as the data of periodic curves is. Only `[]` trusts its index.
template <class T> class RingArray {
public:
    RingArray() = default;
    explicit RingArray(int count) : items_(std::max(count, 0)) {}
    RingArray(std::initializer_list<T> items) : items_(items) {}

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    const T& operator[](int index) const { return items_[index]; }
    T& operator[](int index) { return items_[index]; }

    /// The item at the wrapped index; zero when there are none.
    T at(int index) const { return empty() ? T{} : items_[wrapped(index)]; }

    void set(int index, const T& item)
    {
        if (!empty())
            items_[wrapped(index)] = item;
    }

    void append(const T& item) { items_.push_back(item); }

    /// Opens `n` zero items before `index`. An index past the end lengthens the list to there.
    void makeRoom(int index, int n)
    {
        index = std::max(index, 0);
        items_.resize(std::max(index, count()));
        items_.insert(items_.begin() + index, std::max(n, 0), T{});
    }

    /// Removes `n` items from the wrapped index on, going on at the front where they pass the end.
    void removeAround(int index, int n)
    {
        const int first = wrapped(index);
        const int wanted = std::clamp(n, 0, count());
        const int atBack = erase(first, wanted);
        erase(0, wanted - atBack);
    }

    /// Moves the first item to the end, `times` times.
    void rotate(int times) { std::rotate(begin(), begin() + wrapped(times), end()); }

    void reverse() { std::reverse(begin(), end()); }
    void clear() { items_.clear(); }
    void shrinkToFit() { items_.shrink_to_fit(); }

protected:
    int wrapped(int index) const
    {
        wrapIndex(index, count());
        return empty() ? 0 : index;
    }

    /// Removes as many of the `n` items from `index` on as exist, and answers how many.
    int erase(int index, int n)
    {
        const int first = std::clamp(index, 0, count());
        const int removed = std::clamp(n, 0, count() - first);
        items_.erase(begin() + first, begin() + first + removed);
        return removed;
    }

private:
    std::vector<T> items_;
};

/// Parameters, knots or weights.
class DoubleArray : public RingArray<double> {
public:
    using RingArray::RingArray;

    struct Position {
        int index = -1;
        bool found = false;
    };

    void insertAt(double value, int index);

    /// Removes those of the `n` values from `index` on that exist, and answers the new count.
    int removeAt(int index, int n);

    /// In ascending values: the last that lies below value + tolerance, and whether it is within the tolerance.
    Position findSorted(double value, double tolerance) const;

    /// Adds to ascending values unless one is within the tolerance, and answers the index of either.
    int insertUnique(double value, double tolerance);

    /// In ascending values: the last index of [lo, hi) whose value is not above `value`, or else `lo`.
    int bisect(double value, int lo, int hi) const;
};

/// Points. Every index but that of `[]` and `makeRoom` wraps, so that one past the end names the first point.
class PointArray : public RingArray<Vector3> {
public:
    using RingArray::RingArray;

    void insertAt(const Vector3& point, int index);
    void removeAt(int index, int n) { removeAround(index, n); }

    /// A 32-bit count, then the points.
    void writeTo(ByteBuffer& buffer) const;
    int byteSize() const;
};

/// A table of doubles, zero at first. Its indices are trusted.
class Array2D {
public:
    Array2D(int rows, int columns);

    double& operator()(int row, int column) { return values_[row * columns_ + column]; }

private:
    std::size_t columns_;
    std::vector<double> values_;
};

} // namespace zkx::fit
