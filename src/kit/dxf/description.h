#pragma once

#include "kit/db/object.h"
#include "kit/dxf/input.h"
#include "kit/dxf/output.h"

#include <array>

namespace zkx::dxf {

/// The groups that one class has beyond those of every object and entity. A class is described once, by a function
/// `transfer(io, object)` that an Input and an Output both walk.
struct Description {
    OdDbKind kind;
    void (*read)(const Input&, OdDbObject&);
    void (*write)(const Output&, const OdDbObject&);
};

/// For the places where the format is not the same both ways.
template <class Io> inline constexpr bool kReads = std::remove_cvref_t<Io>::kReads;

/// The descriptions of `Classes`, by a lambda without state that calls their `transfer`.
template <class... Classes, class Transfer> constexpr auto describe(Transfer)
{
    return std::array{Description{
        Classes::kKind, [](const Input& in, OdDbObject& object) { Transfer()(in, static_cast<Classes&>(object)); },
        [](const Output& out, const OdDbObject& object) { Transfer()(out, static_cast<const Classes&>(object)); }}...};
}

/// Every kind has one, but for tables and proxies.
const Description& descriptionOf(OdDbKind kind);

/// The kind of a record of that type, which for polylines, inserts and dimensions their groups tell. Nothing for a
/// type without a description.
std::optional<OdDbKind> kindOfRecord(std::string_view type, const Input& groups);

std::span<const Description> curveDescriptions();
std::span<const Description> faceDescriptions();
std::span<const Description> polylineDescriptions();
std::span<const Description> textDescriptions();
std::span<const Description> insertDescriptions();
std::span<const Description> dimensionDescriptions();
std::span<const Description> annotationDescriptions();
std::span<const Description> hatchDescriptions();
std::span<const Description> frameDescriptions();
std::span<const Description> modelerDescriptions();
std::span<const Description> tableRecordDescriptions();
std::span<const Description> objectDescriptions();

OdDbKind kindOfPolyline(const Input& groups);
OdDbKind kindOfInsert(const Input& groups);
OdDbKind kindOfDimension(const Input& groups);

} // namespace zkx::dxf
