#pragma once

#include "kit/db/object_id.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

/// How the records of a file before R13 name one another: by their place in a table.
namespace zkx::dwg::legacy {

/// The tables in the order of the file.
enum class Table : std::uint8_t {
    Block,
    Layer,
    Style,
    Linetype,
    View,
    Ucs,
    Viewport,
    RegApp,
    DimStyle,
    ViewportEntity
};
inline constexpr std::size_t kTableCount = 10;

/// What records name by their index in a table: the ids in the order of the file, erased records included.
class TableIndex {
public:
    /// Null for an erased record.
    void add(Table table, OdDbObjectId id)
    {
        auto& list = ids_[static_cast<std::size_t>(table)];
        if (id)
            places_[static_cast<std::size_t>(table)].try_emplace(id, list.size());
        list.push_back(id);
    }

    const std::vector<OdDbObjectId>& operator[](Table table) const { return ids_[static_cast<std::size_t>(table)]; }

    /// Null for an index out of range.
    OdDbObjectId idAt(Table table, std::size_t index) const
    {
        const auto& list = (*this)[table];
        return index < list.size() ? list[index] : OdDbObjectId();
    }

    /// The index of a record; `absent` for none, and for an id that the table lacks.
    std::int64_t indexOf(Table table, OdDbObjectId id, std::int64_t absent = -1) const
    {
        const auto& places = places_[static_cast<std::size_t>(table)];
        const auto found = places.find(id);
        return found == places.end() ? absent : static_cast<std::int64_t>(found->second);
    }

    /// `indexOf` as a header variable holds it: a writer's tables have at most 32767 records.
    std::int16_t shortIndexOf(Table table, OdDbObjectId id, std::int16_t absent) const
    {
        return static_cast<std::int16_t>(indexOf(table, id, absent));
    }

private:
    std::array<std::vector<OdDbObjectId>, kTableCount> ids_;
    std::array<std::unordered_map<OdDbObjectId, std::size_t>, kTableCount> places_;
};

} // namespace zkx::dwg::legacy
