/*
 * Turns the entities of a drawing into binary records and appends them to the bytes of a Part, the
 * model and paper spaces through one call and the block definitions through another. Each entity
 * gets a common part built from its layer, colour, linetype and handle, and is then sent by its
 * kind to the field templates of entity_records.h, which run here with a ByteWriter. All records
 * pass through one function that joins both halves, fills in the length and, from R12 on, adds a
 * checksum. Along the way the encoder gathers block addresses, the sheet's viewports and a record
 * count, so the getters for these are of use only after the writing calls. What a release cannot
 * hold ends the writing with an exception.
 */
#include "kit/dwg/legacy/entity_writer.h"

#include "kit/db/visit.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/legacy/extended_data.h"
#include "kit/dwg/legacy/header_image.h"

#include <fmt/core.h>

#include <unordered_map>

namespace zkx::dwg::legacy {
namespace {

using enum OdDwgVersion;
using Block = OdDbBlockTableRecord;

// The length of a record is stored in 16 bits, so 65535 bytes is the most that can be told.
constexpr std::size_t kMaxRecordSize = 0xFFFF;

} // namespace

// An anonymous block keeps only the first two characters of its name, so "*U12" becomes "*U".
// Several blocks may therefore share one name, and the name alone does not tell them apart.
OdString nameInTable(const OdDbBlockTableRecord& block)
{
    return block.isAnonymous() ? OdString(std::string_view(block.getName()).substr(0, 2)) : block.getName();
}

// Throws and so does not return: the code after a call may rely on the condition that was tested.
// Records appended before the call stay in their part.
void refuse(std::string what)
{
    throw OdError(OdResult::NotRepresentable, std::move(what));
}

// The address of the next byte to be appended: with fileStart 1000 and 200 bytes in the part, the
// offset is 1200. It has to be asked for before the record is appended, or it points behind it.
std::uint32_t Part::nextAddress() const
{
    const std::size_t offset = fileStart + bytes.size();
    // The tag is or-ed over the offset, so the offset is kept below kInBlocks before it is
    // narrowed to 32 bits.
    if (offset >= kInBlocks)
        refuse("the drawing is too big for its release");
    return addressTag | static_cast<std::uint32_t>(offset);
}

// By layer and by block are not looked up in the table but have fixed numbers, and these differ
// between R12 and the releases before it. A null linetype counts as by layer.
std::int16_t linetypeIndex(const OdDbDatabase& database, const TableIndex& tables, OdDwgVersion version,
                           OdDbObjectId linetype)
{
    const bool isR12 = version >= R12;
    const std::int16_t byLayer = isR12 ? kLinetypeByLayerR12 : kLinetypeByLayer;
    if (linetype.isNull() || linetype == database.getLinetypeByLayerId())
        return byLayer;
    if (linetype == database.getLinetypeByBlockId())
        return isR12 ? kLinetypeByBlockR12 : kLinetypeByBlock;
    // The number for by layer is also the fallback of the lookup, so that an unlisted linetype
    // does not come out as the number of some other one.
    return static_cast<std::int16_t>(tables.indexOf(Table::Linetype, linetype, byLayer));
}

// Holds the state that lasts over both writing calls. It keeps references to the database and the
// table index, so both must outlive it.
class EntityWriter::Encoder {
public:
    Encoder(const OdDbDatabase& database, OdDwgVersion version, const TableIndex& tables)
        : database_(database), version_(version), isR12_(version >= R12), tables_(tables), extendedData_(tables)
    {
    }

    // Model space comes first, then the sheet, which is written from R12 on only. A second call
    // would write everything again and go on counting the viewports from where the first one
    // ended.
    void writeSpaces(Part& part)
    {
        for (const OdDbEntity& entity : database_.modelSpace().entities())
            writeEntity(part, entity, false);
        if (!isR12_)
            return;
        const Block* sheet = database_.getPaperSpaceId().openObject<Block>();
        if (!sheet)
            return;
        // The first of the sheet's viewports is written before the sheet's other entities, since
        // writeViewport numbers them in the order of writing and this one has to get number 1. It
        // stays null where the sheet lists none.
        const OdDbEntity* own = nullptr;
        if (!sheet->viewportIds().empty())
            own = sheet->viewportIds().front().openObject<OdDbEntity>();
        if (own)
            writeEntity(part, *own, true);
        for (const OdDbEntity& entity : sheet->entities())
            if (&entity != own)
                writeEntity(part, entity, true);
    }

    // Blocks go out in the order of the block table, each as a BLOCK record, its entities and an
    // ENDBLK. Entities are passed as not in paper space, so writeViewport leaves out a viewport
    // inside a block.
    void writeBlocks(Part& part)
    {
        for (const OdDbObjectId id : tables_[Table::Block]) {
            const Block& block = id.openObjectChecked<Block>();
            // Taken before the BLOCK record is appended, so that the address is that of the record
            // itself and not of the block's first entity.
            blockAddresses_[id] = part.nextAddress();
            writeBlockBegin(part, block);
            for (const OdDbEntity& entity : block.entities())
                writeEntity(part, entity, false);
            record(part, RecordType::EndBlock, subCommon(block.fields().end, nullptr, false), [](auto&, auto&) {});
        }
    }

    // Path and name follow the origin in rising order of their option bits, 2 and then 4. The path
    // is there only for an external reference that has one, the name from R12 on.
    void writeBlockBegin(Part& part, const Block& block)
    {
        constexpr unsigned kHasPath = 2, kHasName = 4;
        const OdString name = nameInTable(block);
        record(part, RecordType::Block, subCommon(block.fields().begin, nullptr, false), [&](auto& io, auto& state) {
            OdGePoint3d origin = block.origin();
            planar(io, state, origin);
            if (option(io, state, kHasPath, block.isFromExternalReference() && !block.pathName().empty()))
                io.text(block.pathName());
            if (option(io, state, kHasName, isR12_))
                io.text(name);
        });
    }

    // Builds the part of a record that does not depend on the entity's type. Each optional value
    // is stored together with its flag; a value whose flag is not set counts as absent, so the two
    // must be changed together.
    CommonPart commonOf(const OdDbEntity& entity, bool isPaper) const
    {
        CommonPart common;
        common.layer = static_cast<std::uint16_t>(tables_.indexOf(Table::Layer, entity.layerId(), 0));
        setColor(common, entity.colorIndex());
        const std::int16_t linetype = linetypeIndex(database_, tables_, version_, entity.linetypeId());
        // By layer is told by the absence of the flag, so only another linetype is stored. Before
        // R12 a number above kLinetypeByBlock is refused rather than cut down.
        if (linetype != (isR12_ ? kLinetypeByLayerR12 : kLinetypeByLayer)) {
            if (!isR12_ && linetype > kLinetypeByBlock)
                refuse(fmt::format("linetype number {} in a file of {}", linetype, headerCode(version_)));
            common.flags |= kHasLinetype;
            common.linetype = linetype;
        }
        if (version_ >= R10 && !entity.handle().isNull()) {
            common.flags |= kHasHandle;
            common.handle = entity.handle();
        }
        if (isR12_ && !entity.xData().empty())
            setExtendedData(common, entity.xData());
        // The paper space bit lives in the extra flags, which are themselves announced by
        // kHasExtraFlags. writeViewport later tests this bit, so it must be set before the entity
        // is dispatched.
        if (isR12_ && isPaper) {
            common.flags |= kHasExtraFlags;
            common.extraFlags |= kInPaperSpace;
        }
        return common;
    }

    /// A vertex, a face, an end of sequence or of block: the owner's properties where it has none of its own.
    CommonPart subCommon(const OdDbSubEntity& part, const OdDbEntity* owner, bool isPaper) const
    {
        // Starts from a copy of the owner's common part, or from an empty one for the BLOCK and
        // ENDBLK records, which have no owner here.
        CommonPart common = owner ? commonOf(*owner, isPaper) : CommonPart();
        // The handle and the extended data belong to the owner alone and are taken out again;
        // otherwise each vertex would repeat them. Layer, colour, linetype and the paper space bit
        // remain.
        common.flags &= static_cast<std::uint8_t>(~kHasHandle);
        common.extraFlags &= static_cast<std::uint8_t>(~kHasExtendedData);
        common.extendedData.clear();
        // With the extended data gone the extra flags may be empty, and then their own flag has to
        // go too. For a part on the sheet the paper space bit keeps it set.
        if (common.extraFlags == 0)
            common.flags &= static_cast<std::uint8_t>(~kHasExtraFlags);
        if (part.layer)
            common.layer = static_cast<std::uint16_t>(tables_.indexOf(Table::Layer, part.layer, 0));
        if (part.color) {
            // The owner's colour flag is cleared first because setColor does nothing for an index
            // such as 256. Without this, a vertex that is by layer would keep the colour of its
            // polyline.
            common.flags &= static_cast<std::uint8_t>(~kHasColor);
            setColor(common, part.color->colorIndex());
        }
        if (version_ >= R10 && !part.handle.isNull()) {
            common.flags |= kHasHandle;
            common.handle = part.handle;
        }
        if (isR12_ && !part.xData->empty())
            setExtendedData(common, part.xData.get());
        return common;
    }

    // Indexes 0 to 255 fit the byte and are stored, 0 included. For others the flags stay as they
    // are, so a caller that reuses a common part must clear kHasColor itself.
    static void setColor(CommonPart& common, std::int16_t index)
    {
        if (index < 0 || index > std::numeric_limits<std::uint8_t>::max())
            return; // by layer
        common.flags |= kHasColor;
        common.color = static_cast<std::uint8_t>(index);
    }

    // Replaces extended data set earlier and raises both flags that announce it. It does not look
    // at the release; the callers see to it that it is used from R12 on only.
    void setExtendedData(CommonPart& common, const OdXData& data) const
    {
        common.extendedData = extendedData_.write(data);
        common.flags |= kHasExtraFlags;
        common.extraFlags |= kHasExtendedData;
    }

    /// Encodes the fields first, since the common part in front of them tells which are there.
    template <class Fields>
    std::uint32_t record(Part& part, RecordType type, CommonPart common, Fields fields, bool isFlat = false)
    {
        // The address is that of the record's first byte, and is what SEQEND records and the lists
        // of blocks and viewports refer to. It holds because nothing is appended to the part until
        // the record is complete.
        const std::uint32_t address = part.nextAddress();
        ByteWriter body;
        // The field functions leave more than bytes behind: they collect the option bits, the
        // elevation and the thickness in this state, and the common part takes them from there.
        RecordState state{.version = version_,
                          .tables = tables_,
                          .database = const_cast<OdDbDatabase*>(&database_),
                          .isFlat = isFlat};
        fields(body, state);
        common.type = type;
        common.options = state.options;
        // kHasElevation has two uses. For the types told by isFlatByFlag it only says that the
        // points are flat, and no elevation is stored with it. For the others it announces a
        // value, so a circle at z 5 gets the flag and 5, and one at z 0 gets neither.
        if (isFlatByFlag(type, version_)) {
            if (isFlat)
                common.flags |= kHasElevation;
        } else if (state.hasElevation && state.elevation != 0) {
            common.flags |= kHasElevation;
            common.elevation = state.elevation;
        }
        if (state.thickness != 0) {
            common.flags |= kHasThickness;
            common.thickness = state.thickness;
        }
        ByteWriter out;
        writeCommonPart(out, version_, common);
        out.put(body.bytes());
        // The length counts the checksum that is appended later: 60 bytes of common part and
        // fields give 60 before R12 and 60 + kCrcSize from then on.
        const std::size_t size = out.bytes().size() + (isR12_ ? kCrcSize : 0);
        if (size > kMaxRecordSize)
            refuse(fmt::format("a record of {} bytes", size));
        // The length is known only now and is written over its place in the common part. This must
        // come before the checksum, which covers it.
        store(out.bytes().data() + kLengthAt, static_cast<std::uint16_t>(size));
        if (isR12_)
            out.put(crc16(out.bytes()));
        // The part grows only here, after the size check, so a refused record leaves no half of
        // itself behind.
        append(part.bytes, out.bytes());
        ++recordCount_;
        return address;
    }

    // Picks the record type by overload resolution, which prefers the nearest class. The lambda
    // for OdDbEntity therefore gets only the kinds that no other one takes, and a new kind needs a
    // lambda of its own to be written.
    void writeEntity(Part& part, const OdDbEntity& entity, bool isPaper)
    {
        CommonPart common = commonOf(entity, isPaper);
        // The common part is copied into each record, so what record() adds to it does not reach
        // the entity's other records.
        const auto plain = [&](RecordType type, auto transferOwn, bool isFlat = false) {
            record(part, type, common, transferOwn, isFlat);
        };
        visitEntity(
            entity,
            Overloaded{
                [&](const OdDbLine& line) {
                    const LineFields& f = line.fields();
                    // Before R10 a line whose ends differ in z becomes a 3DLINE: ends at z 0 and 3
                    // do, while two ends at z 3 remain a LINE. From R10 on it is a LINE in either
                    // case.
                    const bool is3d = version_ < R10 && f.start.z != f.end.z;
                    plain(
                        is3d ? RecordType::Line3d : RecordType::Line,
                        [&](auto& io, auto& state) { transferLine(io, state, f, is3d); },
                        f.start.z == 0 && f.end.z == 0);
                },
                [&](const OdDbPoint& point) {
                    plain(
                        RecordType::Point, [&](auto& io, auto& state) { transfer(io, state, point.fields()); },
                        point.fields().position.z == 0);
                },
                [&](const OdDbCircle& circle) {
                    plain(RecordType::Circle,
                          [&](auto& io, auto& state) { transferCircle(io, state, circle.fields()); });
                },
                [&](const OdDbArc& arc) {
                    plain(RecordType::Arc, [&](auto& io, auto& state) { transferArc(io, state, arc.fields()); });
                },
                [&](const OdDbShape& shape) {
                    plain(RecordType::Shape, [&](auto& io, auto& state) { transfer(io, state, shape.fields()); });
                },
                [&](const OdDbText& text) {
                    plain(RecordType::Text, [&](auto& io, auto& state) { transfer(io, state, text.fields()); });
                },
                [&](const OdDbAttribute& text) {
                    // An attribute met here stands by itself and not behind an INSERT, so it is
                    // written as plain TEXT, without its tag and flags. The fields are named
                    // through OdDbText because the attribute's own fields() hides them.
                    plain(RecordType::Text,
                          [&](auto& io, auto& state) { transfer(io, state, text.OdDbText::fields()); });
                },
                [&](const OdDbAttributeDefinition& definition) {
                    // The pointer to the prompt is what makes transferAttribute write an ATTDEF;
                    // writeInsert passes null for an ATTRIB.
                    plain(RecordType::AttributeDefinition, [&](auto& io, auto& state) {
                        transferAttribute(io, state, definition.OdDbText::fields(), definition.fields(),
                                          &definition.fields().prompt);
                    });
                },
                [&](const OdDbTrace& trace) {
                    plain(RecordType::Trace, [&](auto& io, auto& state) { transfer(io, state, trace.fields()); });
                },
                [&](const OdDbSolid& solid) {
                    plain(RecordType::Solid, [&](auto& io, auto& state) { transfer(io, state, solid.fields()); });
                },
                [&](const OdDbFace& face) {
                    const auto& corners = face.fields().corners;
                    // One corner off z 0 is enough to make the whole face not flat.
                    const bool isFlat = std::ranges::all_of(corners, [](const OdGePoint3d& p) { return p.z == 0; });
                    plain(RecordType::Face, [&](auto& io, auto& state) { transfer(io, state, face.fields()); }, isFlat);
                },
                [&](const OdDbBlockReference& reference) {
                    writeInsert(part, reference, MInsertFields(), common, isPaper);
                },
                [&](const OdDbMInsertBlock& reference) {
                    // Here fields() is the grid of the MINSERT, while writeInsert sees the same
                    // object as a block reference and reads position and scale from it. Without
                    // this overload the entity would be taken as a single insert and lose its
                    // grid.
                    writeInsert(part, reference, reference.fields(), common, isPaper);
                },
                [&](const OdDbViewport& viewport) { writeViewport(part, viewport, common); },
                [&](const OdDb2dPolyline& polyline) { write2dPolyline(part, polyline, common, isPaper); },
                [&](const OdDb3dPolyline& polyline) {
                    writePolyline(part, polyline, common, isPaper, k3dPolyline, k3dVertex, {});
                },
                [&](const OdDbPolygonMesh& mesh) {
                    const auto& f = mesh.fields();
                    // A mesh of 4 by 3 without densities gives 4, 3, 0, 0. The zeros are left out
                    // of the record, and only the option bits 0x10 and 0x20 are set for the
                    // counts.
                    const std::array<std::uint16_t, 4> counts{
                        static_cast<std::uint16_t>(f.mSize), static_cast<std::uint16_t>(f.nSize),
                        static_cast<std::uint16_t>(f.mDensity), static_cast<std::uint16_t>(f.nDensity)};
                    writePolyline(part, mesh, common, isPaper, kPolygonMesh, kMeshVertex, counts);
                },
                [&](const OdDbPolyFaceMesh& mesh) { writePolyFaceMesh(part, mesh, common, isPaper); },
                [&](const OdDbDimension& dimension) { writeDimension(part, dimension, common); },
                [&](const OdDbEntity& other) {
                    // An entity that the release has no record for stops the writing instead of
                    // being dropped in silence.
                    refuse(fmt::format("{} has no {} (handle {})", headerCode(version_), namesOf(other.kind()).dxfName,
                                       other.handle().toString()));
                },
            });
    }

    // Writes the INSERT and, where there are attributes, an ATTRIB for each and a SEQEND. A plain
    // reference passes a default grid, whose values are left out as options.
    void writeInsert(Part& part, const OdDbBlockReference& reference, const MInsertFields& grid, CommonPart common,
                     bool isPaper)
    {
        // The block is stored as an unsigned 16-bit number, so a lookup that gives a negative one
        // has to be caught before the record is begun.
        if (tables_.indexOf(Table::Block, reference.blockTableRecord()) < 0)
            refuse(fmt::format("an insert of a block that the file cannot hold (handle {})",
                               reference.handle().toString()));
        const auto& attributes = reference.attributes();
        // Set only where ATTRIB records do follow, to match the early return below that leaves out
        // the SEQEND.
        if (!attributes.empty())
            common.flags |= kHasSequence;
        const std::uint32_t address = record(part, RecordType::Insert, common, [&](auto& io, auto& state) {
            transfer(io, state, reference.fields(), grid);
        });
        if (attributes.empty())
            return;
        // Attributes are entities with properties of their own, so they use commonOf and not the
        // owner's values as vertices do.
        for (const auto& attribute : attributes)
            record(part, RecordType::Attribute, commonOf(*attribute, isPaper), [&](auto& io, auto& state) {
                transferAttribute(io, state, attribute->OdDbText::fields(), attribute->fields(), nullptr);
            });
        endSequence(part, reference.fields().sequenceEnd, reference, isPaper, address);
    }

    // Closes the records behind a POLYLINE or INSERT. Its only field is the address of that owner,
    // which the caller must keep from the record() call that wrote it.
    void endSequence(Part& part, const OdDbSubEntity& end, const OdDbEntity& owner, bool isPaper,
                     std::uint32_t ownerAddress)
    {
        record(part, RecordType::SequenceEnd, subCommon(end, &owner, isPaper),
               [&](auto& io, auto&) { io.uint32(ownerAddress); });
    }

    // The vertices here are flat: their z is taken from the polyline's elevation. No bit for the
    // kind is added to the flags, which is what sets this polyline apart from the other three
    // kinds.
    void write2dPolyline(Part& part, const OdDb2dPolyline& polyline, CommonPart common, bool isPaper)
    {
        const Polyline2dFields& f = polyline.fields();
        common.flags |= kHasSequence;
        PolylineImage image{.flags = static_cast<std::uint8_t>(f.flags),
                            .startWidth = f.defaultStartWidth,
                            .endWidth = f.defaultEndWidth,
                            .normal = f.normal,
                            .curveType = static_cast<std::uint16_t>(f.curveType)};
        const std::uint32_t address = record(part, RecordType::Polyline, common, [&](auto& io, auto& state) {
            // The image holds neither elevation nor thickness, so both are put into the state by
            // hand, from where record() moves them to the common part.
            state.elevation = f.elevation;
            state.hasElevation = true;
            state.thickness = f.thickness;
            transfer(io, state, image);
        });
        for (const OdDb2dVertex& vertex : f.vertices) {
            // A width is stored where it differs from the polyline's default, not where it differs
            // from zero. With a default of 0.5, a vertex of width 0.5 has none in its record, and
            // one of width 0 has an explicit 0.
            VertexImage point{.position = {vertex.position.x, vertex.position.y, f.elevation},
                              .startWidth = vertex.startWidth,
                              .endWidth = vertex.endWidth,
                              .bulge = vertex.bulge,
                              .tangent = vertex.tangent,
                              .flags = vertex.flags,
                              .hasStartWidth = vertex.startWidth != f.defaultStartWidth,
                              .hasEndWidth = vertex.endWidth != f.defaultEndWidth};
            record(part, RecordType::Vertex, subCommon(vertex, &polyline, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, point); });
        }
        endSequence(part, f.sequenceEnd, polyline, isPaper, address);
    }

    // Serves 3D polylines and both kinds of mesh, which differ in the bits of their kind and in
    // the counts. With endsHere false the sequence is left open, and the caller must end it with
    // the address returned.
    template <class Polyline>
    std::uint32_t writePolyline(Part& part, const Polyline& polyline, CommonPart common, bool isPaper,
                                std::uint8_t kindBit, std::uint8_t vertexBits, std::array<std::uint16_t, 4> counts,
                                bool endsHere = true)
    {
        const auto& f = polyline.fields();
        common.flags |= kHasSequence;
        PolylineImage image{.flags = static_cast<std::uint8_t>(f.flags | kindBit),
                            .counts = counts,
                            .curveType = static_cast<std::uint16_t>(f.curveType)};
        const std::uint32_t address =
            record(part, RecordType::Polyline, common, [&](auto& io, auto& state) { transfer(io, state, image); });
        for (const OdDbVertex& vertex : f.vertices) {
            VertexImage point{.position = vertex.position,
                              .flags = static_cast<std::uint8_t>(vertex.flags | vertexBits)};
            record(part, RecordType::Vertex, subCommon(vertex, &polyline, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, point); });
        }
        if (endsHere)
            endSequence(part, f.sequenceEnd, polyline, isPaper, address);
        return address;
    }

    // Vertices come first, then the faces, then the SEQEND. A cube of 8 vertices and 6 faces takes
    // 16 records: the POLYLINE, 14 VERTEX records and the SEQEND.
    void writePolyFaceMesh(Part& part, const OdDbPolyFaceMesh& mesh, const CommonPart& common, bool isPaper)
    {
        const auto& f = mesh.fields();
        const std::array<std::uint16_t, 4> counts{static_cast<std::uint16_t>(f.vertices.size()),
                                                  static_cast<std::uint16_t>(f.faces.size()), 0, 0};
        // The corners of a face are signed 16-bit numbers, so the limit is 32767 and not the 65535
        // that the counts could hold. Nothing of the mesh has been written yet at this point.
        if (f.vertices.size() > INT16_MAX || f.faces.size() > INT16_MAX)
            refuse(fmt::format("a polyface mesh of {} vertices and {} faces", f.vertices.size(), f.faces.size()));
        const std::uint32_t address =
            writePolyline(part, mesh, common, isPaper, kPolyFaceMesh, kFaceRecord | kMeshVertex, counts, false);
        for (const OdDbFaceRecord& face : f.faces) {
            // A face carries kFaceRecord alone, 128, while the vertices above carry 128 + 64 =
            // 192; the bit 64 tells the two apart.
            VertexImage image{.flags = kFaceRecord, .corners = face.corners};
            record(part, RecordType::Vertex, subCommon(face, &mesh, isPaper),
                   [&](auto& io, auto& state) { transfer(io, state, image); });
        }
        endSequence(part, f.sequenceEnd, mesh, isPaper, address);
    }

    // The type is the place of the kind in kDimensionKinds with two flags on top: an ordinate
    // dimension along X with its text placed by the user gives 6 + 64 + 128 = 198. The order of
    // that array is thus part of the format.
    void writeDimension(Part& part, const OdDbDimension& dimension, const CommonPart& common)
    {
        const DimensionFields& f = dimension.fields();
        if (tables_.indexOf(Table::Block, f.block) < 0)
            refuse(fmt::format("a dimension without its picture (handle {})", dimension.handle().toString()));
        auto type =
            static_cast<std::uint8_t>(std::ranges::find(kDimensionKinds, dimension.kind()) - kDimensionKinds.begin());
        if (f.usesXAxis && dimension.kind() == OdDbKind::OrdinateDimension)
            type |= kAlongX;
        if (f.isTextPlacedByUser)
            type |= kPlacedByUser;
        record(part, RecordType::Dimension, common, [&](auto& io, auto& state) { transfer(io, state, f, type); });
    }

    // Takes the common part by value, since the extended data set by commonOf is replaced by the
    // one that also holds the view.
    void writeViewport(Part& part, const OdDbViewport& viewport, CommonPart common)
    {
        if (!(common.extraFlags & kInPaperSpace))
            return; // a viewport belongs on the sheet
        setExtendedData(common, viewport.xDataWithView());
        // Numbers start at 1 and follow the order of writing. The entry is added to the list only
        // after the record, so the size is still the count of the viewports before this one.
        std::int16_t number = static_cast<std::int16_t>(sheetViewports_.size() + 1);
        const std::uint32_t address = record(part, RecordType::Viewport, common, [&](auto& io, auto& state) {
            transfer(io, state, viewport.fields(), number);
        });
        sheetViewports_.emplace_back(&viewport, address);
    }

    const OdDbDatabase& database_;
    OdDwgVersion version_;
    bool isR12_;
    const TableIndex& tables_;
    ExtendedDataWriter extendedData_;
    std::unordered_map<OdDbObjectId, std::uint32_t> blockAddresses_;
    // Holds pointers to viewports of the database together with the addresses of their records, in
    // the order of their numbers.
    std::vector<SheetViewport> sheetViewports_;
    // Counts records and not entities: BLOCK, ENDBLK, VERTEX, ATTRIB and SEQEND each add one.
    std::size_t recordCount_ = 0;
};

EntityWriter::EntityWriter(const OdDbDatabase& database, OdDwgVersion version, const TableIndex& tables)
    : encoder_(std::make_unique<Encoder>(database, version, tables))
{
}

// Defined here, where Encoder is complete, since destroying the unique_ptr needs the whole type.
EntityWriter::~EntityWriter() = default;

void EntityWriter::writeSpaces(Part& part)
{
    encoder_->writeSpaces(part);
}

void EntityWriter::writeBlocks(Part& part)
{
    encoder_->writeBlocks(part);
}

// Gives 0 for a block that writeBlocks has not written, which includes each block before that
// call.
std::uint32_t EntityWriter::blockAddress(OdDbObjectId block) const
{
    const auto found = encoder_->blockAddresses_.find(block);
    return found == encoder_->blockAddresses_.end() ? 0 : found->second;
}

// The reference is to the encoder's own list, which writeSpaces fills; it is valid as long as the
// writer lives.
const std::vector<SheetViewport>& EntityWriter::sheetViewports() const
{
    return encoder_->sheetViewports_;
}

std::size_t EntityWriter::recordCount() const
{
    return encoder_->recordCount_;
}

} // namespace zkx::dwg::legacy
