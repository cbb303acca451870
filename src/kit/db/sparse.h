#pragma once

#include <memory>

namespace zkx {

/// A value that most of its holders leave at the default, and which then costs them one pointer.
template <class T> class Sparse {
public:
    Sparse() = default;
    Sparse(const Sparse& other) : value_(other.value_ ? std::make_unique<T>(*other.value_) : nullptr) {}
    Sparse(Sparse&&) noexcept = default;
    Sparse& operator=(const Sparse& other) { return *this = Sparse(other); }
    Sparse& operator=(Sparse&&) noexcept = default;

    const T& get() const { return value_ ? *value_ : kDefault; }
    const T* operator->() const { return &get(); }

    /// False as long as `edit` was never called.
    bool isSet() const { return value_ != nullptr; }
    T& edit()
    {
        if (!value_)
            value_ = std::make_unique<T>();
        return *value_;
    }

private:
    static inline const T kDefault{};

    std::unique_ptr<T> value_;
};

} // namespace zkx
