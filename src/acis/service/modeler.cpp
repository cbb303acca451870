#include "acis/service/modeler.h"

#include "kit/base/registry.h"

namespace zkx {

void registerAcisModeler()
{
    odSystemRegistry().serviceDictionary.putAt(OdModelerGeometry::kClassName, OdModelerGeometryImpl::desc());
}

void unregisterAcisModeler()
{
    odSystemRegistry().serviceDictionary.remove(OdModelerGeometry::kClassName);
}

} // namespace zkx
