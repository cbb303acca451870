/*
 * Brings the names of blocks and the pairing of layouts with blocks into order. `settleBlockNames`
 * folds all model spaces into one, and gives paper spaces and anonymous blocks names of their own.
 * `settleLayouts` then collects the layouts, binds them to blocks and rebuilds the layout
 * dictionary from the result. Names must be settled first, because binding recognises a space by
 * its name.
 */
#include "kit/db/audit/repairs.h"

#include "kit/db/default_objects.h"
#include "kit/db/objects/layout.h"

#include <unordered_set>

namespace zkx {
namespace {

using Block = OdDbBlockTableRecord;

/// R12 begins the names of the two spaces with a dollar sign.
bool namesSpace(std::string_view name, std::string_view standardName)
{
    // The test of the first character also guards `substr`, which would throw on an empty name.
    // The rest must match in full, so a numbered paper space is not accepted here.
    return (name.starts_with('*') || name.starts_with('$')) && equalsIgnoreCase(name.substr(1), standardName.substr(1));
}

void merge(Block& source, Block& target)
{
    for (OdDbEntity& entity : source.entities())
        target.appendEntity(&entity);
    source.erase();
}

void settleModelSpaceName(OdDbBlockTable& blocks)
{
    Block* first = nullptr;
    for (Block& block : blocks.records()) {
        if (!namesSpace(block.getName(), Block::kModelSpace))
            continue;
        if (first)
            merge(block, *first);
        else
            first = &block;
    }
    // The search ignores case but this comparison doesn't, so a name in capitals gets the standard
    // spelling as well.
    if (first && first->getName() != Block::kModelSpace)
        first->setNameAsRead(OdString(Block::kModelSpace));
}

void settlePaperSpaceName(Block& block, OdDbDatabase& database)
{
    const OdString& name = block.getName();
    if (name.starts_with('$') && database.blocks().has(Block::kPaperSpace))
        return merge(block, *database.blocks().getAt(Block::kPaperSpace));

    // Keeps what follows the standard name: "*PAPER_SPACE3" becomes "*Paper_Space3". Callers pass
    // only names at least as long as the standard one, without which `substr` would throw.
    OdString standard = OdString(Block::kPaperSpace) + name.substr(Block::kPaperSpace.size());
    // The block may find itself under the standard name, which is no clash; only another bearer
    // forces a free name.
    if (const OdDbObjectId bearer = database.blocks().getIdAt(standard); bearer && bearer != block.objectId())
        standard = freePaperSpaceName(database);
    if (standard != name)
        block.setNameAsRead(std::move(standard));
}

bool isPaperSpace(const Block& block)
{
    return startsWithIgnoreCase(block.getName(), Block::kPaperSpace);
}

/// Pairs layouts with blocks. Either side may name the other in a file, and neither can be trusted.
class LayoutBinder {
public:
    LayoutBinder(OdDbDatabase& database, OdDbAuditInfo* info) : database_(database), info_(info) {}

    void bindAll(const std::vector<OdDbLayout*>& layouts)
    {
        std::vector<std::pair<Block*, OdDbLayout*>> claims;
        // The exchange clears the layout's side as its claim is noted, and the next loop does so
        // for the blocks. The tests in `tryBind` then see only the bindings made here.
        for (OdDbLayout* layout : layouts)
            claims.emplace_back(std::exchange(layout->fields().block, {}).openObject<Block>(), layout);
        for (Block& block : database_.blocks().records())
            claims.emplace_back(&block, std::exchange(block.fields().layout, {}).openObject<OdDbLayout>());

        // The first claim wins, and those of layouts come before those of blocks. If layout A
        // names block 1 and block 1 names layout B, A gets the block and B is left for the loop
        // below.
        for (const auto& [block, layout] : claims)
            if (block && layout)
                tryBind(*block, *layout);
        for (OdDbLayout* layout : layouts)
            if (!layout->blockTableRecordId())
                findBlockFor(*layout);
    }

private:
    bool tryBind(Block& block, OdDbLayout& layout)
    {
        const bool isSpace = isPaperSpace(block) || block.getName() == Block::kModelSpace;
        // Refuses when either side is already bound, so a pair once made is never undone, and both
        // sides are written together.
        if (!isSpace || block.isLayout() || layout.blockTableRecordId())
            return false;
        block.fields().layout = layout.objectId();
        layout.fields().block = block.objectId();
        return true;
    }

    void findBlockFor(OdDbLayout& layout)
    {
        OdDbBlockTable& blocks = database_.blocks();
        // The model layout fits only the model space, so it is erased when another layout has that
        // block. Any other layout tries the plain paper space, and gets a block under a free name
        // when that is taken.
        if (equalsIgnoreCase(layout.layoutName(), OdDbLayout::kModel)) {
            if (!tryBind(blocks.getOrAdd(Block::kModelSpace), layout))
                layout.erase();
        } else if (!tryBind(blocks.getOrAdd(Block::kPaperSpace), layout)) {
            tryBind(blocks.getOrAdd(freePaperSpaceName(database_)), layout);
        }
        reportFault(info_, layout, layout.layoutName(), "has no block", layout.isErased() ? "Erased" : "Given one");
    }

    OdDbDatabase& database_;
    OdDbAuditInfo* info_;
};

void listLayouts(OdDbDatabase& database, const std::vector<OdDbLayout*>& layouts)
{
    OdDbDictionary& dictionary = database.namedDictionary(root_key::kLayouts);
    // Emptied first, so that `getAt` below finds only names given out in this pass. Of two layouts
    // with the same name, the first keeps it and the second gets a free one.
    dictionary.clear();
    unsigned lastNumber = 0;
    for (OdDbLayout* layout : layouts) {
        if (layout->isErased())
            continue;
        // A reference into the layout's own fields: assigning to it renames the layout and not
        // just its entry.
        OdString& name = layout->fields().name;
        if (layout->blockTableRecordId() == database.getModelSpaceId())
            name = OdDbLayout::kModel;
        else if (name.empty() || equalsIgnoreCase(name, OdDbLayout::kModel) || dictionary.getAt(name))
            name = freeLayoutName(database, lastNumber);
        dictionary.setAt(name, layout);
    }
}

} // namespace

void settleBlockNames(OdDbDatabase& database)
{
    constexpr std::size_t kAnonymousStemSize = 2; // "*D", "*U", "*X"
    OdDbBlockTable& blocks = database.blocks();
    settleModelSpaceName(blocks);
    for (Block& block : blocks.records()) {
        const OdString& name = block.getName();
        // Anonymous blocks are renamed when nothing follows the stem, or when the table finds
        // another block under the name. A bare "*D" gets a free "*D" name, a lone "*" a free "*U"
        // name; of two blocks called "*D5", the one that the table finds keeps it.
        if (isPaperSpace(block) || namesSpace(name, Block::kPaperSpace))
            settlePaperSpaceName(block, database);
        else if (block.isAnonymous() && (name.size() <= kAnonymousStemSize || blocks.getIdAt(name) != block.objectId()))
            block.setNameAsRead(
                blocks.freeName(name.size() < kAnonymousStemSize ? "*U" : name.substr(0, kAnonymousStemSize)));
    }
}

void settleLayouts(OdDbDatabase& database, OdDbAuditInfo* info)
{
    std::vector<OdDbLayout*> layouts;
    std::unordered_set<OdDbLayout*> seen;
    const auto collect = [&](OdDbObjectId id) {
        if (auto* layout = id.openObject<OdDbLayout>(); layout && seen.insert(layout).second)
            layouts.push_back(layout);
    };
    // Dictionary entries come before the layouts that only blocks name, and `seen` drops repeats.
    // This order decides who wins a contested block or name.
    for (const auto& entry : database.namedDictionary(root_key::kLayouts).entries())
        collect(entry.id);
    for (const Block& block : database.blocks().records())
        collect(block.getLayoutId());

    LayoutBinder(database, info).bindAll(layouts);
    listLayouts(database, layouts);
}

} // namespace zkx
