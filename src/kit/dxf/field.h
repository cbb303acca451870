#pragma once

#include "kit/ge/point.h"

#include <concepts>
#include <type_traits>

/// The kinds of field that the descriptions of records hand to Input and Output.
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

} // namespace zkx::dxf
