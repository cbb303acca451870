#pragma once

#include "kit/db/proxy.h"
#include "kit/dwg/fields/field_reader.h"
#include "kit/dwg/fields/field_writer.h"

/// The records of classes that the kit does not know.
namespace zkx::dwg {

/// What a program puts before the data of a class that it did not know either.
struct ProxyWrapper {
    std::uint32_t classNumber = 0;
    OdDwgVersion dataVersion = OdDwgVersion::R2000;
};

ProxyWrapper readProxyWrapper(FieldReader& in);
void writeProxyWrapper(FieldWriter& out, const ProxyWrapper& wrapper, bool isEntity);

/// The rest of both streams, as it is.
void transfer(FieldReader& in, ProxyFields& proxy);
void transfer(FieldWriter& out, const ProxyFields& proxy);

} // namespace zkx::dwg
