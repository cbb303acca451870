#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <utility>

namespace zkx {

/// Holds things that a host knows by handle. A handle is a serial number, not an address, and is never given out
/// twice: a stale or foreign one is refused without being followed.
template <class Handle, class Value> class HandleTable {
public:
    /// An odd and large `first` keeps every handle apart from the addresses of objects and from small numbers.
    explicit HandleTable(std::uintptr_t first) : next_(first) {}

    Handle insert(Value value)
    {
        const std::lock_guard lock(mutex_);
        const auto handle = reinterpret_cast<Handle>(std::exchange(next_, next_ + 2));
        values_.emplace(handle, std::move(value));
        return handle;
    }

    /// Null for a handle that is not in the table; otherwise valid until it is erased.
    Value* find(Handle handle)
    {
        const std::lock_guard lock(mutex_);
        const auto found = values_.find(handle);
        return found == values_.end() ? nullptr : &found->second;
    }

    bool erase(Handle handle)
    {
        const std::lock_guard lock(mutex_);
        return values_.erase(handle) != 0;
    }

private:
    std::mutex mutex_;
    std::unordered_map<Handle, Value> values_;
    std::uintptr_t next_;
};

} // namespace zkx
