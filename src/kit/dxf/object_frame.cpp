/*
 * Reads and writes the groups that surround an object's own data: handle, attachments, owner,
 * entity properties and extended data. The constrained `transfer` templates serve both directions,
 * with `io` an `Input` or an `Output`, so a code is stated once for reader and writer. When
 * reading, `addObject` puts the object into the database and then fills its attachments, while
 * `readProperties` is a separate step for entities. When writing, `writeHead` comes first, then
 * `writeProperties`. Vertices and markers have a shorter path of their own, which stores only what
 * differs from their owner and merges it again on output.
 */
#include "kit/dxf/object_frame.h"

#include "kit/db/database.h"
#include "kit/dxf/description.h"
#include "kit/dxf/res_bufs.h"
#include "platform/ascii.h"

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

/// A dimension style uses the usual code for the name of its arrow.
int handleCodeOf(const OdDbObject& object)
{
    return object.kind() == OdDbKind::DimStyleRecord ? code::kDimStyleHandle : code::kHandle;
}

void transfer(const auto& io, Is<OdDbRareProperties> auto& rare)
{
    if (io.since(R2004)) {
        io.optional(430, rare.colorName);
        if constexpr (kReads<decltype(io)>) {
            // Assigned only when the group is there, so that a missing transparency stays distinct
            // from a value of 0.
            if (io.has(440))
                rare.transparency = io.template get<std::uint32_t>(440);
        } else if (rare.transparency) {
            io.value(440, *rare.transparency);
        }
    }
    if (io.since(R2000)) {
        io.optional(390, rare.plotStyle);
        // The type has no group here, so it is derived from whether a plot style was read.
        if constexpr (kReads<decltype(io)>)
            rare.plotStyleType = rare.plotStyle ? OdDbPlotStyleType::ById : OdDbPlotStyleType::ByLayer;
    }
}

void transferColor(const auto& io, Is<OdCmColor> auto& color)
{
    if (io.writesIf(color.colorIndex() != OdCmColor::kByLayer))
        io.value(62, color);
    io.trueColor(420, color);
}

void transfer(const auto& io, Is<OdDbEntityProperties> auto& properties, OdDbObjectId byLayerLinetype)
{
    io.name(code::kLayer, Named::Layer, properties.layer);
    // Left out when it is null or the by-layer linetype. Only this test uses `byLayerLinetype`,
    // which is why `readProperties` can pass a null id.
    if (io.writesIf(properties.linetype && properties.linetype != byLayerLinetype))
        io.name(6, Named::Linetype, properties.linetype);
    transferColor(io, properties.color);
    if (io.since(R2000))
        io.optional(370, properties.lineWeight, kLineWeightByLayer);
    if (io.since(R13)) {
        // The columns of a multiline text use the code again.
        io.until({75}).optional(48, properties.linetypeScale, 1);
        io.optional(60, properties.visibility);
    }
    // The codes listed are those that the transfer of the rare properties uses, so the two must be
    // kept in step.
    io.sparse({390, 430, 440}, properties.rare, [&](auto& rare) { transfer(io, rare); });
}

OdXData readExtendedData(const Input& in)
{
    OdXData data;
    in.forEach(code::kApplication, [&](const Input& groups) {
        // Items behind an empty application name are dropped with it, as they would belong to
        // nobody.
        if (OdString application = groups.symbol(code::kApplication); !application.empty())
            data.push_back({std::move(application), readResBufs(groups.rest(), Coordinates::Joined)});
    });
    return data;
}

void writeBracket(const Output& out, std::string_view opening, int groupCode, const std::vector<OdDbObjectId>& ids)
{
    // Without this a list that is empty, or whose objects are all absent from the output, would
    // leave an opening and an end with nothing between.
    if (std::ranges::none_of(ids, [&](OdDbObjectId id) { return out.holds(id); }))
        return;
    out.value(code::kBracket, opening);
    out.references(groupCode, ids);
    out.value(code::kBracket, bracket::kEnd);
}

void writeSpace(const Output& out, Space space)
{
    out.marker(kEntityMarker);
    if (space == Space::Paper)
        out.value(code::kInPaperSpace, true);
}

} // namespace

// Behind the marker the same codes mean other things: the soft pointer 330 is the owner in the
// head, but the block in a layout's own groups.
Input headOf(const Input& groups)
{
    return groups.until({code::kSubclass});
}

void addObject(Source& source, const Record& record, const OdDbObjectPtr& object)
{
    const Input groups(source, record);
    source.database.addAsRead(object, groups.get<OdDbHandle>(handleCodeOf(*object)),
                              headOf(groups).get<OdDbObjectId>(code::kSoftPointer));
    readAttachments(source, record, *object);
}

void readAttachments(Source& source, const Record& record, OdDbObject& object)
{
    // Leaves before `edit`, so an object with nothing attached keeps its attachments as they are;
    // `writeIdentity` asks `isSet` before it writes them.
    if (record.reactors.empty() && record.extensionDictionary.empty() && record.extendedData.empty())
        return;
    OdDbAttachments& attachments = object.attachments().edit();
    Input(source, record.reactors).references(code::kSoftPointer, attachments.reactors);
    Input(source, record.extensionDictionary).value(code::kHardOwner, attachments.extensionDictionary);
    attachments.xData = readExtendedData({source, record.extendedData});
}

void readProperties(const Input& groups, OdDbEntity& entity)
{
    transfer(groups, entity.properties(), {});
}

void readSubEntity(Source& source, const Record& record, const SubEntityOwner& owner, OdDbSubEntity& subEntity)
{
    const Input groups(source, record);
    groups.value(code::kHandle, subEntity.handle);
    // A sub-entity is not added with `addAsRead`, so the database has to be told of its handle
    // separately.
    source.database.reserveHandle(subEntity.handle);

    // Case does not count: "WALLS" under an owner on "Walls" stores nothing. `supply` answers at
    // once, whereas `resolve` might keep the address of the slot until `finish`.
    if (const OdString layer = groups.symbol(code::kLayer); !equalsIgnoreCase(layer, owner.layer))
        subEntity.layer = source.names.supply(Named::Layer, layer);
    // Starts from the owner's colour, so that a record without one compares equal below and the
    // sub-entity goes on following its owner.
    OdCmColor color = owner.color;
    transferColor(groups, color);
    if (color != owner.color)
        subEntity.color = color;
    if (!record.extendedData.empty())
        subEntity.xData.edit() = readExtendedData({source, record.extendedData});
}

// From R13 on objects get a full identity; from R10 until then only entities get a handle, and
// earlier files get the type alone.
void writeHead(const Output& out, std::string_view type, const OdDbObject& object)
{
    out.type(type);
    if (out.since(R13))
        writeIdentity(out, object);
    else if (out.since(R10) && OdDbEntity::cast(&object))
        out.value(code::kHandle, object.handle());
}

void writeIdentity(const Output& out, const OdDbObject& object)
{
    out.value(handleCodeOf(object), object.handle());
    if (object.attachments().isSet()) {
        writeBracket(out, bracket::kReactors, code::kSoftPointer, object.reactors());
        writeBracket(out, bracket::kExtensionDictionary, code::kHardOwner, {object.extensionDictionary()});
    }
    out.value(code::kSoftPointer, object.ownerId().handle());
}

void writeProperties(const Output& out, const OdDbEntity& entity, Space space)
{
    writeSpace(out, space);
    transfer(out, entity.properties(), out.target().byLayerLinetype);
}

void writeSubEntityHead(const Output& out, std::string_view type, const OdDbSubEntity& subEntity,
                        const OdDbObject& owner, Space space)
{
    out.type(type);
    if (out.since(R10))
        out.value(code::kHandle, subEntity.handle);
    if (out.since(R13))
        out.value(code::kSoftPointer, owner.handle());
    writeSpace(out, space);

    // Takes only layer, linetype and colour from an owning entity; the rest keeps its defaults. An
    // owner that is no entity, such as a block, leaves all of them at their defaults before the
    // sub-entity's own values are laid over.
    OdDbEntityProperties properties;
    if (const OdDbEntity* entity = OdDbEntity::cast(&owner))
        properties = {.layer = entity->layerId(), .linetype = entity->linetypeId(), .color = entity->color()};
    if (subEntity.layer.isValid())
        properties.layer = subEntity.layer;
    properties.color = subEntity.color.value_or(properties.color);
    transfer(out, std::as_const(properties), out.target().byLayerLinetype);
    // `transferColor` leaves out a by-layer colour, yet `readSubEntity` takes a missing colour for
    // the owner's. With a red owner and a by-layer vertex, the vertex would come back red unless
    // the group is written here.
    if (subEntity.color && subEntity.color->colorIndex() == OdCmColor::kByLayer)
        out.value(62, *subEntity.color);
}

void writeExtendedData(const Output& out, const OdXData& data)
{
    if (out.before(R12))
        return;
    for (const OdXDataGroup& group : data) {
        out.symbol(code::kApplication, group.application);
        writeResBufs(out, group.items);
    }
}

} // namespace zkx::dxf
