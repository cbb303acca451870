#pragma once

#include "kit/base/system_services.h"

namespace zkx {

/// Whether a compound file begins at byte 128, as it does in a drawing's OLE data. Leaves the stream at its start.
bool hasOleSignatureAt128(OdStreamBuf& stream);

/// Opens a copy of that compound file. Nothing is an error here: data that holds none, or a damaged one, gives a
/// storage whose streams all hold nothing.
///
/// Its streams keep the conventions of compound files, not the kit's: `length` is what is left to read, an offset from
/// the end is added, and a read beyond the end gives zeros and still moves `tell` as far as it asked.
OdSmartPtr<OdOleStorage> createOleStorage(OdStreamBuf& stream);

} // namespace zkx
