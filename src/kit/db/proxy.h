#pragma once

#include "kit/db/entity.h"
#include "kit/db/version.h"

#include <memory>

namespace zkx {

/// A class as a file declares it.
struct OdDbClassInfo {
    OdString dxfName, cppName, application;
    std::uint32_t proxyFlags = 0;
    bool wasProxy = false;
    bool isEntity = false;
    std::uint32_t dwgVersion = 0, maintenanceVersion = 0;
};

/// An object that the data of an unknown class names, and how strongly.
struct ProxyReference {
    enum class Type : std::uint8_t { SoftOwner = 2, HardOwner = 3, SoftPointer = 4, HardPointer = 5 };

    Type type = Type::SoftPointer;
    OdDbObjectId id;
};

/// What follows the common data of an object whose class the kit does not know, in the form in which it came:
/// `groups` from DXF, or `bits` and `references` from DWG and from DXF's wrapped proxies.
struct ProxyFields {
    std::shared_ptr<const OdDbClassInfo> classInfo; ///< never null once it is read
    OdDwgVersion dataVersion = OdDwgVersion::R2000;
    bool isWrapped = false; ///< the file's writer did not know the class either
    bool hasGroups = false;
    OdArray<OdResBuf> groups;
    OdBinaryData bits;
    std::uint32_t bitCount = 0;
    OdArray<ProxyReference> references;
};

struct ProxyEntityFields : ProxyFields {
    OdBinaryData graphics;
};

class OdDbProxyEntity : public OdDbEntityClass<OdDbProxyEntity, OdDbEntity, OdDbKind::ProxyEntity, ProxyEntityFields> {
};
class OdDbProxyObject : public OdDbClass<OdDbProxyObject, OdDbObject, OdDbKind::ProxyObject, ProxyFields> {};

} // namespace zkx
