#include "kit/base/rx_object.h"

#include <algorithm>

namespace zkx {

OdRxClass* OdRxObject::desc()
{
    static OdRxClass descriptor("OdRxObject", nullptr, nullptr);
    return &descriptor;
}

OdRxObject* OdRxObject::queryX(const OdRxClass* protocol) const
{
    if (isKindOf(protocol))
        return const_cast<OdRxObject*>(this);
    for (const OdRxClass* current = isA(); current; current = current->myParent())
        if (OdRxObject* extension = current->getX(protocol))
            return extension;
    return nullptr;
}

void OdRxObject::destroy() const
{
    delete this;
}

OdRxObjectPtr OdRxClass::addX(const OdRxClass* protocol, OdRxObjectPtr extension)
{
    OdRxObjectPtr replaced = getX(protocol);
    std::erase_if(extensions_, [&](const auto& entry) { return entry.first == protocol; });
    if (extension)
        extensions_.emplace_back(protocol, std::move(extension));
    return replaced;
}

OdRxObject* OdRxClass::getX(const OdRxClass* protocol) const
{
    for (const auto& [served, extension] : extensions_)
        if (served == protocol)
            return extension.get();
    return nullptr;
}

} // namespace zkx
