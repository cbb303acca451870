#pragma once

#include "kit/base/error.h"
#include "kit/base/smart_ptr.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zkx {

class OdRxClass;

enum class OdRxOrdering { LessThan = -1, Equal = 0, GreaterThan = 1, NotOrderable = 2 };

/// The base of everything that is reference-counted and knows its class. Derive through OdRxDerived.
/// An object starts with one reference, its creator's; one on the stack keeps it, and so is never deleted.
class OdRxObject {
public:
    virtual ~OdRxObject() = default;

    static OdRxClass* desc();
    /// Null for an object whose class has not been made yet, or no longer exists: such an object is of no kind.
    virtual OdRxClass* isA() const { return desc(); }
    bool isKindOf(const OdRxClass* rxClass) const;

    /// This object when it is of that kind; else that protocol's extension of its nearest class that has one; else
    /// null.
    OdRxObject* queryX(const OdRxClass* protocol) const;
    template <class Protocol> Protocol* queryX() const { return static_cast<Protocol*>(queryX(Protocol::desc())); }

    void addRef() const { ++references_; }
    void release() const
    {
        if (--references_ == 0)
            destroy();
    }
    std::uint32_t numRefs() const { return references_; }

    /// By default an object equals only itself, and is ordered against none.
    virtual bool isEqualTo(const OdRxObject* other) const { return other == this; }
    virtual OdRxOrdering comparedTo(const OdRxObject* other) const
    {
        return other == this ? OdRxOrdering::Equal : OdRxOrdering::NotOrderable;
    }

protected:
    OdRxObject() = default;
    OdRxObject(const OdRxObject&) {}
    OdRxObject& operator=(const OdRxObject&) { return *this; }

private:
    void destroy() const;

    mutable std::uint32_t references_ = 1;
};

using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

/// Describes a class at run time, and holds its protocol extensions: objects that a higher layer installs to give
/// the class an ability which its own layer knows only as an interface.
class OdRxClass {
public:
    using Constructor = OdRxObjectPtr (*)();

    OdRxClass(std::string_view name, const OdRxClass* parent, Constructor pseudoConstructor)
        : name_(name), parent_(parent), constructor_(pseudoConstructor)
    {
    }
    OdRxClass(const OdRxClass&) = delete;
    OdRxClass& operator=(const OdRxClass&) = delete;

    std::string_view name() const { return name_; }
    const OdRxClass* myParent() const { return parent_; }
    bool isDerivedFrom(const OdRxClass* ancestor) const
    {
        const OdRxClass* current = this;
        while (current && current != ancestor)
            current = current->parent_;
        return current != nullptr;
    }

    /// A new object; null when the class is abstract.
    OdRxObjectPtr create() const { return constructor_ ? constructor_() : nullptr; }

    /// Installs `extension` for `protocol`, and answers the one that it replaces.
    OdRxObjectPtr addX(const OdRxClass* protocol, OdRxObjectPtr extension);
    OdRxObject* getX(const OdRxClass* protocol) const;
    OdRxObjectPtr delX(const OdRxClass* protocol) { return addX(protocol, nullptr); }

private:
    std::string name_;
    const OdRxClass* parent_;
    Constructor constructor_;
    std::vector<std::pair<const OdRxClass*, OdRxObjectPtr>> extensions_;
};

inline bool OdRxObject::isKindOf(const OdRxClass* rxClass) const
{
    const OdRxClass* own = isA();
    return own && own->isDerivedFrom(rxClass);
}

/// Makes a class at run time, for a layer that comes and goes: the kit keeps it until `odDeleteRxClass`. The parent
/// must outlive it. A name that a class made so already has raises OdResult::DuplicateKey.
OdRxClass* odNewRxClass(std::string_view name, const OdRxClass* parent, OdRxClass::Constructor pseudoConstructor);

/// Ends a class that `odNewRxClass` made; nothing for null. Whatever was installed under it as a protocol must have
/// been taken out first, since another class may later have its address.
void odDeleteRxClass(OdRxClass* rxClass);

/// Gives `Self` its class descriptor, named by `Self::kClassName`, and the operations that go with it:
///
///     class OdCrypt : public OdRxDerived<OdCrypt, OdRxObject> {
///     public:
///         static constexpr std::string_view kClassName = "OdCrypt";
template <class Self, class Base = OdRxObject> class OdRxDerived : public Base {
public:
    using Base::Base;

    static OdRxClass* desc()
    {
        static OdRxClass descriptor(Self::kClassName, Base::desc(), &pseudoConstructor);
        return &descriptor;
    }
    OdRxClass* isA() const override { return desc(); }

    template <class... Arguments> static OdSmartPtr<Self> createObject(Arguments&&... arguments)
    {
        return OdSmartPtr<Self>::make(std::forward<Arguments>(arguments)...);
    }

    /// `object` as this class; null when it is null or of another.
    static Self* cast(OdRxObject* object)
    {
        return object && object->isKindOf(desc()) ? static_cast<Self*>(object) : nullptr;
    }
    static const Self* cast(const OdRxObject* object) { return cast(const_cast<OdRxObject*>(object)); }

    /// As `cast`, but an object of another class raises OdResult::NotThatKindOfClass.
    static Self* checkedCast(OdRxObject* object)
    {
        if (object && !object->isKindOf(desc()))
            throwOdError(OdResult::NotThatKindOfClass, Self::kClassName);
        return static_cast<Self*>(object);
    }

private:
    static OdRxObjectPtr pseudoConstructor()
    {
        if constexpr (std::is_default_constructible_v<Self>)
            return createObject();
        else
            return nullptr;
    }
};

} // namespace zkx
