#pragma once

#include "kit/db/entity.h"
#include "kit/db/tables/symbol_table.h"

namespace zkx {

struct BlockFields {
    OdGePoint3d origin;
    OdString pathName;
    OdString description;
    bool isXref = false;
    bool isOverlay = false;
    bool isUnloaded = false;
    /// The file flags it anonymous though its name has no star, as pasted blocks are; it is written so again.
    bool isFlaggedAnonymous = false;
    OdDbObjectId layout;
    OdBinaryData icon;
    OdDbSubEntity begin, end; ///< a null layer stands for "0"
};

/// A block definition, or the content of a layout.
class OdDbBlockTableRecord
    : public OdDbClass<OdDbBlockTableRecord, OdDbSymbolTableRecord, OdDbKind::BlockRecord, BlockFields> {
public:
    static constexpr std::string_view kModelSpace = "*Model_Space", kPaperSpace = "*Paper_Space";

    OdGePoint3d origin() const { return fields_.origin; }
    const OdString& pathName() const { return fields_.pathName; }
    bool isFromExternalReference() const { return fields_.isXref; }
    OdDbObjectId getLayoutId() const { return fields_.layout; }

    /// Model space too.
    bool isLayout() const { return fields_.layout.isValid(); }

    /// Whether its name begins with a star, and is not that of a model or paper space. A block that is only flagged
    /// anonymous is not.
    bool isAnonymous() const;
    bool hasAttributeDefinitions() const { return hasAttributeDefinitions_; }

    void setOrigin(const OdGePoint3d& origin) { fields_.origin = origin; }
    void setPathName(OdString path) { fields_.pathName = std::move(path); }

    /// Adds the entity to the block's database too, unless it is there. The block must be in one.
    OdDbObjectId appendEntity(const OdDbEntityPtr& entity);

    /// In order of appending, from that place in `entityIds`.
    OdDbObjectRange<OdDbEntity> entities(std::size_t first = 0) const
    {
        return OdDbObjectRange<OdDbEntity>(entityIds_, first);
    }

    /// With the erased ones.
    const std::vector<OdDbObjectId>& entityIds() const { return entityIds_; }
    const std::vector<OdDbObjectId>& viewportIds() const { return viewportIds_; }

    /// Moves one of its viewports in front of the others, so that it stands for the sheet.
    void makeFirstViewport(OdDbObjectId viewport);

    /// Puts `pieces` where the entities stood that `replace` answers true for, and erases those. `replace` is called
    /// with each entity and an empty list to fill, and may add blocks but not append to this one.
    template <class Replace> void replaceEntities(Replace replace)
    {
        OdArray<OdDbEntityPtr> pieces;
        const std::vector<OdDbObjectId> before = std::exchange(entityIds_, {});
        for (OdDbEntity& entity : OdDbObjectRange<OdDbEntity>(before)) {
            pieces.clear();
            if (!replace(entity, pieces)) {
                entityIds_.push_back(entity.objectId());
                continue;
            }
            entity.erase();
            for (const OdDbEntityPtr& piece : pieces)
                appendEntity(piece);
        }
    }

private:
    std::vector<OdDbObjectId> entityIds_;
    std::vector<OdDbObjectId> viewportIds_;
    bool hasAttributeDefinitions_ = false;
};

} // namespace zkx
