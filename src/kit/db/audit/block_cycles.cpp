/*
 * Finds the block references and dimensions through which a block would contain itself, and erases
 * them. The search in depth starts from each block of the table and keeps its marks between
 * starts, so no block is entered twice. A mark is true while its block is on the current path and
 * false once the block is done.
 */
#include "kit/db/audit/repairs.h"

#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/dimensions.h"

#include <unordered_map>

namespace zkx {
namespace {

using Block = OdDbBlockTableRecord;

Block* blockShownBy(const OdDbEntity& entity)
{
    if (const auto* reference = OdDbBlockReference::cast(&entity))
        return reference->blockTableRecord().openObject<Block>();
    const auto* dimension = OdDbDimension::cast(&entity);
    return dimension ? dimension->dimBlockId().openObject<Block>() : nullptr;
}

/// A search in depth with a stack of its own, since a file decides how deep blocks nest.
class CycleBreaker {
public:
    explicit CycleBreaker(OdDbAuditInfo& info) : info_(info) {}

    void search(Block& start)
    {
        enter(start);
        while (!path_.empty()) {
            Step& step = path_.back();
            if (step.next == step.block->entityIds().size()) {
                isOnPath_[step.block] = false;
                path_.pop_back();
            } else if (auto* entity = step.block->entityIds()[step.next++].openObject<OdDbEntity>()) {
                // `follow` may push onto `path_` and so move its steps: `step` must not be used
                // after this call, and `next` is advanced before it.
                follow(*entity);
            }
        }
    }

private:
    struct Step {
        Block* block;
        std::size_t next = 0;
    };

    void enter(Block& block)
    {
        if (isOnPath_.try_emplace(&block, true).second)
            path_.push_back({&block});
    }

    void follow(OdDbEntity& entity)
    {
        Block* shown = blockShownBy(entity);
        if (!shown)
            return;
        const auto known = isOnPath_.find(shown);
        if (known == isOnPath_.end()) {
            enter(*shown);
        } else if (known->second) {
            // When A shows B and B shows A, a search from A enters B and meets A still marked
            // true. The entity in B goes, and the one in A stays.
            reportFault(&info_, entity, shown->getName(), "would contain itself", "Erased");
            entity.erase();
        }
    }

    OdDbAuditInfo& info_;
    std::vector<Step> path_;
    std::unordered_map<const Block*, bool> isOnPath_; ///< of each block that was ever entered
};

} // namespace

void breakBlockCycles(OdDbDatabase& database, OdDbAuditInfo& info)
{
    CycleBreaker breaker(info);
    for (Block& block : database.blocks().records())
        breaker.search(block);
}

} // namespace zkx
