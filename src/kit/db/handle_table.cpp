#include "kit/db/handle_table.h"

#include <bit>
#include <utility>

namespace zkx {

OdDbStub* OdDbHandleTable::find(OdDbHandle handle) const
{
    return slots_[slotOf(handle)];
}

OdDbStub& OdDbHandleTable::add(OdDbDatabase* database, OdDbHandle handle)
{
    if (stubs_.size() >= slots_.size() / 2)
        grow();
    OdDbStub& stub = stubs_.emplace_back();
    stub.database = database;
    if (!handle.isNull())
        assign(stub, handle);
    return stub;
}

void OdDbHandleTable::assign(OdDbStub& stub, OdDbHandle handle)
{
    stub.handle = handle;
    slots_[slotOf(handle)] = &stub;
}

/// The slot that holds the handle, or else the empty one that is to.
std::size_t OdDbHandleTable::slotOf(OdDbHandle handle) const
{
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    std::size_t slot = handle.value() * kGoldenRatio >> (64 - std::countr_zero(slots_.size()));
    while (slots_[slot] && slots_[slot]->handle != handle)
        slot = (slot + 1) & (slots_.size() - 1);
    return slot;
}

void OdDbHandleTable::grow()
{
    slots_ = std::vector<OdDbStub*>(slots_.size() * 4);
    for (OdDbStub& stub : stubs_)
        if (!stub.handle.isNull())
            slots_[slotOf(stub.handle)] = &stub;
}

} // namespace zkx
