#pragma once

#include "kit/db/object_id.h"

#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace zkx {

/// The stubs of a database, which never move, and an index of them by handle. Handles are sparse, so the index is a
/// hash table; it is open and flat because every object that is read or referred to passes through it.
class OdDbHandleTable {
public:
    OdDbStub* find(OdDbHandle handle) const;

    /// `handle` must be null or not yet in the table.
    OdDbStub& add(OdDbDatabase* database, OdDbHandle handle);

    /// Gives a handle to a stub that was added without one.
    void assign(OdDbStub& stub, OdDbHandle handle);

    std::deque<OdDbStub>& stubs() { return stubs_; }
    const std::deque<OdDbStub>& stubs() const { return stubs_; }

private:
    std::size_t slotOf(OdDbHandle handle) const;
    std::pair<std::size_t, std::size_t> probe(OdDbHandle handle) const;
    void rebuild(std::size_t slotCount) const;
    static std::uint64_t mix(std::uint64_t value);
    static std::uint64_t freshSeed();

    std::deque<OdDbStub> stubs_;
    // A look-up may rebuild the index under a seeded hash, which changes what it holds for no handle.
    mutable std::vector<OdDbStub*> slots_ = std::vector<OdDbStub*>(256);
    mutable std::optional<std::uint64_t> seed_;
};

} // namespace zkx
