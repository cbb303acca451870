/*
 * Objects live under handles through stubs, and an id points at a stub, so a reference can be made
 * before its object arrives. `referTo` makes such an empty stub, and `place`, where both ways of
 * adding end, fills it. The seed is raised past each handle that is placed. While a file is read,
 * objects without a handle sit in stubs with a null one until `endReading` numbers them.
 */
#include "kit/db/database.h"

#include "kit/db/default_objects.h"

namespace zkx {

OdDbDatabase::OdDbDatabase(OdDbHostAppServices* services)
    : ownServices_(services ? nullptr : std::make_unique<OdDbHostAppServices>()),
      services_(services ? services : ownServices_.get())
{
    std::apply([]<class... Tables>(OdSmartPtr<Tables>&... tables) { ((tables = OdSmartPtr<Tables>::make()), ...); },
               tables_);
}

OdDbDatabase::~OdDbDatabase()
{
    // Reactors are told first, while the objects can still be looked up.
    for (OdDbDatabaseReactor* reactor : reactors_)
        reactor->goodbye(*this);
    for (OdDbStub& stub : handles_.stubs()) {
        if (OdDbObject* object = std::exchange(stub.object, nullptr)) {
            // A smart pointer elsewhere may keep the object alive, so it must forget its stub and
            // owner, which end with the database.
            object->id_ = object->owner_ = {};
            object->release();
        }
    }
}

void OdDbDatabase::initialize(OdDbMeasurement measurement)
{
    // The header goes first, because the default records take their limits and dimension settings
    // from it.
    header_ = measurement == OdDbMeasurement::Metric ? HeaderVariables::metric() : HeaderVariables();
    addDefaultObjects(*this);
    createLayout("Layout2");
}

OdDbObjectId OdDbDatabase::addOdDbObject(const OdDbObjectPtr& object, OdDbObjectId owner, OdDbHandle handle)
{
    // Tested here as well as in `place`, so that a refused object uses up no handle.
    if (object->database())
        throw OdError(OdResult::InvalidInput, "the object is in a database already");
    if (handle.isNull() && !isReading_)
        handle = newHandle();
    return place(object, owner, handle, handles_.find(handle));
}

OdDbObjectId OdDbDatabase::place(const OdDbObjectPtr& object, OdDbObjectId owner, OdDbHandle handle, OdDbStub* found)
{
    if (object->database())
        throw OdError(OdResult::InvalidInput, "the object is in a database already");
    OdDbStub* stub = found;
    // Both refusals come before any change. A stub without an object is no clash: something
    // referred to the handle earlier, and those ids lead to the object once it is placed.
    if (stub && stub->object)
        throw OdError(OdResult::HandleInUse, handle.toString());
    if (!stub)
        stub = &handles_.add(this, handle);
    reserveHandle(handle);

    // The detached copy is the database's own reference, which the destructor releases.
    stub->object = OdDbObjectPtr(object).detach();
    object->id_ = OdDbObjectId(stub);
    if (owner)
        object->owner_ = owner;
    // Called last, when the object already knows its id and owner.
    object->onAdded();
    return object->id_;
}

bool OdDbDatabase::isHandleFree(OdDbHandle handle) const
{
    // A handle that is only referred to counts as free here, although `newHandle` passes over it.
    return getObjectId(handle).isNull();
}

OdDbObjectId OdDbDatabase::getObjectId(OdDbHandle handle) const
{
    OdDbStub* stub = handles_.find(handle);
    return OdDbObjectId(stub && stub->object ? stub : nullptr);
}

void OdDbDatabase::reserveHandle(OdDbHandle handle)
{
    // With the seed at 5, reserving 32 moves it to 33, and reserving 3 changes nothing.
    if (handle.value() >= seed_)
        seed_ = handle.value() + 1;
}

OdDbHandle OdDbDatabase::newHandle()
{
    // A handle that is only referred to is passed over too, or a dangling reference would find a stranger. The seed
    // wraps round to 0 behind the greatest handle of all.
    while (seed_ == 0 || handles_.find(OdDbHandle(seed_)))
        ++seed_;
    // If the seed is 5 and a reference has made a stub for 5, this returns 6 and leaves the seed
    // at 7.
    return OdDbHandle(seed_++);
}

OdDbObjectId OdDbDatabase::referTo(OdDbHandle handle)
{
    if (handle.isNull())
        return {};
    OdDbStub* stub = handles_.find(handle);
    return OdDbObjectId(stub ? stub : &handles_.add(this, handle));
}

OdDbObjectId OdDbDatabase::addAsRead(const OdDbObjectPtr& object, OdDbHandle handle, OdDbObjectId owner)
{
    // One look-up serves both the test for a duplicate and the placing, since every object that is read comes here.
    if (handle.isNull())
        return addOdDbObject(object, owner, handle);
    OdDbStub* found = handles_.find(handle);
    if (!found || !found->object)
        return place(object, owner, handle, found);
    // The first object keeps the handle, and so the references to it; the later one is added as if
    // it had none.
    duplicateHandles_.push_back(handle);
    return addOdDbObject(object, owner, {});
}

void OdDbDatabase::endReading()
{
    // The flag is cleared first, so objects added from now on get handles at once. A second call
    // does nothing.
    if (!std::exchange(isReading_, false))
        return;
    for (OdDbStub& stub : handles_.stubs())
        if (stub.handle.isNull())
            handles_.assign(stub, newHandle());
}

OdDbDictionary& OdDbDatabase::rootDictionary()
{
    if (!rootDictionary_.openObject<OdDbDictionary>())
        rootDictionary_ = addOdDbObject(OdDbDictionary::createObject());
    return rootDictionary_.openObjectChecked<OdDbDictionary>();
}

OdDbDictionary& OdDbDatabase::namedDictionary(std::string_view key)
{
    if (OdDbDictionary* found = findNamedDictionary(key))
        return *found;
    return rootDictionary().setAt(OdString(key), OdDbDictionary::createObject()).openObjectChecked<OdDbDictionary>();
}

OdDbDictionary* OdDbDatabase::findNamedDictionary(std::string_view key) const
{
    // Makes nothing, unlike `namedDictionary`: a missing root and a missing key both give null.
    const auto* root = rootDictionary_.openObject<OdDbDictionary>();
    return root ? root->getAt(key).openObject<OdDbDictionary>() : nullptr;
}

} // namespace zkx
