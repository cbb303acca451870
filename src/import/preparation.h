#pragma once

#include "import/capture/capture_context.h"
#include "import/omissions.h"
#include "import/selection.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zkx {

class OdDbMInsertBlock;
class OdDbModelerEntity;
class OdDbMText;

/// Replaces the entities that have no converter by ones that have. What it makes goes to the end of the block in
/// which the entity stood. Invisible entities are left as they are.
///
/// Each step counts one on the meter for every block, and for every entity that is not yet replaced. An entity that
/// would add more entities than there is room for, beyond what the drawing has, is left as it is, and out of the
/// document, and so is a multiline text that would split into many more pieces than its size is worth, and one whose
/// explode raises an error; the omissions tell of them.
class Preparation {
public:
    enum class Dimensions { Keep, Explode };

    /// What a step would add: so many entities, which cost as much as `weight` plain ones do.
    struct Addition {
        std::uint64_t entities = 0;
        std::uint64_t weight = 0;
    };

    /// `drawingBytes` is the size of the drawing's file, which the room for what the steps add grows with.
    Preparation(OdDbDatabase& database, const Selection& selection, OdDbProgressScope& progress, Omissions& omissions,
                std::uint64_t drawingBytes);

    /// Regions, bodies and solids become blocks of what they draw.
    void captureModelerEntities();

    /// A multiple insert becomes one block reference for each cell, column by column.
    void expandMInsertBlocks();

    /// Everything else is exploded, and its pieces again, until only convertible ones are left. What can't be
    /// exploded is captured as a block.
    void explodeUnsupportedEntities(Dimensions dimensions);

private:
    /// How far the explode passes have come in one block.
    struct Visited {
        std::size_t places = 0;    ///< of its entity ids
        std::size_t survivors = 0; ///< the entities among them that were not replaced
    };

    template <class Visit> void forEachVisibleEntity(Visit visit);
    void captureModelerEntity(OdDbModelerEntity& solid, OdDbBlockTableRecord& owner);
    void expand(OdDbMInsertBlock& grid, OdDbBlockTableRecord& owner);

    bool explodePass(int generation);
    bool explodeNewEntities(OdDbBlockTableRecord& block, Visited& visited, int generation);
    bool needsExploding(const OdDbEntity& entity) const;
    /// False when the entity stays as it was.
    bool replace(const OdDbEntity& entity, OdDbBlockTableRecord& owner, int generation);
    bool mayExplode(const OdDbEntity& entity, int generation);
    /// False when the entity stays as it was.
    bool explode(const OdDbEntity& entity, OdDbBlockTableRecord& owner);

    /// False, and an omission, when there is none. The pieces of a multiline text take room in `textRoom` too, by
    /// their number.
    bool makeRoomFor(const Addition& addition, const OdDbEntity& source, std::uint64_t* textRoom = nullptr);
    bool hasRoomFor(const Addition& addition, const OdDbEntity& source, const std::uint64_t* textRoom);
    /// Whether its pieces will find room, counted before any is made when they might not.
    bool makeRoomForPiecesOf(const OdDbMText& text);

    OdDbDatabase& database_;
    const Selection& selection_;
    OdDbProgressScope& progress_;
    Omissions& omissions_;
    CaptureContext capture_;
    Dimensions dimensions_ = Dimensions::Keep;
    std::uint64_t room_;     ///< by weight
    std::uint64_t textRoom_; ///< Of the pieces of multiline texts.
    std::size_t nestedDimensions_ = 0;
    std::vector<Visited> visited_; ///< in the order of the blocks
};

} // namespace zkx
