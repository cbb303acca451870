/*
 * Reads AC1.40 drawings, which are one run of records without tables or stated lengths. Records
 * are taken strictly in order, and some of them change how later ones are read: BLOCK and ENDBLK
 * switch the owner that entities go to, REPEAT and ENDREP mark a stretch of the owner's entities
 * to be repeated, and a load of shapes adds to the list that SHAPE records index. Layers, blocks
 * and text styles are made in the database as records call for them.
 */
#include "kit/dwg/legacy/release1_reader.h"

#include "kit/db/database.h"
#include "kit/db/entities/curves.h"
#include "kit/db/entities/faces.h"
#include "kit/db/entities/text.h"
#include "kit/db/tables/repetition.h"
#include "kit/dwg/legacy/byte_io.h"

#include <fmt/core.h>

#include <vector>

namespace zkx::dwg::legacy {
namespace {

using Block = OdDbBlockTableRecord;

// These are 6 of the 12 bytes tested; the other 6 must be zero.
constexpr std::string_view kCode = "AC1.40";
constexpr std::size_t kCodeSize = 12;
/// The head gives where the entities end and how many records there are; they always begin behind its variables.
constexpr std::size_t kEntitiesEndAt = 0x24;
constexpr std::size_t kEntitiesStart = 0x202;

/// A record has no length: its type alone tells how long it is. A negative type marks an erased record.
enum class Type : std::int16_t {
    Line = 1,
    Point = 2,
    Circle = 3,
    Shape = 4,
    Repeat = 5,
    EndRepeat = 6,
    Text = 7,
    Arc = 8,
    Trace = 9,
    LoadShapes = 10, ///< makes a shape file known, for the SHAPE records after it
    Solid = 11,
    Block = 12,
    EndBlock = 13,
    Insert = 14,
};

/// Layers have numbers, which become their names.
OdString layerName(std::int16_t number)
{
    // Number 5 becomes the layer "5", while 0 is the database's own layer zero.
    return number == 0 ? OdString(OdDbLayerTableRecord::kZero) : OdString(std::to_string(number));
}

// Holds the state that runs from record to record: the open block, the open repetitions and the
// shape files loaded so far.
class Release1Reader {
public:
    Release1Reader(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
        : file_(file), database_(database), faults_(faults)
    {
    }

    void read()
    {
        ByteReader head(file_);
        head.seek(kEntitiesEndAt);
        const std::size_t statedEnd = head.get<std::uint32_t>();
        if (statedEnd > file_.size())
            faults_.report("the head", OdError(OdResult::BadDwg, "the entities run past the end of the file"),
                           "Read as far as the file goes");
        // The stated end is held to the file's size, so that damage there still lets the records
        // before it be read.
        const std::size_t end = std::min(statedEnd, file_.size());
        ByteReader in(file_.first(end));
        in.seek(kEntitiesStart);
        while (!in.atEnd()) {
            const std::size_t at = in.offset();
            // After a failed record the start of the next is unknown, so reading stops here and
            // keeps what has been appended.
            if (!faults_.attempt(fmt::format("the record at {:#x}", at), "Rest of the drawing left out",
                                 [&] { readRecord(in); }))
                return;
        }
    }

private:
    void readRecord(ByteReader& in)
    {
        const auto stored = in.get<std::int16_t>();
        const auto layer = in.get<std::int16_t>();
        // The sign is split from the type so that an erased record is still read in full: -3 is an
        // erased circle, whose center and radius must be passed to reach the next record. What a
        // record would do is left out only after its fields are read.
        const bool isErased = stored < 0;
        const auto type = static_cast<Type>(isErased ? -stored : stored);
        OdDbEntityPtr entity;
        switch (type) {
        case Type::Line: {
            const auto line = OdDbLine::createObject();
            in.xy(line->fields().start);
            in.xy(line->fields().end);
            entity = line;
            break;
        }
        case Type::Point: {
            const auto point = OdDbPoint::createObject();
            in.xy(point->fields().position);
            entity = point;
            break;
        }
        case Type::Circle: {
            const auto circle = OdDbCircle::createObject();
            in.xy(circle->fields().center);
            in.real(circle->fields().radius);
            entity = circle;
            break;
        }
        case Type::Arc: {
            const auto arc = OdDbArc::createObject();
            auto& f = arc->fields();
            in.xy(f.center);
            in.real(f.radius);
            in.real(f.startAngle);
            in.real(f.endAngle);
            entity = arc;
            break;
        }
        // Traces and solids have the same layout, four-cornered or otherwise as their `corners`
        // field has it, so one template reads both.
        case Type::Trace: entity = corners<OdDbTrace>(in); break;
        case Type::Solid: entity = corners<OdDbSolid>(in); break;
        case Type::Text: {
            const auto text = OdDbText::createObject();
            auto& f = text->fields();
            in.xy(f.position);
            in.real(f.height);
            in.real(f.rotation);
            in.text(f.text);
            entity = text;
            break;
        }
        case Type::Shape: {
            const auto shape = OdDbShape::createObject();
            auto& f = shape->fields();
            in.xy(f.position);
            in.real(f.size);
            in.real(f.rotation);
            in.byte(f.number);
            const auto file = in.get<std::uint8_t>(); // which of the loaded shape files
            // The number counts loaded files from 0. One beyond the list leaves the shape's style
            // as createObject made it.
            if (file < shapeFiles_.size())
                f.style = shapeFiles_[file];
            entity = shape;
            break;
        }
        case Type::LoadShapes: {
            OdString name;
            in.text(name);
            // An erased load takes no place in shapeFiles_, so the numbers of SHAPE records count
            // only the loads that are not erased.
            if (!isErased)
                loadShapes(std::move(name));
            return;
        }
        case Type::Insert: {
            const auto insert = OdDbBlockReference::createObject();
            auto& f = insert->fields();
            OdString name;
            in.text(name);
            in.xy(f.position);
            in.real(f.scale.x);
            in.real(f.scale.y);
            in.real(f.rotation);
            // The block may be defined later in the file: getOrAdd makes its record now, and
            // beginBlock then finds the same one by name. An insert without a name keeps its block
            // reference unset.
            if (!name.empty())
                f.block = database_.blocks().getOrAdd(name).objectId();
            entity = insert;
            break;
        }
        case Type::Block: {
            OdString name;
            OdGePoint3d origin;
            in.text(name);
            in.xy(origin);
            if (!isErased)
                beginBlock(name, origin);
            return;
        }
        case Type::EndBlock:
            if (!isErased)
                endBlock();
            return;
        case Type::Repeat:
            // The mark is the number of entities the owner has so far. With 5 there, the mark is
            // 5, and the next entity appended is the first to be repeated.
            if (!isErased)
                repetitions_.push_back(owner().entityIds().size());
            return;
        case Type::EndRepeat: {
            MInsertFields grid;
            in.uint16(grid.columns);
            in.uint16(grid.rows);
            in.real(grid.columnSpacing);
            in.real(grid.rowSpacing);
            if (!isErased)
                endRepetition(grid);
            return;
        }
        // Skipping is impossible without a length, so this has to be an error; the message shows
        // the number as stored, with its sign.
        default:
            throw OdError(OdResult::BadDwg, fmt::format("a record of the unknown type {}, whose length none can tell",
                                                        static_cast<int>(stored)));
        }
        if (isErased)
            return;
        // No layer table precedes the entities, so a layer comes into being when the first entity
        // on it is read.
        entity->setLayer(database_.layers().getOrAdd(layerName(layer)).objectId());
        owner().appendEntity(entity);
    }

    template <class Entity> OdDbEntityPtr corners(ByteReader& in)
    {
        const auto entity = Entity::createObject();
        // The number of points read is the size of the entity's own `corners`, and they are stored
        // in that order.
        for (auto& corner : entity->fields().corners)
            in.xy(corner);
        return entity;
    }

    // Outside a block, entities belong to model space. REPEAT, ENDREP and the appending of
    // entities all go through here, so they agree on whose entities are counted.
    Block& owner() { return block_ ? *block_ : database_.blocks().getOrAdd(Block::kModelSpace); }

    void loadShapes(OdString file)
    {
        const auto style = OdDbTextStyleTableRecord::createObject();
        style->fields().isShapeFile = true;
        style->setFileName(std::move(file));
        database_.textStyles().addAsRead(style);
        // The position in this list is the number by which SHAPE records name the file, so ids
        // must be added in the order of loading.
        shapeFiles_.push_back(style->objectId());
    }

    void beginBlock(const OdString& name, const OdGePoint3d& origin)
    {
        // Open marks are positions in the previous owner's entities and would mean nothing in the
        // new one.
        repetitions_.clear();
        // A block without a name is not opened, so its entities go to model space. A name met
        // again reopens the same record: its origin is replaced and further entities are added to
        // it.
        block_ = name.empty() ? nullptr : &database_.blocks().getOrAdd(name);
        if (block_)
            block_->setOrigin(origin);
    }

    void endBlock()
    {
        // A repetition left open in the block ends with it; its entities stay as they are,
        // unrepeated.
        repetitions_.clear();
        block_ = nullptr;
    }

    void endRepetition(const MInsertFields& grid)
    {
        // An ENDREP with no open REPEAT has nothing to repeat and is passed over.
        if (repetitions_.empty())
            return;
        const std::size_t first = repetitions_.back();
        repetitions_.pop_back();
        // After the pop, the size is the number of repetitions still open around this one. The
        // limit holds back growth, since nested grids multiply: a 10 by 10 grid within another
        // makes 100 times 100, or 10000, of each entity. Beyond it the entities remain, but are
        // not repeated.
        if (repetitions_.size() < kDeepestRepetition)
            repeatInGrid(owner(), first, grid);
    }

    ByteSpan file_;
    OdDbDatabase& database_;
    const FaultLog& faults_;
    // Null outside a block; owner() then gives model space.
    Block* block_ = nullptr;
    std::vector<std::size_t> repetitions_; ///< where the entities of each open REPEAT begin in the owner
    std::vector<OdDbObjectId> shapeFiles_; ///< in the order of loading
};

} // namespace

bool isRelease1Dwg(ByteSpan file)
{
    if (file.size() < kCodeSize)
        return false;
    const std::string_view text = asText(file.first(kCodeSize));
    // The rest of the 12 bytes must be zero, so a longer code that merely begins the same way is
    // not accepted.
    return text.starts_with(kCode) && text.find_first_not_of('\0', kCode.size()) == std::string_view::npos;
}

void readRelease1(ByteSpan file, OdDbDatabase& database, const FaultLog& faults)
{
    Release1Reader(file, database, faults).read();
}

} // namespace zkx::dwg::legacy
