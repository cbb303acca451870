/*
 * Implements insertion, removal, search and byte output for the curve data lists. Lists of doubles
 * clamp a negative index to the front, whereas point lists wrap it. The searches need ascending
 * values, an order that `insertUnique` keeps by inserting right behind the position that
 * `findSorted` reports.
 */
#include "export/fit/arrays.h"

#include <cstdint>

namespace zkx::fit {

void DoubleArray::insertAt(double value, int index)
{
    makeRoom(index, 1);
    (*this)[std::max(index, 0)] = value;
}

int DoubleArray::removeAt(int index, int n)
{
    // An `n` of at least the count empties the list, whatever the index.
    erase(n >= count() ? 0 : index, n);
    return count();
}

DoubleArray::Position DoubleArray::findSorted(double value, double tolerance) const
{
    const auto above = std::partition_point(begin(), end(), [&](double item) { return item - value < tolerance; });
    const int index = static_cast<int>(above - begin()) - 1;
    return {index, index >= 0 && std::abs(value - (*this)[index]) < tolerance};
}

int DoubleArray::insertUnique(double value, double tolerance)
{
    const auto [index, found] = findSorted(value, tolerance);
    if (found)
        return index;
    // When every value lies above, the index is -1 and the new value goes to the front.
    insertAt(value, index + 1);
    return index + 1;
}

int DoubleArray::bisect(double value, int lo, int hi) const
{
    lo = std::clamp(lo, 0, count());
    hi = std::clamp(hi, lo, count());
    const auto above = std::upper_bound(begin() + lo, begin() + hi, value);
    // With nothing in the range at or below `value`, the step back would land before `lo`.
    return std::max(static_cast<int>(above - begin()) - 1, lo);
}

void PointArray::insertAt(const Vector3& point, int index)
{
    // An index equal to the count wraps to 0 and so inserts at the front; `append` is the way to
    // add at the end.
    const int place = wrapped(index);
    makeRoom(place, 1);
    (*this)[place] = point;
}

void PointArray::writeTo(ByteBuffer& buffer) const
{
    fit::writeTo<std::int32_t>(buffer, count());
    for (const Vector3& point : *this)
        fit::writeTo(buffer, point);
}

int PointArray::byteSize() const
{
    return static_cast<int>(sizeof(std::int32_t) + count() * sizeof(Vector3));
}

// `columns_` must stay declared before `values_`, whose size is computed from it.
Array2D::Array2D(int rows, int columns) : columns_(std::max(columns, 0)), values_(std::max(rows, 0) * columns_) {}

} // namespace zkx::fit
