/*
 * Both lookups go through the database's named dictionaries; the const one can only report an
 * absent image dictionary, as a null id.
 */
#include "kit/db/objects/image_definition.h"

namespace zkx {

OdDbObjectId OdDbRasterImageDef::imageDictionary(const OdDbDatabase& database)
{
    const OdDbDictionary* dictionary = database.findNamedDictionary(root_key::kImages);
    return dictionary ? dictionary->objectId() : OdDbObjectId();
}

OdDbObjectId OdDbRasterImageDef::createImageDictionary(OdDbDatabase& database)
{
    return database.namedDictionary(root_key::kImages).objectId();
}

} // namespace zkx
