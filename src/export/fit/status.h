#pragma once

#include <concepts>
#include <utility>

namespace zkx::fit {

/// What an operation of the fitting library answers. The library never throws for bad input; only the standard
/// containers' `std::bad_alloc` can leave it, and `fitPolylineCurve` answers that as `OutOfMemory`.
enum class Status {
    Unsupported = -1, ///< also a singular matrix, or a parameter more than eight periods away
    Ok = 0,
    ZeroMapWeight = 1,
    OutOfMemory = 2,
    NoResult = 14, ///< not an error: nothing was found, an iteration did not converge, or a sink has had enough
    BadArgument = 2100,
    TooMany = 2101,     ///< knots or samples
    InvalidData = 2102, ///< of a knot vector or a curve
    ZeroLength = 2103,  ///< of a vector, or a total weight of zero
    Degenerate = 2104,
    OffsetTooLarge = 2105, ///< beyond the radius of curvature somewhere on the curve
};

constexpr bool failed(Status status)
{
    return status != Status::Ok;
}

/// A value, or the status that says why there is none. After a failure the value is `T{}`, unless the operation says
/// otherwise.
template <class T> class [[nodiscard]] Result {
public:
    template <std::convertible_to<T> Value> Result(Value&& value) : value_(std::forward<Value>(value)) {}
    Result(Status status, T value = {}) : value_(std::move(value)), status_(status) {}

    explicit operator bool() const { return status_ == Status::Ok; }
    Status status() const { return status_; }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_;
    Status status_ = Status::Ok;
};

/// The status of the first of two results that failed.
template <class A, class B> Status firstFailure(const Result<A>& first, const Result<B>& second)
{
    return first ? second.status() : first.status();
}

/// Lengths, parameters, weights and pivots up to this size count as zero. Like all tolerances here it is absolute.
inline constexpr double kZero = 1e-9;

/// The coarser tolerance, by which results are told apart.
inline constexpr double kResolution = 1e-6;

/// Stands for an infinite parameter, radius, curvature or distance.
inline constexpr double kInfinite = 1e30;

} // namespace zkx::fit
