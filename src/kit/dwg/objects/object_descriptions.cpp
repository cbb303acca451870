/*
 * Files objects that are not entities, by their concrete class. Symbol table records are told
 * apart by a cast, and go through a list of classes of their own.
 */
#include "kit/db/visit.h"
#include "kit/dwg/objects/descriptions.h"
#include "kit/dwg/objects/dictionaries.h"
#include "kit/dwg/objects/images.h"
#include "kit/dwg/objects/proxy_data.h"
#include "kit/dwg/objects/table_records.h"
#include "kit/dwg/objects/views.h"

namespace zkx::dwg {

template <class Io> void transferObjectFields(Io& io, Ref<Io, OdDbObject> object)
{
    if (auto* record = OdDbSymbolTableRecord::cast(&object)) {
        // The part common to symbols precedes the fields of the record's own class.
        transferSymbol(io, *record);
        visitAs(OdDbRecordClasses(), object, [&](auto& typed) { transferClassOrFields(io, typed); });
    } else {
        visitAs(OdDbPlainClasses(), object, [&](auto& typed) { transferClassOrFields(io, typed); });
    }
}

// Other files link to these two instantiations.
template void transferObjectFields(FieldReader&, OdDbObject&);
template void transferObjectFields(FieldWriter&, const OdDbObject&);

} // namespace zkx::dwg
