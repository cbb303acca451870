#pragma once

#include "kit/db/object_id.h"

#include <cstddef>
#include <vector>

namespace zkx {

/// The objects that a list of ids names, less the erased ones; all must be `T`s. The list may grow, and members may
/// be erased, during a walk. What is appended is not visited.
template <class T> class OdDbObjectRange {
public:
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<OdDbObjectId>* ids, std::size_t index, std::size_t end)
            : ids_(ids), index_(index), end_(end)
        {
            skipErased();
        }

        T& operator*() const { return *static_cast<T*>((*ids_)[index_].stub()->object); }
        T* operator->() const { return &**this; }
        Iterator& operator++()
        {
            ++index_;
            skipErased();
            askAhead();
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

    private:
        /// Members lie apart in memory; asking early for one a few places on hides the wait for it.
        void askAhead() const
        {
            constexpr std::size_t kLookAhead = 8;
            if (index_ + kLookAhead < end_)
                if (const OdDbStub* stub = (*ids_)[index_ + kLookAhead].stub())
                    __builtin_prefetch(stub->object);
        }

        void skipErased()
        {
            while (index_ < end_ && !(*ids_)[index_].isValid())
                ++index_;
        }

        const std::vector<OdDbObjectId>* ids_ = nullptr;
        std::size_t index_ = 0;
        std::size_t end_ = 0;
    };

    explicit OdDbObjectRange(const std::vector<OdDbObjectId>& ids, std::size_t first = 0)
        : ids_(&ids), first_(first < ids.size() ? first : ids.size()), end_(ids.size())
    {
    }

    Iterator begin() const { return {ids_, first_, end_}; }
    Iterator end() const { return {ids_, end_, end_}; }
    bool empty() const { return begin() == end(); }

    /// Takes a walk.
    std::size_t count() const
    {
        std::size_t live = 0;
        for (auto at = begin(), last = end(); at != last; ++at)
            ++live;
        return live;
    }

private:
    const std::vector<OdDbObjectId>* ids_;
    std::size_t first_;
    std::size_t end_;
};

} // namespace zkx
