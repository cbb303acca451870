/*
 * Keeps an object's erased state and what others attach to it. The erased flag lives in the
 * database's stub, while extended data and reactors live in the sparse attachments, which are
 * opened for editing only when something is to change.
 */
#include "kit/db/object.h"

#include "platform/ascii.h"

#include <algorithm>

namespace zkx {
namespace {

auto belongsTo(std::string_view application)
{
    return [application](const OdXDataGroup& group) { return equalsIgnoreCase(group.application, application); };
}

} // namespace

OdDbObject::OdDbObject(const OdDbObject& other) : OdRxDerived(other)
{
    if (!other.xData().empty())
        attachments_.edit().xData = other.xData();
}

void OdDbObject::erase(bool erased)
{
    // Without a stub there is nowhere to keep the flag, so the call does nothing before the object
    // is in a database.
    if (id_)
        id_.stub()->erased = erased;
}

const OdArray<OdResBuf>* OdDbObject::xData(std::string_view application) const
{
    const auto found = std::ranges::find_if(xData(), belongsTo(application));
    return found == xData().end() ? nullptr : &found->items;
}

void OdDbObject::setXData(OdXDataGroup group)
{
    OdXData& groups = attachments_.edit().xData;
    // The predicate views the name inside `group`, so the group is moved only after the search.
    const auto found = std::ranges::find_if(groups, belongsTo(group.application));
    if (found == groups.end())
        groups.push_back(std::move(group));
    else
        *found = std::move(group);
}

void OdDbObject::removeXData(std::string_view application)
{
    if (attachments_.isSet())
        std::erase_if(attachments_.edit().xData, belongsTo(application));
}

void OdDbObject::addReactor(OdDbObjectId reactor)
{
    if (std::ranges::find(reactors(), reactor) == reactors().end())
        attachments_.edit().reactors.push_back(reactor);
}

} // namespace zkx
