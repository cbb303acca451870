#include "kit/base/rx_object.h"

#include <algorithm>
#include <map>
#include <memory>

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

namespace {

std::map<std::string, std::unique_ptr<OdRxClass>, std::less<>>& classesMadeAtRunTime()
{
    static std::map<std::string, std::unique_ptr<OdRxClass>, std::less<>> classes;
    return classes;
}

} // namespace

OdRxClass* odNewRxClass(std::string_view name, const OdRxClass* parent, OdRxClass::Constructor pseudoConstructor)
{
    auto& classes = classesMadeAtRunTime();
    if (classes.contains(name))
        throwOdError(OdResult::DuplicateKey, name);
    auto made = std::make_unique<OdRxClass>(name, parent, pseudoConstructor);
    OdRxClass* const rxClass = made.get();
    classes.emplace(std::string(name), std::move(made));
    return rxClass;
}

void odDeleteRxClass(OdRxClass* rxClass)
{
    if (rxClass)
        std::erase_if(classesMadeAtRunTime(), [&](const auto& entry) { return entry.second.get() == rxClass; });
}

} // namespace zkx
