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
///
/// Files number their objects nearly one after the other, and readers look them up in that order. So each aligned run
/// of sixteen handles keeps its order in a block of slots, two cache lines long, and only the runs are scattered, by a
/// golden-ratio multiply of the bits above the run: handles that a file picks to collide, such as multiples of the
/// table's size, spread as well as they would if each handle were hashed alone.
std::size_t OdDbHandleTable::slotOf(OdDbHandle handle) const
{
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kRunBits = 4;
    constexpr std::uint64_t kInRun = (1u << kRunBits) - 1;
    const int blockBits = std::countr_zero(slots_.size()) - kRunBits;
    const std::uint64_t block = (handle.value() >> kRunBits) * kGoldenRatio >> (64 - blockBits);
    std::size_t slot = block << kRunBits | (handle.value() & kInRun);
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
