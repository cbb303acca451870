/*
 * Registers a class as the kit's crypt service, under the base class's name, and takes it out
 * again. Removal runs in reverse, so the dictionary entry goes before the class description it
 * refers to.
 */
#include "module/services/crypt_service.h"

#include "kit/base/registry.h"

#include <utility>

namespace zkx {

void OdWinNTCrypt::rxInit()
{
    // A repeated call keeps the existing description.
    if (!desc_)
        desc_ = odNewRxClass(kClassName, OdCrypt::desc(),
                             []() -> OdRxObjectPtr { return OdSmartPtr<OdWinNTCrypt>::make(); });
}

void OdWinNTCrypt::rxUninit()
{
    // Clearing desc_ lets a later rxInit create the class anew.
    odDeleteRxClass(std::exchange(desc_, nullptr));
}

void registerCryptService()
{
    OdWinNTCrypt::rxInit();
    odSystemRegistry().serviceDictionary.putAt(OdCrypt::kClassName, OdWinNTCrypt::desc());
}

void unregisterCryptService()
{
    odSystemRegistry().serviceDictionary.remove(OdCrypt::kClassName);
    OdWinNTCrypt::rxUninit();
}

} // namespace zkx
