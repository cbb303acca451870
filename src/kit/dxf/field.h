#pragma once

#include "kit/ge/point.h"

#include <concepts>
#include <type_traits>

namespace zkx::dxf {

/// `Subject`, const when it is written and mutable when it is read.
template <class T, class Subject>
concept Is = std::same_as<std::remove_const_t<T>, Subject>;

template <class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

template <class T>
concept Planar = Is<T, OdGePoint2d> || Is<T, OdGeVector2d>;

template <class T>
concept Spatial = Is<T, OdGePoint3d> || Is<T, OdGeVector3d>;

/// A switch that a file keeps as one bit of a group.
template <Is<bool> Flag> struct Bit {
    Flag& flag;
    unsigned mask;
};

template <Is<bool> Flag> Bit<Flag> bit(Flag& flag, unsigned mask)
{
    return {flag, mask};
}

namespace code {
inline constexpr int kPosition = 10;
inline constexpr int kElevation = 38;
inline constexpr int kThickness = 39;
inline constexpr int kNormal = 210;
} // namespace code

} // namespace zkx::dxf
