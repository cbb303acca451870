#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace zkx {

/// Holds one reference to an OdRxObject. Objects count their own references, so a plain pointer to one that
/// `createObject` made may be put into a smart pointer at any time.
template <class T> class OdSmartPtr {
public:
    OdSmartPtr() = default;
    OdSmartPtr(std::nullptr_t) {}
    OdSmartPtr(T* object) : object_(object)
    {
        if (object_)
            object_->addRef();
    }
    OdSmartPtr(const OdSmartPtr& other) : OdSmartPtr(other.object_) {}
    OdSmartPtr(OdSmartPtr&& other) noexcept : object_(other.detach()) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    OdSmartPtr(OdSmartPtr<U> other) noexcept : object_(other.detach())
    {
    }

    ~OdSmartPtr()
    {
        if (object_)
            object_->release();
    }

    OdSmartPtr& operator=(OdSmartPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    /// A new object, of which the answer holds the only reference.
    template <class... Arguments> static OdSmartPtr make(Arguments&&... arguments)
    {
        OdSmartPtr pointer;
        pointer.object_ = new T(std::forward<Arguments>(arguments)...);
        return pointer;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const OdSmartPtr&) const = default;

    /// Hands the reference over to the caller.
    T* detach() noexcept { return std::exchange(object_, nullptr); }

private:
    T* object_ = nullptr;
};

} // namespace zkx
