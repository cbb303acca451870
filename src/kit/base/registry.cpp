#include "kit/base/registry.h"

namespace zkx {

void OdRxServiceDictionary::putAt(std::string_view service, const OdRxClass* provider)
{
    providers_.insert_or_assign(std::string(service), provider);
}

const OdRxClass* OdRxServiceDictionary::remove(std::string_view service)
{
    const auto node = providers_.extract(std::string(service));
    return node ? node.mapped() : nullptr;
}

const OdRxClass* OdRxServiceDictionary::getAt(std::string_view service) const
{
    const auto found = providers_.find(service);
    return found == providers_.end() ? nullptr : found->second;
}

OdSystemRegistry& odSystemRegistry()
{
    static OdSystemRegistry registry;
    return registry;
}

void odDbInitialize(OdDbSystemServices* services)
{
    odSystemRegistry().systemServices = services;
}

void odDbUninitialize()
{
    odSystemRegistry() = {};
}

OdDbSystemServices* odSystemServices()
{
    return odSystemRegistry().systemServices;
}

} // namespace zkx
