/*
 * Writes a whole drawing as DXF, section by section. `write` first scans the database once for the
 * objects and classes to put out, and binds the results to a Target; `DrawingWriter` then emits
 * the sections in a fixed order. Entities and objects take much the same path there: a head, their
 * own groups through `writeOwnGroups`, then extended data. The lists built beforehand are only
 * referred to, so they must outlive the writer.
 */
#include "kit/dxf/writer.h"

#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/block_groups.h"
#include "kit/dxf/classes.h"
#include "kit/dxf/entities/polylines.h"
#include "kit/dxf/header.h"
#include "kit/dxf/proxies.h"
#include "kit/dxf/repertoire.h"
#include "kit/dxf/tables.h"

#include <algorithm>
#include <span>
#include <vector>

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

constexpr int kThumbnailSizeCode = 90;
constexpr int kBytesCode = 310;

/// The objects of the OBJECTS section but the root dictionary, in order of handle; and what the CLASSES section needs.
/// One pass finds both.
struct ObjectsToWrite {
    ObjectCensus census;
    std::vector<const OdDbObject*> others;
};

ObjectsToWrite objectsToWrite(const OdDbDatabase& database, OdDwgVersion version)
{
    ObjectsToWrite found;
    const OdDbObjectId root = database.getNamedObjectsDictionaryId();
    database.forEachObject([&](const OdDbObject& object) {
        const OdDbKind kind = object.kind();
        // Counts the object before any test, so the census includes those that are not written.
        ++found.census.instances[static_cast<std::size_t>(kind)];
        const ProxyFields* proxy = proxyFieldsOf(object);
        // This relies on the order of the enumeration: the kinds that belong in the OBJECTS
        // section start at Dictionary. The root is left out because `writeObjects` puts it first
        // by itself.
        const bool isOther =
            version >= R13 && kind >= OdDbKind::Dictionary && object.objectId() != root && object.objectId().isValid();
        // A proxy entity passes too: it does not go to `others`, but its class has to be declared.
        // `isWritten` climbs through the owners, so the cheaper tests come first.
        if ((proxy || isOther) && isWritten(object, version)) {
            // `classInfo` can't be null here, since `isWritten` rejects a proxy without one.
            if (proxy)
                found.census.proxyClasses.push_back(proxy->classInfo.get());
            if (isOther)
                found.others.push_back(&object);
        }
    });
    // Sorting makes the order of the output independent of the order in which the database visits
    // its objects.
    std::ranges::sort(found.others, {}, &OdDbObject::handle);
    return found;
}

class DrawingWriter {
public:
    // `objects` is kept as a span, so the caller's vector has to live until `write` returns. The
    // number of objects for the progress meter is an estimate.
    DrawingWriter(const OdDbDatabase& database, const Target& target, std::span<const OdDbObject* const> objects)
        : database_(database), out_(target), objects_(objects),
          progress_(database.appServices().progressMeter(), database.approxNumObjects())
    {
    }

    void write(const WriteOptions& options)
    {
        section(section_name::kHeader, [&] { writeHeader(out_, database_); });
        if (out_.since(R13))
            section(section_name::kClasses, [&] { out_.target().classes.write(out_); });
        section(section_name::kTables, [&] { writeTables(out_, database_); });
        section(section_name::kBlocks, [&] { writeBlocks(); });
        section(section_name::kEntities, [&] { writeSpaces(); });
        if (out_.since(R13))
            section(section_name::kObjects, [&] { writeObjects(); });
        // An empty bitmap yields no section at all.
        if (out_.since(R2000) && options.withThumbnail && !database_.thumbnail().bitmap.empty())
            section(section_name::kThumbnail, [&] { writeThumbnail(); });
        out_.type(record_type::kEndOfFile);
    }

private:
    // Brackets whatever `writeContent` puts out, so that no section can lack its end mark when the
    // content returns normally.
    void section(std::string_view name, auto writeContent)
    {
        out_.type(record_type::kSection);
        out_.value(code::kName, name);
        writeContent();
        out_.type(record_type::kEndOfSection);
    }

    Space spaceOf(const Block& block) const
    {
        // An ordinary block counts as model space; only layouts other than the model are paper.
        return block.isLayout() && block.objectId() != database_.getModelSpaceId() ? Space::Paper : Space::Model;
    }

    void writeBlocks()
    {
        // Before R13 a layout does not appear as a block, and its entities can reach the file only
        // through `writeSpaces`.
        for (const Block& block : database_.blocks().records())
            if (out_.since(R13) || !block.isLayout())
                writeBlock(block);
    }

    /// The entities of model space and of the current sheet have a section of their own.
    void writeBlock(const Block& block)
    {
        const BlockFields& f = block.fields();
        writeSubEntityHead(out_, record_type::kBlock, f.begin, block, spaceOf(block));
        out_.marker("AcDbBlockBegin");
        out_.symbol(code::kName, block.getName());
        transferBlockBegin(out_, block);
        writeExtendedData(out_, f.begin.xData.get());

        // Sheets other than the current one are not in the ENTITIES section, so their entities
        // stay inside their blocks.
        if (block.objectId() != database_.getModelSpaceId() && block.objectId() != database_.getPaperSpaceId())
            writeEntities(block);

        writeSubEntityHead(out_, record_type::kEndOfBlock, f.end, block, spaceOf(block));
        out_.marker("AcDbBlockEnd");
        writeExtendedData(out_, f.end.xData.get());
    }

    void writeSpaces()
    {
        writeEntities(database_.modelSpace());
        // A drawing may have no sheet to open, and before R12 its entities are left out.
        if (const Block* sheet = database_.getPaperSpaceId().openObject<Block>(); sheet && out_.since(R12))
            writeEntities(*sheet);
    }

    void writeEntities(const Block& block)
    {
        const Space space = spaceOf(block);
        for (const OdDbEntity& entity : block.entities()) {
            // An entity that is passed over takes its vertices and attributes with it, as they are
            // written only after it.
            if (!out_.holds(entity.objectId()))
                continue;
            // Files have no place for an attribute outside an insert, but it is a text too.
            writeEntity(entity, entity.kind() == OdDbKind::Attribute ? OdDbKind::Text : entity.kind(), space);
            // Vertices and attributes come right after the entity they belong to, since their
            // place in the file is what ties them to it.
            writeVertices(out_, entity, space);
            if (const auto* reference = OdDbBlockReference::cast(&entity))
                writeAttributes(*reference, space);
        }
    }

    void writeAttributes(const OdDbBlockReference& reference, Space space)
    {
        // Without attributes there is no sequence, and so no record to end it.
        if (reference.attributes().empty())
            return;
        for (const auto& attribute : reference.attributes())
            writeEntity(*attribute, OdDbKind::Attribute, space);
        const OdDbSubEntity& end = reference.fields().sequenceEnd;
        writeSubEntityHead(out_, record_type::kEndOfSequence, end, reference, space);
        writeExtendedData(out_, end.xData.get());
    }

    // `kind` is what the entity is written as, and may differ from its own kind. It selects both
    // the record type and the description, so the two always match.
    void writeEntity(const OdDbEntity& entity, OdDbKind kind, Space space)
    {
        writeHead(out_, typeOf(entity, kind), entity);
        writeProperties(out_, entity, space);
        writeOwnGroups(entity, kind);
        // The cast holds because an attribute is the only entity that is written as another kind;
        // a Viewport here is really one.
        if (kind == OdDbKind::Viewport && out_.before(R2000))
            writeExtendedData(out_, static_cast<const OdDbViewport&>(entity).xDataWithView());
        else
            writeExtendedData(out_, entity.xData());
    }

    /// The root dictionary must come first; the rest follow by handle, however the drawing was built.
    void writeObjects()
    {
        // The root was kept out of `objects_`, so it is not written twice.
        writeObject(database_.getNamedObjectsDictionaryId().openObjectChecked<OdDbDictionary>());
        for (const OdDbObject* object : objects_)
            writeObject(*object);
    }

    void writeObject(const OdDbObject& object)
    {
        writeHead(out_, typeOf(object, object.kind()), object);
        writeOwnGroups(object, object.kind());
        writeExtendedData(out_, object.xData());
    }

    void writeOwnGroups(const OdDbObject& object, OdDbKind kind)
    {
        // A proxy has no description of its own kind to go by, so it is split off before the
        // lookup.
        if (object.isAProxy())
            writeProxy(out_, object);
        else
            descriptionOf(kind).write(out_, object);
        // One step for each entity, attribute and object that passes here; table records do not
        // count.
        progress_.step();
    }

    std::string_view typeOf(const OdDbObject& object, OdDbKind kind) const
    {
        if (kind == OdDbKind::Line && out_.before(R10)) {
            const LineFields& line = static_cast<const OdDbLine&>(object).fields();
            // In R2_6 a line from z 0 to z 5 becomes a 3D line, while one that lies at a single
            // height stays a plain one. From R10 on, both are plain lines.
            if (line.start.z != line.end.z && out_.since(R2_6))
                return record_type::kLine3d;
        }
        return object.isAProxy() ? typeOfProxy(object) : namesOf(kind).dxfName;
    }

    void writeThumbnail()
    {
        // The size goes ahead of the bytes it measures.
        out_.value(kThumbnailSizeCode, database_.thumbnail().bitmap.size());
        out_.bytes(kBytesCode, database_.thumbnail().bitmap);
    }

    const OdDbDatabase& database_;
    Output out_;
    std::span<const OdDbObject* const> objects_; ///< Those of the OBJECTS section after the root dictionary.
    OdDbProgressScope progress_;
};

} // namespace

void write(const OdDbDatabase& database, OdStreamBuf& stream, OdDwgVersion version, Form form,
           const WriteOptions& options)
{
    // The layout release decides which sections, objects and groups are written; the version asked
    // for travels beside it in the Target.
    const OdDwgVersion layout = layoutVersion(version);
    GroupWriter groups(stream, {{form, codePageInFile(database)}, layout >= R13, options.digits});
    // The order matters: the scan yields the census, the class table is built from it, and the
    // Target refers to that table.
    const ObjectsToWrite objects = objectsToWrite(database, layout);
    const ClassTable classes(objects.census, layout);
    const Target target{groups, layout, version, classes, database.getLinetypeByLayerId()};
    DrawingWriter(database, target, objects.others).write(options);
    // Comes after the mark that ends the file, so that nothing stays behind in the group writer.
    groups.flush();
}

} // namespace zkx::dxf
