/*
 * Builds a database from the records of a DXF file. read() sets up the group reader and a
 * DrawingBuilder, and readRecords feeds it record by record until the end-of-file record. The
 * builder offers each record first to the known kinds, then to the block structure, then to the
 * file structure, and makes a proxy of what is left. Along the way it collects dictionaries and
 * viewports, which finish() needs complete, so that call comes after the last record.
 */
#include "kit/dxf/reader.h"

#include "kit/db/database.h"
#include "kit/db/visit.h"
#include "kit/dxf/block_builder.h"
#include "kit/dxf/description.h"
#include "kit/dxf/header.h"
#include "kit/dxf/proxies.h"
#include "kit/dxf/tables.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

constexpr std::size_t kBytesPerProgressStep = 16 << 10;

/// Releases after 2010 keep the data of solids in records of this type, in a section of their own.
constexpr std::string_view kStoredDataType = "ACDSRECORD";
constexpr int kStoredDataOwnerCode = 320;

constexpr int kBytesCode = 310;

/// Takes a file's records one by one. A record's type says what it is; the section counts only where the type is
/// unknown, so that a file whose sections are missing or left open loses nothing.
class DrawingBuilder {
public:
    DrawingBuilder(OdDbDatabase& database, const TextCoding& coding, Faults faults)
        : source_(database, faults), blocks_(source_)
    {
        source_.coding = coding;
        database.beginReading();
        // A starting value that has to stand before the first record, since readProxy takes a
        // proxy's data version from the database.
        database.setOriginalFileVersion(OdDwgVersion::R12);
        database.header().dwgcodepage = static_cast<std::int16_t>(coding.page.index());
    }

    void add(const Record& record)
    {
        const Input groups(source_, record);
        // Groups of an embedded object reuse ordinary codes, so a described object is read without
        // them. Structure records and proxies get the full groups.
        const Input own = groups.until({code::kEmbeddedObject});
        if (const std::optional<OdDbKind> kind = kindOfRecord(record.type, own))
            addDescribed(record, own, *kind);
        else if (blocks_.readStructure(record))
            hasContent_ = true;
        else if (!readStructure(record, groups))
            addProxy(record, groups);
    }

    void finish()
    {
        chooseRootDictionary();
        source_.names.finish();
        for (OdDbViewport* viewport : viewports_)
            viewport->takeViewFromXData(source_.database);
    }

    /// False for a file in which nothing of a drawing was found.
    bool hasContent() const { return hasContent_; }

private:
    // Answers whether the record was used up. A TABLE among entities is no table head: it reaches
    // the last branch, gives false and goes on to addProxy. An ENDTAB gives true and is dropped.
    bool readStructure(const Record& record, const Input& groups)
    {
        const std::string_view type = record.type;
        if (type == record_type::kSection || type == record_type::kEndOfSection)
            changeSection(groups, type == record_type::kSection);
        else if (type == record_type::kTable && !isAmongEntities())
            readTableHead(source_, record);
        else if (type == record_type::kClass)
            classes_.read(groups);
        else if (type == kStoredDataType)
            readStoredData(groups);
        else
            return type == record_type::kEndOfTable;
        return true;
    }

    /// Variables have no records of their own: they follow the one that opens the header or, astray, that closes it.
    void changeSection(const Input& groups, bool opens)
    {
        // Runs for openings as well as closings, so a section that was left open ends when the
        // next one begins.
        blocks_.endSection();
        // The name is sought ahead of the first variable, so that a group of a variable cannot
        // pass for it. Between sections section_ is empty.
        section_ = opens ? toUpperAscii(groups.until({code::kVariable}).symbol(code::kName)) : std::string();
        if (groups.has(code::kVariable)) {
            hasContent_ = true;
            readHeader(groups);
        }
        if (section_ == section_name::kThumbnail)
            readThumbnail(groups);
        // Entities, blocks and objects refer to table records by name; reaching one of their
        // sections is taken as the end of the tables.
        if (isAmongEntities() || section_ == section_name::kObjects)
            source_.names.tablesAreRead();
    }

    bool isAmongEntities() const { return section_ == section_name::kEntities || section_ == section_name::kBlocks; }

    void addDescribed(const Record& record, const Input& groups, OdDbKind kind)
    {
        hasContent_ = true;
        const OdDbObjectPtr object = createObjectOfKind(kind);
        addObject(source_, record, object);
        descriptionOf(kind).read(groups, *object);
        if (isEntityKind(kind)) {
            auto& entity = static_cast<OdDbEntity&>(*object);
            readProperties(groups, entity);
            blocks_.place(groups, entity);
            // Kept for finish(), which takes the view from extended data once names are resolved.
            if (kind == OdDbKind::Viewport)
                viewports_.push_back(static_cast<OdDbViewport*>(&entity));
        } else if (auto* tableRecord = OdDbSymbolTableRecord::cast(object.get())) {
            enterInTable(*tableRecord);
        } else if (kind == OdDbKind::Dictionary) {
            dictionaries_.push_back(static_cast<OdDbDictionary*>(object.get()));
        }
    }

    void addProxy(const Record& record, const Input& groups)
    {
        // Either sign is enough: the section, or the marker where sections are missing. An unknown
        // record with neither is kept as an object in the OBJECTS section and dropped elsewhere,
        // without counting as content.
        const bool isEntity = isAmongEntities() || equalsIgnoreCase(groups.symbol(code::kSubclass), kEntityMarker);
        if (record.type.empty() || (!isEntity && section_ != section_name::kObjects))
            return;
        const OdDbObjectPtr proxy = createObjectOfKind(isEntity ? OdDbKind::ProxyEntity : OdDbKind::ProxyObject);
        addObject(source_, record, proxy);
        readProxy(source_, record, classes_, *proxy);
        if (isEntity)
            blocks_.place(groups, static_cast<OdDbEntity&>(*proxy));
    }

    void readStoredData(const Input& groups)
    {
        const OdDbObjectId owner = source_.database.getObjectId(groups.get<OdDbHandle>(kStoredDataOwnerCode));
        OdBinaryData data;
        groups.bytes(kBytesCode, data);
        // The solid has to be in the database by now. If the owner does not open as an
        // OdDbModelerEntity, or the data is not binary, the data is dropped and not tried again
        // later.
        if (auto* entity = owner.openObject<OdDbModelerEntity>(); entity && OdDbAcisData::isBinary(data))
            entity->fields().model.assign(std::move(data));
    }

    /// Some programs store other things than a bitmap here, which begins with the size of its header.
    void readThumbnail(const Input& groups)
    {
        // The length is spelled out because the literal contains zero bytes, and without it the
        // view would end at the first.
        constexpr std::string_view kBitmapStart("\x28\0\0\0", 4);
        OdBinaryData bitmap;
        groups.bytes(kBytesCode, bitmap);
        if (asText(bitmap).starts_with(kBitmapStart))
            source_.database.setThumbnailBitmap(std::move(bitmap));
    }

    /// It should be the first and have no owner, but its keys are the surer sign.
    void chooseRootDictionary()
    {
        // Takes the first dictionary in file order that has either key. Failing that, the first
        // without an owner is used, and with no dictionary at all the database's id stays as it
        // was.
        auto root = std::ranges::find_if(dictionaries_, [](const OdDbDictionary* candidate) {
            return candidate->getAt(root_key::kGroups) || candidate->getAt(root_key::kLayouts);
        });
        if (root == dictionaries_.end())
            root = std::ranges::find_if(dictionaries_, [](const auto* other) { return !other->ownerId().isValid(); });
        if (root != dictionaries_.end())
            source_.database.setNamedObjectsDictionaryId((*root)->objectId());
    }

    // Must stay declared ahead of blocks_, which is constructed from it.
    Source source_;
    BlockBuilder blocks_;
    DeclaredClasses classes_;
    std::string section_;
    std::vector<OdDbDictionary*> dictionaries_;
    std::vector<OdDbViewport*> viewports_;
    bool hasContent_ = false;
};

/// False when the data ends before the end-of-file record.
bool readRecords(GroupReader& groups, DrawingBuilder& builder, OdDbProgressScope& progress)
{
    RecordReader records(groups);
    Record record;
    for (std::size_t steps = 0; records.next(record);) {
        // Returns before add(), so the end-of-file record never reaches the builder and whatever
        // follows it is not read.
        if (record.type == record_type::kEndOfFile)
            return true;
        builder.add(record);
        // One long record can be worth several steps: at offset 50000, 50000 / 16384 gives 3, and
        // the loop catches up to that.
        for (; steps < groups.offset() / kBytesPerProgressStep; ++steps)
            progress.step();
    }
    return false;
}

} // namespace

bool isDxf(std::span<const std::uint8_t> file)
{
    constexpr std::size_t kSample = 64 << 10;
    std::string_view text = asText(file).substr(0, kSample);
    if (text.starts_with(kBinarySignature))
        return true;

    constexpr std::string_view kLineEnds = "\r\n";
    // Looks for a line that ends in 0 followed by a line SECTION. Only the end of the first is
    // compared, so stray bytes ahead of the 0 do no harm. In "999", "comment", "  0", "SECTION"
    // the fourth line matches. Runs of line ends are skipped as one, which covers CR LF and blank
    // lines.
    for (std::string_view previous; !text.empty();) {
        const std::string_view line = text.substr(0, text.find_first_of(kLineEnds));
        if (trim(previous).ends_with('0') && equalsIgnoreCase(trim(line), record_type::kSection))
            return true;
        // At the last line the search finds nothing and yields npos; the minimum then removes the
        // rest and ends the loop.
        text.remove_prefix(std::min(text.size(), text.find_first_not_of(kLineEnds, line.size())));
        previous = line;
    }
    return false;
}

void read(std::span<const std::uint8_t> file, OdDbDatabase& database, OdDbAuditInfo* recovery)
{
    const Faults faults(recovery);
    GroupReader groups(file, faults);
    DrawingBuilder builder(database, {.form = groups.form(), .isUtf8 = groups.hasByteOrderMark()}, faults);
    OdDbProgressScope progress(database.appServices().progressMeter(), file.size() / kBytesPerProgressStep + 1);

    if (!readRecords(groups, builder, progress)) {
        (builder.hasContent() ? faults : Faults(nullptr))
            .report(OdResult::EndOfFile, groups.place(), "the file is cut short", "kept the complete records");
    }
    builder.finish();
}

} // namespace zkx::dxf
