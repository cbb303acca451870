/*
 * Resolves the document's names to ids in the database's symbol tables and adds objects under the
 * document's handles where those are still free. The lookups for layers, styles and blocks share
 * one helper that tries the name first and a fixed fallback second. Linetypes are looked up by
 * code through the header's names, and their ids are kept in a map.
 */
#include "export/export_context.h"

namespace zkx {
namespace {

constexpr std::string_view kFallbackBlock = "ZKDIM_NONE";

OdDbObjectId findId(const OdDbSymbolTable& table, std::string_view name, std::string_view fallback)
{
    const OdDbObjectId id = table.getIdAt(name);
    // The fallback is only looked up, not created, so the answer is null when the table holds
    // neither name.
    return id ? id : table.getIdAt(fallback);
}

} // namespace

void ExportContext::addObjectWithHandle(const OdDbObjectPtr& object, std::string_view handleText) const
{
    const OdDbHandle handle = OdDbHandle::fromString(handleText);
    database_.addOdDbObject(object, {}, database_.isHandleFree(handle) ? handle : OdDbHandle());
}

OdDbObjectId ExportContext::findRegAppId(std::string_view name) const
{
    return database_.getRegAppTableId().openObjectChecked<OdDbSymbolTable>().getIdAt(name);
}

OdDbObjectId ExportContext::findLayerId(std::string_view name) const
{
    return findId(database_.layers(), name, OdDbLayerTableRecord::kZero);
}

OdDbObjectId ExportContext::findTextStyleId(std::string_view name) const
{
    return findId(database_.textStyles(), name, kStandardStyle);
}

OdDbObjectId ExportContext::findDimStyleId(std::string_view name) const
{
    return findId(database_.dimStyles(), name, kStandardStyle);
}

OdDbObjectId ExportContext::findBlockId(std::string_view name) const
{
    return findId(database_.blocks(), name, kFallbackBlock);
}

OdDbObjectId ExportContext::findLinetypeId(LinetypeCode code)
{
    // A code not seen before enters the map with a null id, which stands for "not looked up yet".
    // A lookup that found nothing is therefore repeated at the next call.
    OdDbObjectId& id = linetypes_[code];
    if (!id)
        id = findId(database_.linetypes(), header_.linetypeName(code), OdDbLinetypeTableRecord::kContinuous);
    return id;
}

} // namespace zkx
