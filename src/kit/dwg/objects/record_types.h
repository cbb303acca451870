#pragma once

#include "kit/db/kind.h"
#include "kit/db/standard_classes.h"
#include "kit/dwg/containers/file_header.h"

#include <optional>

namespace zkx::dwg {

/// The number with which a record opens. Named here are those that have no kind of their own in the database.
enum class RecordType : std::uint16_t {
    BlockBegin = 4,
    BlockEnd = 5,
    SequenceEnd = 6,
    Vertex2d = 10,
    Vertex3d = 11,
    MeshVertex = 12,
    PolyFaceVertex = 13,
    PolyFaceFace = 14,
    OldOleFrame = 43,
    BlockTable = 48,
    LayerTable = 50,
    TextStyleTable = 52,
    LinetypeTable = 56,
    ViewTable = 60,
    UcsTable = 62,
    ViewportTable = 64,
    RegAppTable = 66,
    DimStyleTable = 68,
    ViewportEntityTable = 70,
    ViewportEntityRecord = 71,
    MacroProject = 81,
    WrappedEntity = 498,
    WrappedObject = 499,
    /// From here on, numbers are those of the file's classes.
    FirstClass = 500,
};

constexpr bool isSubEntity(RecordType type)
{
    return (type >= RecordType::BlockBegin && type <= RecordType::SequenceEnd) ||
           (type >= RecordType::Vertex2d && type <= RecordType::PolyFaceFace);
}

/// The kind that has this number in every file.
std::optional<OdDbKind> kindOfFixedType(RecordType type);

/// The number under which a release writes a kind; nothing where it takes a class.
std::optional<RecordType> fixedTypeOf(OdDbKind kind, Release release);

/// The type of the table that holds records of this kind.
RecordType tableTypeOf(OdDbKind recordKind);

/// The declaration of a kind that has no fixed number in some release.
OdDbClassInfo classOf(OdDbKind kind);

} // namespace zkx::dwg
