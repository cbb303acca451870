/*
 * Makes and ends the one kit class that all converters share, and gives the base converter's
 * behaviour, which counts progress and stores nothing.
 */
#include "import/converters/entity_dumper.h"

#include "import/import_context.h"

#include <utility>

namespace zkx {

void OdDbEntity_Dumper::rxInit()
{
    if (!desc_)
        desc_ = odNewRxClass(kClassName, OdRxObject::desc(), []() -> OdRxObjectPtr { return createObject(); });
}

void OdDbEntity_Dumper::rxUninit()
{
    // Cleared so that the next rxInit makes the class anew.
    odDeleteRxClass(std::exchange(desc_, nullptr));
}

void OdDbEntity_Dumper::convertEntity(const OdDbEntity&, ImportContext& context) const
{
    context.stepProgress();
}

} // namespace zkx
