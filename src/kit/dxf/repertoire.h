#pragma once

#include "kit/db/proxy.h"

/// What each version of the format can hold.
namespace zkx::dxf {

/// Null for an object that is no proxy.
const ProxyFields* proxyFieldsOf(const OdDbObject& object);

/// The first release that has a record for the kind, in DXF and DWG alike. Writing an older release leaves the
/// kind out, or fits it to kinds that the release has.
OdDwgVersion firstVersionOf(OdDbKind kind);

/// Whether a file of `version` has a record for `object`, and for all that own it.
bool isWritten(const OdDbObject& object, OdDwgVersion version);

} // namespace zkx::dxf
