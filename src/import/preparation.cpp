#include "import/preparation.h"

#include "import/capture/block_capture.h"
#include "import/piece_weight.h"
#include "kit/db/entities/block_reference.h"
#include "kit/db/entities/dimensions.h"
#include "kit/db/entities/modeler_entity.h"
#include "kit/db/entities/text.h"
#include "kit/shapes/annotations/explode.h"
#include "model/geometry.h"

#include <fmt/core.h>

#include <limits>

namespace zkx {
namespace {

/// How large what the preparation adds may be, in plain entities (see `weightOf`). Each costs a road some hundreds of
/// bytes (a block reference about 550 on its way to a DWG, a line of text about 700 on its way to a plot), so a fixed
/// number of them keeps any small drawing within 100 MiB, and one more for each so many bytes of the drawing within a
/// few times its size.
constexpr std::uint64_t kFixedRoom = 100'000;
constexpr std::uint64_t kBytesPerPiece = 128;

/// A multiline text can split into a piece every few characters, each an entity that costs hundreds of times what its
/// characters did. The pieces of all of them share a room of a fixed number, and some more for each text met and
/// one more for each so many bytes of it.
constexpr std::uint64_t kFixedTextRoom = 65'536;
constexpr std::uint64_t kTextRoomPerText = 64;
constexpr std::uint64_t kTextBytesPerPiece = 96;

/// A dimension's picture may hold dimensions, even itself, and more than once: these end the chain and its branching.
constexpr int kMaxGenerations = 32;
constexpr std::size_t kMaxNestedDimensions = 256;

OdSmartPtr<OdDbBlockReference> makeCell(const OdDbMInsertBlock& grid, int column, int row)
{
    const OdDbBlockReference& pattern = grid;
    const auto cell = OdDbBlockReference::createObject();
    cell->setPropertiesFrom(grid);
    cell->fields() = pattern.fields();
    cell->fields().sequenceEnd = {};
    for (const auto& attribute : grid.attributes())
        cell->appendAttribute(OdDbAttribute::cast(attribute->clone().get()));

    Point3d offset = polarPoint({}, grid.rotation(), grid.columnSpacing() * column);
    offset = polarPoint(offset, grid.rotation() + kShortHalfPi, grid.rowSpacing() * row);
    cell->transformBy(OdGeMatrix3d::translation(planeToWorld({offset.x, offset.y, 0}, grid.normal()).asVector()));
    return cell;
}

/// `count` times `each`, or the largest number when that is larger.
std::uint64_t saturatedProduct(std::uint64_t count, std::uint64_t each)
{
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    return each != 0 && count > kMost / each ? kMost : count * each;
}

/// What a grid would add: a reference and the copies of its attributes in every cell. A text DXF can give billions
/// of cells.
Preparation::Addition additionOf(const OdDbMInsertBlock& grid)
{
    Preparation::Addition cell{.entities = 1, .weight = 1};
    for (const auto& attribute : grid.attributes()) {
        ++cell.entities;
        cell.weight += weightOf(*attribute);
    }
    const std::uint64_t cells = static_cast<std::uint64_t>(grid.columns()) * static_cast<std::uint64_t>(grid.rows());
    return {.entities = saturatedProduct(cells, cell.entities), .weight = saturatedProduct(cells, cell.weight)};
}

Preparation::Addition additionOf(const OdArray<OdDbEntityPtr>& pieces)
{
    Preparation::Addition addition{.entities = pieces.size()};
    for (const OdDbEntityPtr& piece : pieces)
        addition.weight += weightOf(*piece);
    return addition;
}

} // namespace

Preparation::Preparation(OdDbDatabase& database, const Selection& selection, OdDbProgressScope& progress,
                         Omissions& omissions, std::uint64_t drawingBytes)
    : database_(database), selection_(selection), progress_(progress), omissions_(omissions), capture_(database),
      room_(kFixedRoom + drawingBytes / kBytesPerPiece), textRoom_(kFixedTextRoom)
{
}

template <class Visit> void Preparation::forEachVisibleEntity(Visit visit)
{
    for (OdDbBlockTableRecord& block : database_.blocks().records()) {
        progress_.step();
        for (OdDbEntity& entity : block.entities()) {
            if (selection_.isReplaced(entity))
                continue;
            progress_.step();
            if (entity.isVisible())
                visit(entity, block);
        }
    }
}

void Preparation::captureModelerEntities()
{
    forEachVisibleEntity([&](OdDbEntity& entity, OdDbBlockTableRecord& owner) {
        if (OdDbModelerEntity* solid = OdDbModelerEntity::cast(&entity))
            captureModelerEntity(*solid, owner);
    });
}

void Preparation::captureModelerEntity(OdDbModelerEntity& solid, OdDbBlockTableRecord& owner)
{
    const OdDbAcisData& model = solid.fields().model;
    const CaptureResult result = captureEntityAsBlock(solid, owner, capture_);
    if (!result.failure.empty())
        omissions_.add(solid, result.failure);
    else if (!result.drewAnything && !model.empty())
        omissions_.add(solid, model.failure().empty() ? "its model has no faces" : model.failure());
    selection_.markReplaced(solid);
    solid.fields() = {}; // its model and meshes are large, and never looked at again
}

void Preparation::expandMInsertBlocks()
{
    forEachVisibleEntity([&](OdDbEntity& entity, OdDbBlockTableRecord& owner) {
        if (entity.kind() == OdDbKind::MInsertBlock)
            expand(static_cast<OdDbMInsertBlock&>(entity), owner);
    });
}

void Preparation::expand(OdDbMInsertBlock& grid, OdDbBlockTableRecord& owner)
{
    // A grid that makes nothing, or more than there is room for, stays where it is, and is not written.
    if (grid.columns() <= 0 || grid.rows() <= 0)
        return;
    if (!makeRoomFor(additionOf(grid), grid))
        return;
    for (int column = 0; column < grid.columns(); ++column) {
        for (int row = 0; row < grid.rows(); ++row)
            owner.appendEntity(makeCell(grid, column, row));
    }
    selection_.markReplaced(grid);
}

void Preparation::explodeUnsupportedEntities(Dimensions dimensions)
{
    dimensions_ = dimensions;
    int generation = 0;
    while (explodePass(generation))
        ++generation;
}

bool Preparation::explodePass(int generation)
{
    // Blocks are only ever appended, and one that is erased goes before any pass meets it, so each keeps its place.
    visited_.resize(database_.blocks().recordIds().size());
    auto visited = visited_.begin();

    bool madeAny = false;
    for (OdDbBlockTableRecord& block : database_.blocks().records()) {
        progress_.step();
        if (!selection_.isDimensionBlock(block))
            madeAny |= explodeNewEntities(block, *visited, generation);
        ++visited;
    }
    return madeAny;
}

bool Preparation::explodeNewEntities(OdDbBlockTableRecord& block, Visited& visited, int generation)
{
    for (std::size_t i = 0; i < visited.survivors; ++i)
        progress_.step();

    const std::size_t firstNew = std::exchange(visited.places, block.entityIds().size());
    for (OdDbEntity& entity : block.entities(firstNew)) {
        if (selection_.isReplaced(entity))
            continue;
        progress_.step();
        if (needsExploding(entity) && replace(entity, block, generation))
            selection_.markReplaced(entity);
        else
            ++visited.survivors;
    }
    return block.entityIds().size() > visited.places;
}

bool Preparation::needsExploding(const OdDbEntity& entity) const
{
    if (!entity.isVisible())
        return false;
    if (selection_.isConvertibleEntity(entity))
        return dimensions_ == Dimensions::Explode && OdDbDimension::cast(&entity);
    return entity.kind() != OdDbKind::MInsertBlock && !OdDbModelerEntity::cast(&entity);
}

bool Preparation::replace(const OdDbEntity& entity, OdDbBlockTableRecord& owner, int generation)
{
    if (mayExplode(entity, generation))
        return explode(entity, owner);
    omissions_.add(entity, "it is nested too deeply");
    return true;
}

bool Preparation::mayExplode(const OdDbEntity& entity, int generation)
{
    const bool isNestedDimension = generation > 0 && OdDbDimension::cast(&entity);
    return generation < kMaxGenerations && (!isNestedDimension || ++nestedDimensions_ <= kMaxNestedDimensions);
}

bool Preparation::explode(const OdDbEntity& entity, OdDbBlockTableRecord& owner)
{
    const OdDbMText* text = OdDbMText::cast(&entity);
    OdArray<OdDbEntityPtr> pieces;
    OdResult result = OdResult::NotApplicable;
    try {
        if (text && !makeRoomForPiecesOf(*text))
            return false;
        if (!entity.isAProxy())
            result = entity.explode(pieces);
    } catch (const OdError& error) {
        if (!selection_.isConvertibleEntity(entity))
            omissions_.add(entity, error.what());
        return false;
    }

    if (result == OdResult::Ok) {
        if (!makeRoomFor(additionOf(pieces), entity, text ? &textRoom_ : nullptr))
            return false;
        for (const OdDbEntityPtr& piece : pieces)
            owner.appendEntity(piece);
    } else if (const CaptureResult captured = captureEntityAsBlock(entity, owner, capture_);
               !captured.failure.empty()) {
        omissions_.add(entity, captured.failure);
    }
    return true;
}

bool Preparation::makeRoomForPiecesOf(const OdDbMText& text)
{
    const std::uint64_t bytes = text.fields().contents.size();
    textRoom_ += kTextRoomPerText + bytes / kTextBytesPerPiece;
    // Each piece weighs at least one, so what counts too many before they are made is sure to be refused after.
    const std::uint64_t mostPieces = bytes + 1;
    if (mostPieces <= std::min(room_, textRoom_))
        return true;
    const std::uint64_t pieces = countExplodedPieces(text);
    return hasRoomFor({.entities = pieces, .weight = pieces}, text, &textRoom_);
}

bool Preparation::hasRoomFor(const Addition& addition, const OdDbEntity& source, const std::uint64_t* textRoom)
{
    if (addition.weight <= room_ && (!textRoom || addition.entities <= *textRoom))
        return true;
    const std::string entities = addition.entities == 1 ? "1 entity" : fmt::format("{} entities", addition.entities);
    omissions_.add(source, addition.weight == addition.entities
                               ? fmt::format("it would add {}, more than the drawing has room for", entities)
                               : fmt::format("it would add {}, as large as {} plain ones, more than the drawing has "
                                             "room for",
                                             entities, addition.weight));
    return false;
}

bool Preparation::makeRoomFor(const Addition& addition, const OdDbEntity& source, std::uint64_t* textRoom)
{
    if (!hasRoomFor(addition, source, textRoom))
        return false;
    room_ -= addition.weight;
    if (textRoom)
        *textRoom -= addition.entities;
    return true;
}

} // namespace zkx
