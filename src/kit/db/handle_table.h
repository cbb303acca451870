#pragma once

#include "kit/db/object_id.h"

#include <deque>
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
    void grow();
    static std::uint64_t mix(std::uint64_t value);
    static std::uint64_t freshSeed();

    std::deque<OdDbStub> stubs_;
    std::vector<OdDbStub*> slots_ = std::vector<OdDbStub*>(256);
    std::uint64_t seed_ = freshSeed();
};

} // namespace zkx
