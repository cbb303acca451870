#pragma once

#include <cstdint>
#include <vector>

namespace zkx::dwg {

/// Whether an entity's owner is stored, or is one of the two blocks that the header names.
enum class OwnerMode : std::uint8_t { Stored = 0, PaperSpace = 1, ModelSpace = 2 };

/// The handles that tie a record into a file's structure. The database keeps that structure in lists of its own, so
/// a writer works these out before it describes a record, and a reader follows them after. 0 is none.
struct Links {
    OwnerMode mode = OwnerMode::Stored;
    std::uint64_t owner = 0;
    /// Up to 2000, the entities of one owner form a chain.
    std::uint64_t previous = 0, next = 0;

    /// A table's records, a block's entities, a reference's attributes or a polyline's vertices. Up to 2000 a
    /// reader is given only the ends of their chain.
    std::vector<std::uint64_t> members;
    std::uint64_t firstMember = 0, lastMember = 0;
    /// The entities that mark where the members begin and end.
    std::uint64_t beginMarker = 0, endMarker = 0;

    /// The references that show a block.
    std::vector<std::uint64_t> inserts;
    /// A viewport's record in the table of viewport entities.
    std::uint64_t viewportRecord = 0;
};

} // namespace zkx::dwg
