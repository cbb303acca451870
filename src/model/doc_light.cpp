/*
 * Transfers the scene's current light first and the list of the others after it, each light as its
 * fields in a fixed order.
 */
#include "model/doc_light.h"

#include "model/object_list.h"

namespace zkx {

void DocLight::Serialize(ExchangeArchive& archive)
{
    archive.transfer(name, flag, position, ambient, diffuse, specular, spotDirection, spotExponent, spotCutoffDegrees);
    archive.transfer(constantAttenuation, linearAttenuation, quadraticAttenuation);
}

void DocLightList::Serialize(ExchangeArchive& archive)
{
    current.Serialize(archive);
    transferObjects(archive, lights);
}

} // namespace zkx
