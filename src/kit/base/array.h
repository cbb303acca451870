#pragma once

#include "kit/base/error.h"

#include <cstdint>
#include <vector>

namespace zkx {

/// A vector whose indexing, `front` and `back` raise OdResult::InvalidIndex in place of reading out of range.
template <class T> class OdArray : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    OdArray(Vector items) : Vector(std::move(items)) {}

    decltype(auto) operator[](std::size_t index) { return Vector::operator[](checked(index)); }
    decltype(auto) operator[](std::size_t index) const { return Vector::operator[](checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[this->size() - 1]; }
    decltype(auto) back() const { return (*this)[this->size() - 1]; }

private:
    std::size_t checked(std::size_t index) const
    {
        if (index >= this->size())
            throwOdError(OdResult::InvalidIndex);
        return index;
    }
};

using OdBinaryData = std::vector<std::uint8_t>;

} // namespace zkx
