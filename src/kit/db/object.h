#pragma once

#include "kit/base/rx_object.h"
#include "kit/db/kind.h"
#include "kit/db/object_id.h"
#include "kit/db/res_buf.h"
#include "kit/db/sparse.h"

namespace zkx {

/// What other parties have attached to an object.
struct OdDbAttachments {
    OdXData xData;
    OdArray<OdDbObjectId> reactors;
    OdDbObjectId extensionDictionary;
};

/// Anything that a database holds under a handle. It is made on its own, then added to a database, which keeps it
/// alive from then on; an object with an owner of its own (a block, a table, a dictionary) is added through that.
class OdDbObject : public OdRxDerived<OdDbObject> {
public:
    static constexpr std::string_view kClassName = "OdDbObject";

    virtual OdDbKind kind() const = 0;
    bool isAProxy() const { return kind() == OdDbKind::ProxyEntity || kind() == OdDbKind::ProxyObject; }

    /// All null until the object is in a database.
    OdDbObjectId objectId() const { return id_; }
    OdDbHandle handle() const { return id_.handle(); }
    OdDbDatabase* database() const { return id_.database(); }

    OdDbObjectId ownerId() const { return owner_; }
    void setOwnerId(OdDbObjectId owner) { owner_ = owner; }

    /// An erased object keeps its handle, but is passed over by every walk and is never written.
    bool isErased() const { return id_.isErased(); }
    void erase(bool erased = true);

    /// All groups in stored order; and one application's items, or null. Names match in any case.
    const OdXData& xData() const { return attachments_->xData; }
    const OdArray<OdResBuf>* xData(std::string_view application) const;

    /// Replaces the group of that application in its place, or appends it.
    void setXData(OdXDataGroup group);
    void removeXData(std::string_view application);

    const OdArray<OdDbObjectId>& reactors() const { return attachments_->reactors; }
    void addReactor(OdDbObjectId reactor);
    OdDbObjectId extensionDictionary() const { return attachments_->extensionDictionary; }

    Sparse<OdDbAttachments>& attachments() { return attachments_; }
    const Sparse<OdDbAttachments>& attachments() const { return attachments_; }

protected:
    OdDbObject() = default;

    /// A copy is in no database. It has the extended data, but neither reactors nor extension dictionary.
    OdDbObject(const OdDbObject& other);

    /// Called once the object has its id.
    virtual void onAdded() {}

private:
    friend class OdDbDatabase;

    OdDbObjectId id_;
    OdDbObjectId owner_;
    Sparse<OdDbAttachments> attachments_;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

/// The fields of a class that stores none of its own.
struct NoFields {};

/// Gives a class its `Fields`: the values as files store them, which is what the codecs walk. A class's own
/// accessors stand on these and speak world coordinates. Each class of a hierarchy has its own `fields`.
template <class Self, class Base, class Fields> class OdDbWithFields : public OdRxDerived<Self, Base> {
public:
    Fields& fields() { return fields_; }
    const Fields& fields() const { return fields_; }

protected:
    [[no_unique_address]] Fields fields_{};
};

/// The base of each concrete class.
template <class Self, class Base, OdDbKind Kind, class Fields = NoFields>
class OdDbClass : public OdDbWithFields<Self, Base, Fields> {
public:
    static constexpr OdDbKind kKind = Kind;
    static constexpr std::string_view kClassName = namesOf(Kind).className;

    OdDbKind kind() const override { return Kind; }
};

} // namespace zkx
