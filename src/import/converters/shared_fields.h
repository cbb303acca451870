#pragma once

#include "import/import_context.h"
#include "import/kit_values.h"
#include "kit/db/entity.h"
#include "model/doc_entity.h"

namespace zkx {

/// Fills what all entities share, the extended data included. The thickness is left to each converter.
void convertEntityCommon(const OdDbEntity& source, DocEntity& target, ImportContext& context);

/// A new entity of the document with those fields filled.
template <class Target> Target startEntity(const OdDbEntity& source, ImportContext& context)
{
    Target target;
    convertEntityCommon(source, target, context);
    return target;
}

} // namespace zkx
