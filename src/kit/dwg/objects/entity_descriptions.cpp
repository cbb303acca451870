/*
 * Finds the concrete class of an entity through visitEntity and passes the typed entity on to
 * transferClassOrFields, for reading and writing alike.
 */
#include "kit/db/visit.h"
#include "kit/dwg/objects/block_references.h"
#include "kit/dwg/objects/curves.h"
#include "kit/dwg/objects/descriptions.h"
#include "kit/dwg/objects/dimensions.h"
#include "kit/dwg/objects/hatch.h"
#include "kit/dwg/objects/images.h"
#include "kit/dwg/objects/modeler_data.h"
#include "kit/dwg/objects/polylines.h"
#include "kit/dwg/objects/proxy_data.h"
#include "kit/dwg/objects/texts.h"
#include "kit/dwg/objects/views.h"

namespace zkx::dwg {

template <class Io> void transferEntityFields(Io& io, Ref<Io, OdDbEntity> entity)
{
    visitEntity(entity, [&](auto& typed) { transferClassOrFields(io, typed); });
}

// The body of the template is visible in this file alone, so another kind of Io needs its own line
// here.
template void transferEntityFields(FieldReader&, OdDbEntity&);
template void transferEntityFields(FieldWriter&, const OdDbEntity&);

} // namespace zkx::dwg
