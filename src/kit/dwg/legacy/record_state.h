#pragma once

#include "kit/db/version.h"
#include "kit/dwg/legacy/byte_io.h"
#include "kit/dwg/legacy/table_index.h"

namespace zkx {
class OdDbDatabase;
}

/// The forms of an entity record's fields that depend on its common part: fields that its options say are there,
/// points whose z is its elevation, its thickness, and indexes into the tables.
namespace zkx::dwg::legacy {

/// The part of an entity's record that comes before its own fields: what the reader found there, and what the writer
/// gathers while it writes the fields, to put in front of them.
struct RecordState {
    OdDwgVersion version;
    const TableIndex& tables;
    OdDbDatabase* database = nullptr;
    std::uint16_t options = 0;
    double elevation = 0;
    double thickness = 0;
    /// Flag 4 of a LINE, POINT, 3DLINE or 3DFACE from R10 on: its points lie in the plane z = 0.
    bool isFlat = false;
    bool hasElevation = false;

    bool since(OdDwgVersion release) const { return version >= release; }
    bool before(OdDwgVersion release) const { return version < release; }
};

/// Whether the field of option `bit` is there. A writer sets the bit exactly when it writes the field.
template <class Io> bool option(Io&, RecordState& state, unsigned bit, bool isWritten)
{
    if constexpr (Io::kReading)
        return (state.options & bit) != 0;
    if (isWritten)
        state.options = static_cast<std::uint16_t>(state.options | bit);
    return isWritten;
}

/// A point of two doubles whose z is the record's elevation.
template <class Io, class Point> void planar(Io& io, RecordState& state, Point& point)
{
    if constexpr (Io::kReading) {
        io.xy(point);
        point.z = state.elevation;
    } else {
        if (!state.hasElevation)
            state.elevation = point.z;
        state.hasElevation = true;
        io.xy(point);
    }
}

/// A point that is of three doubles from R10 on.
template <class Io, class Point> void deep(Io& io, RecordState& state, Point& point)
{
    if (state.since(OdDwgVersion::R10))
        io.xyz(point);
    else
        planar(io, state, point);
}

/// A point of a LINE, POINT, 3DLINE or 3DFACE, which is `bit` among the options before R10.
template <class Io, class Point> void pointOf3d(Io& io, RecordState& state, Point& point, unsigned bit)
{
    if (state.since(OdDwgVersion::R10)) {
        if (state.isFlat) {
            io.xy(point);
            if constexpr (Io::kReading)
                point.z = 0;
        } else {
            io.xyz(point);
        }
    } else if (bit != 0 && option(io, state, bit, point.z != 0)) {
        io.xyz(point);
    } else {
        planar(io, state, point);
    }
}

template <class Io> void thickness(Io&, RecordState& state, auto& value)
{
    if constexpr (Io::kReading)
        value = state.thickness;
    else
        state.thickness = value;
}

/// An index into a table as `Stored`; `absent` when the id is null, or not in the table.
template <std::integral Stored, class Io>
void index(Io& io, RecordState& state, Table table, Ref<Io, OdDbObjectId> id, std::int64_t absent = 0)
{
    if constexpr (Io::kReading) {
        Stored stored{};
        io.template integer<Stored>(stored);
        id = state.tables.idAt(table, static_cast<std::size_t>(stored));
    } else {
        io.template integer<Stored>(state.tables.indexOf(table, id, absent));
    }
}

} // namespace zkx::dwg::legacy
