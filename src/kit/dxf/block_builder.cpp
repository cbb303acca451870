/*
 * Records are sorted into blocks by a small state machine: block_ is the open block, sequence_ the
 * polyline or insert whose parts may follow, and repetitions_ the open grids. readStructure
 * handles the records that change this state, and place appends an entity that has been read and
 * decides whether it opens a sequence. Both depend on being called in the order of the file.
 * endSection clears the state, also between blocks, while defined_ and sheetsWithViewport_ last as
 * long as the builder.
 */
#include "kit/dxf/block_builder.h"

#include "kit/db/database.h"
#include "kit/db/entities/block_reference.h"
#include "kit/db/tables/repetition.h"
#include "kit/dxf/block_groups.h"
#include "kit/dxf/entities/polylines.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using Block = OdDbBlockTableRecord;

/// The oldest releases repeat the entities between these two records in a grid.
constexpr std::string_view kRepeat = "REPEAT";
constexpr std::string_view kEndOfRepeat = "ENDREP";

bool isSpace(const Block& block)
{
    // Anonymous blocks have a starred name too, so the star alone does not make a space.
    return block.getName().starts_with('*') && !block.isAnonymous();
}

/// The file tells it by its number, wherever it stands.
bool isViewportOfSheet(const Input& groups, const OdDbEntity& entity)
{
    return entity.kind() == OdDbKind::Viewport && groups.get(69, 0) == 1;
}

OdDbSubEntity* sequenceEndOf(OdDbEntity& entity)
{
    // Null for an entity that no sequence can follow; place relies on this to close the previous
    // sequence.
    OdDbBlockReference* reference = OdDbBlockReference::cast(&entity);
    return reference ? &reference->fields().sequenceEnd : sequenceEndOfPolyline(entity);
}

} // namespace

bool BlockBuilder::readStructure(const Record& record)
{
    const std::string_view type = record.type;
    // The flag survives only from one vertex to the next, so a later row of stray vertices is
    // reported anew.
    followsStrayVertex_ &= type == record_type::kVertex;
    if (type == record_type::kVertex)
        addVertex(record);
    else if (type == record_type::kEndOfSequence)
        endSequence(record);
    else if (type == record_type::kBlock)
        beginBlock(record);
    else if (type == record_type::kEndOfBlock)
        endBlock(record);
    else if (type == kRepeat)
        beginRepetition();
    else if (type == kEndOfRepeat)
        endRepetition(record);
    else
        return false;
    return true;
}

void BlockBuilder::place(const Input& groups, OdDbEntity& entity)
{
    followsStrayVertex_ = false;
    // An attribute joins the open insert and leaves it open for more. Without one it is placed
    // like other entities.
    if (entity.kind() == OdDbKind::Attribute)
        if (OdDbBlockReference* reference = OdDbBlockReference::cast(sequence_))
            return reference->appendAttribute(static_cast<OdDbAttribute*>(&entity));

    Block& owner = block_ ? *block_ : spaceOf(groups, entity);
    owner.appendEntity(&entity);
    // Must follow appendEntity, since the viewport has to be in the block before it can be moved
    // to the front. The set lets this happen once for an owner, so a second viewport numbered 1
    // stays where it is.
    if (isViewportOfSheet(groups, entity) && sheetsWithViewport_.insert(&owner).second)
        owner.makeFirstViewport(entity.objectId());
    sequence_ = sequenceEndOf(entity) ? &entity : nullptr;
    // Kept here because the vertices and the end of the sequence arrive in later records, when
    // these groups are gone.
    if (sequence_)
        sequenceOwner_ = {groups.symbol(code::kLayer), entity.color()};
}

void BlockBuilder::endSection()
{
    followsStrayVertex_ = false;
    block_ = nullptr;
    sequence_ = nullptr;
    repetitions_.clear();
}

void BlockBuilder::beginBlock(const Record& record)
{
    // Closes a block that the file left open, before its successor is looked up.
    endSection();
    const Input groups(source_, record.groups);
    block_ = &recordOfBlock(groups);
    // Comes after the lookup, which asks whether an earlier BLOCK record has already taken the
    // same block.
    defined_.insert(block_);
    transferBlockBegin(groups, *block_);
    readSubEntity(source_, record, {OdString(OdDbLayerTableRecord::kZero)}, block_->fields().begin);
}

void BlockBuilder::endBlock(const Record& record)
{
    if (block_)
        readSubEntity(source_, record, {OdString(OdDbLayerTableRecord::kZero)}, block_->fields().end);
    endSection();
}

void BlockBuilder::addVertex(const Record& record)
{
    // An insert can be the open sequence as well, but it takes no vertices, so the polyline test
    // is needed.
    if (sequence_ && sequenceEndOfPolyline(*sequence_))
        readSubEntity(source_, record, sequenceOwner_, readVertex({source_, record.groups}, *sequence_));
    else if (!std::exchange(followsStrayVertex_, true))
        source_.faults.notice(source_.placeOf(record), "a vertex follows no polyline", "left out, with those after it");
}

void BlockBuilder::endSequence(const Record& record)
{
    // The exchange closes the sequence while its end is still being read. An end without an open
    // sequence is ignored.
    if (sequence_)
        readSubEntity(source_, record, sequenceOwner_, *sequenceEndOf(*std::exchange(sequence_, nullptr)));
}

void BlockBuilder::beginRepetition()
{
    // The count is the index of the next entity: with 3 in the block, the repetition starts at 3.
    repetitions_.push_back(currentBlock().entityIds().size());
}

void BlockBuilder::endRepetition(const Record& record)
{
    if (repetitions_.empty())
        return;
    const Input groups(source_, record.groups);
    MInsertFields grid{.columnSpacing = groups.get(40, 0.0), .rowSpacing = groups.get(41, 0.0)};
    groups.gridCount(70, grid.columns);
    groups.gridCount(71, grid.rows);
    // The size is the nesting depth, this repetition included. One that is too deep or has an
    // empty grid leaves its entities as they are, but is still popped so that the outer ones match
    // their ends.
    if (repetitions_.size() <= kDeepestRepetition && grid.columns > 0 && grid.rows > 0) {
        source_.names.finish();
        repeatInGrid(currentBlock(), repetitions_.back(), grid);
    }
    repetitions_.pop_back();
}

/// Anonymous blocks may all bear one name, and then only the owner tells them apart.
Block& BlockBuilder::recordOfBlock(const Input& groups)
{
    OdString name = groups.symbol(code::kName);
    if (name.empty())
        name = groups.symbol(3);
    OdDbBlockTable& blocks = source_.database.blocks();
    Block* const named = blocks.getAt(standardBlockName(name));
    // A space may be described repeatedly, but another block only once; a second BLOCK of the same
    // name must not overwrite the first.
    if (named && (isSpace(*named) || !defined_.contains(named)))
        return *named;

    auto* const owner = headOf(groups).get<OdDbObjectId>(code::kSoftPointer).openObject<Block>();
    if (owner && !isSpace(*owner) && !defined_.contains(owner) && (named || name.empty()))
        return *owner;
    // A missing name starts from "*U", a starred one from itself, and a taken "DOOR" from "DOOR_".
    // An unused name is kept unchanged.
    if (named || name.empty())
        name = blocks.freeName(name.empty() ? "*U" : name.starts_with('*') ? name : name + '_');
    return source_.names.supply(Named::Block, name).openObjectChecked<Block>();
}

Block& BlockBuilder::spaceOf(const Input& groups, const OdDbEntity& entity)
{
    if (entity.ownerId() == modelSpace().objectId())
        return modelSpace();
    // An owner that is an ordinary block does not count here; the paper space flag then decides.
    if (auto* const owner = entity.ownerId().openObject<Block>(); owner && isSpace(*owner))
        return *owner;
    return groups.get<bool>(code::kInPaperSpace) ? source_.database.blocks().getOrAdd(Block::kPaperSpace)
                                                 : modelSpace();
}

Block& BlockBuilder::modelSpace()
{
    if (!modelSpace_)
        modelSpace_ = &source_.database.blocks().getOrAdd(Block::kModelSpace);
    return *modelSpace_;
}

} // namespace zkx::dxf
