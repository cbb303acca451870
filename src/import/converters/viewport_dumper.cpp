#include "import/converters/dumpers.h"
#include "import/converters/shared_fields.h"
#include "model/doc_layout.h"

namespace zkx {

/// Its clipping entity, its lens and whether it is on are not carried.
void OdDbViewport_Dumper::convert(const OdDbViewport& source, ImportContext& context) const
{
    auto viewport = startEntity<DocViewport>(source, context);
    viewport.center = toDoc(source.centerPoint());
    viewport.width = source.width();
    viewport.height = source.height();
    viewport.view = docViewFrom(source.fields().view);
    for (const OdDbObjectId id : source.getFrozenLayerList()) {
        if (const auto* layer = id.openObject<OdDbLayerTableRecord>())
            viewport.frozenLayers.push_back(context.nameOf(*layer));
    }
    context.store(viewport);
}

} // namespace zkx
