#include "kit/db/handle_table.h"

#include <bit>
#include <chrono>
#include <exception>
#include <random>
#include <utility>

namespace zkx {

OdDbStub* OdDbHandleTable::find(OdDbHandle handle) const
{
    return slots_[slotOf(handle)];
}

OdDbStub& OdDbHandleTable::add(OdDbDatabase* database, OdDbHandle handle)
{
    if (stubs_.size() >= slots_.size() / 2)
        rebuild(slots_.size() * 2);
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
/// of sixteen handles keeps its order in a block of slots, two cache lines long, and only the runs are scattered: by a
/// golden-ratio multiply of the bits above the run, which spreads consecutive runs evenly, until a look-up has to
/// walk far; then, for good, by a mix of those bits with a seed of this table's own, so that handles which a file
/// picks to collide cannot be chosen against a hash that the file's writer does not know.
std::size_t OdDbHandleTable::slotOf(OdDbHandle handle) const
{
    constexpr std::size_t kLongestWalk = 256;
    auto [slot, walked] = probe(handle);
    if (walked > kLongestWalk && !seed_) {
        seed_ = freshSeed();
        rebuild(slots_.size());
        slot = probe(handle).first;
    }
    return slot;
}

/// The slot that holds the handle or is to, and how many slots were passed on the way.
std::pair<std::size_t, std::size_t> OdDbHandleTable::probe(OdDbHandle handle) const
{
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    constexpr int kRunBits = 4;
    constexpr std::uint64_t kInRun = (1u << kRunBits) - 1;
    const int blockBits = std::countr_zero(slots_.size()) - kRunBits;
    const std::uint64_t run = handle.value() >> kRunBits;
    const std::uint64_t block = (seed_ ? mix(run ^ *seed_) : run * kGoldenRatio) >> (64 - blockBits);
    std::size_t slot = block << kRunBits | (handle.value() & kInRun);
    std::size_t walked = 0;
    for (; slots_[slot] && slots_[slot]->handle != handle; ++walked)
        slot = (slot + 1) & (slots_.size() - 1);
    return {slot, walked};
}

/// A bijection of 64 bits in which each bit of the result depends on every bit of `value`.
std::uint64_t OdDbHandleTable::mix(std::uint64_t value)
{
    value = (value ^ (value >> 33)) * 0xFF51AFD7ED558CCD;
    value = (value ^ (value >> 33)) * 0xC4CEB9FE1A85EC53;
    return value ^ (value >> 33);
}

std::uint64_t OdDbHandleTable::freshSeed()
{
    try {
        std::random_device source;
        return std::uint64_t{source()} << 32 | source();
    } catch (const std::exception&) {
        // With no source of randomness, the clock still keeps a file from knowing the seed beforehand.
        return mix(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    }
}

void OdDbHandleTable::rebuild(std::size_t slotCount) const
{
    slots_.assign(slotCount, nullptr);
    for (const OdDbStub& stub : stubs_)
        if (!stub.handle.isNull())
            slots_[probe(stub.handle).first] = const_cast<OdDbStub*>(&stub);
}

} // namespace zkx
