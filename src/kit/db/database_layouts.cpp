/*
 * A layout is an entry in the layouts dictionary tied to a block that holds its entities, and each
 * of the two stores the other's id. Which paper layout is current is not stored apart: it is the
 * one whose block bears the name `kPaperSpace`, so switching exchanges block names and moves no
 * entities. TILEMODE decides whether the model or that paper layout is active.
 */
#include "kit/db/database.h"

#include "kit/db/default_objects.h"
#include "kit/db/objects/layout.h"

#include <algorithm>

namespace zkx {

OdDbLayout* OdDbDatabase::findLayoutNamed(std::string_view name) const
{
    const OdDbDictionary* layouts = findNamedDictionary(root_key::kLayouts);
    return layouts ? layouts->getAt(name).openObject<OdDbLayout>() : nullptr;
}

OdDbLayout& OdDbDatabase::requireLayout(std::string_view name) const
{
    if (OdDbLayout* layout = findLayoutNamed(name))
        return *layout;
    throw OdError(OdResult::KeyNotFound, name);
}

OdDbLayout& OdDbDatabase::createLayout(std::string_view name)
{
    if (name.empty())
        throw OdError(OdResult::InvalidSymbolName, "a layout needs a name");
    // Both tests precede `getOrAdd`, so a refused name leaves no stray block behind.
    if (findLayoutNamed(name))
        throw OdError(OdResult::DuplicateKey, name);
    return addLayoutFor(blocks().getOrAdd(freePaperSpaceName(*this)), name);
}

void OdDbDatabase::renameLayout(std::string_view name, std::string_view newName)
{
    OdDbLayout& layout = requireLayout(name);
    if (newName.empty())
        throw OdError(OdResult::InvalidSymbolName, "a layout needs a name");
    // The name is held twice, as the dictionary's key and in the layout, and the two must stay
    // equal.
    namedDictionary(root_key::kLayouts).rename(layout.objectId(), OdString(newName));
    layout.fields().name = newName;
}

void OdDbDatabase::deleteLayout(std::string_view name)
{
    OdDbLayout& layout = requireLayout(name);
    auto& block = layout.blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
    if (&block == &modelSpace())
        throw OdError(OdResult::InvalidInput, "the model can't be deleted");

    // Some block must go on bearing the paper space name, so another paper layout takes it over
    // before this one goes. Without an heir the call fails with nothing erased yet.
    if (block.objectId() == getPaperSpaceId()) {
        const auto records = blocks().records();
        const auto heir = std::find_if(records.begin(), records.end(), [&](const OdDbBlockTableRecord& other) {
            return other.isLayout() && &other != &block && &other != &modelSpace();
        });
        if (heir == records.end())
            throw OdError(OdResult::InvalidInput, "the last paper layout can't be deleted");
        makePaperSpace(*heir);
    }
    for (OdDbEntity& entity : block.entities())
        entity.erase();
    block.erase();
    layout.erase();
}

void OdDbDatabase::setCurrentLayout(std::string_view name)
{
    auto& block = requireLayout(name).blockTableRecordId().openObjectChecked<OdDbBlockTableRecord>();
    // Choosing the model leaves the block names alone, so `getPaperSpaceId` still finds the paper
    // layout that was current last.
    header_.tilemode = &block == &modelSpace();
    if (!header_.tilemode)
        makePaperSpace(block);
}

/// Exchanges names with the block that is the paper space now.
void OdDbDatabase::makePaperSpace(OdDbBlockTableRecord& block)
{
    auto& former = getPaperSpaceId().openObjectChecked<OdDbBlockTableRecord>();
    if (&former == &block)
        return;
    // The order matters: the block's old name must be handed over before the next line overwrites
    // it.
    former.setNameAsRead(block.getName());
    block.setNameAsRead(OdString(OdDbBlockTableRecord::kPaperSpace));
}

OdString OdDbDatabase::findActiveLayout() const
{
    // The model's name is also the answer when the paper block or its layout can't be found.
    const auto* block = header_.tilemode ? nullptr : getPaperSpaceId().openObject<OdDbBlockTableRecord>();
    const auto* layout = block ? block->getLayoutId().openObject<OdDbLayout>() : nullptr;
    return layout ? layout->layoutName() : OdString(OdDbLayout::kModel);
}

} // namespace zkx
