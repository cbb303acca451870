#pragma once

namespace zkx::fit {

/// What an operation of the fitting library answers. The library never throws for bad input; only the standard
/// containers' `std::bad_alloc` can leave it. Outputs are written on success, unless their operation says otherwise.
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

/// Lengths, parameters, weights and pivots up to this size count as zero. Like all tolerances here it is absolute.
inline constexpr double kZero = 1e-9;

/// The coarser tolerance, by which results are told apart.
inline constexpr double kResolution = 1e-6;

/// Stands for an infinite parameter, radius, curvature or distance.
inline constexpr double kInfinite = 1e30;

} // namespace zkx::fit
