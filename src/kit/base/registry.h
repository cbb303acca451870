#pragma once

#include "kit/base/rx_object.h"

#include <map>
#include <string>

namespace zkx {

class OdDbSystemServices;

/// The classes that provide the kit's optional services, by the name of the service.
class OdRxServiceDictionary {
public:
    void putAt(std::string_view service, const OdRxClass* provider);

    /// Answers the class that was removed, or null.
    const OdRxClass* remove(std::string_view service);
    const OdRxClass* getAt(std::string_view service) const;

    /// A new provider of the service that is named by `Service::kClassName`; null while none is registered.
    template <class Service> OdSmartPtr<Service> create() const
    {
        const OdRxClass* provider = getAt(Service::kClassName);
        return provider ? Service::checkedCast(provider->create().get()) : nullptr;
    }

private:
    std::map<std::string, const OdRxClass*, std::less<>> providers_;
};

/// What the kit holds for the whole process.
struct OdSystemRegistry {
    OdRxServiceDictionary serviceDictionary;
    OdDbSystemServices* systemServices = nullptr;
};

OdSystemRegistry& odSystemRegistry();

/// `services` must live until `odDbUninitialize`.
void odDbInitialize(OdDbSystemServices* services);
void odDbUninitialize();

/// Null outside `odDbInitialize` and `odDbUninitialize`: the kit then works on memory alone.
OdDbSystemServices* odSystemServices();

} // namespace zkx
