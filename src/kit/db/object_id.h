#pragma once

#include "kit/base/error.h"
#include "kit/base/handle.h"

#include <functional>

namespace zkx {

class OdDbDatabase;
class OdDbObject;

/// A handle's place in a database. It lives as long as the database, and holds one reference to its object.
struct OdDbStub {
    OdDbHandle handle;
    OdDbDatabase* database = nullptr;
    OdDbObject* object = nullptr; ///< null while the handle is only referred to
    bool erased = false;
};

/// Names an object of a database, for as long as that database lives. Opening costs nothing and locks nothing:
/// it answers the object itself, which the database keeps alive even when it is erased.
class OdDbObjectId {
public:
    OdDbObjectId() = default;
    explicit OdDbObjectId(OdDbStub* stub) : stub_(stub) {}

    bool isNull() const { return stub_ == nullptr; }
    explicit operator bool() const { return stub_ != nullptr; }

    /// Also true when no object has the handle.
    bool isErased() const { return stub_ && (stub_->erased || !stub_->object); }

    /// Whether it names an object that is not erased.
    bool isValid() const { return stub_ && !isErased(); }

    OdDbHandle handle() const { return stub_ ? stub_->handle : OdDbHandle(); }
    OdDbDatabase* database() const { return stub_ ? stub_->database : nullptr; }
    OdDbStub* stub() const { return stub_; }

    /// Null when the id is not valid or the object is no `T`.
    template <class T = OdDbObject> T* openObject() const { return isValid() ? T::cast(stub_->object) : nullptr; }

    /// Raises OdResult::NullObjectId, WasErased or NotThatKindOfClass.
    template <class T = OdDbObject> T& openObjectChecked() const
    {
        if (!isValid())
            throwOdError(isNull() ? OdResult::NullObjectId : OdResult::WasErased);
        return *T::checkedCast(stub_->object);
    }

    bool operator==(const OdDbObjectId&) const = default;

private:
    OdDbStub* stub_ = nullptr;
};

} // namespace zkx

template <> struct std::hash<zkx::OdDbObjectId> {
    std::size_t operator()(zkx::OdDbObjectId id) const noexcept { return std::hash<const void*>()(id.stub()); }
};
