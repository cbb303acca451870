/*
 * Writes the type code when storing, and does nothing when loading or for None.
 */
#include "model/doc_object.h"

#include "platform/exchange_archive.h"

namespace zkx {

void DocObject::storeTypeCode(ExchangeArchive& archive) const
{
    if (archive.isStoring() && typeCode != DocType::None)
        archive.write(typeCode);
}

} // namespace zkx
