#include "module/services/crypt_service.h"

#include "kit/base/registry.h"

namespace zkx {

void registerCryptService()
{
    odSystemRegistry().serviceDictionary.putAt(OdCrypt::kClassName, OdWinNTCrypt::desc());
}

void unregisterCryptService()
{
    odSystemRegistry().serviceDictionary.remove(OdCrypt::kClassName);
}

} // namespace zkx
