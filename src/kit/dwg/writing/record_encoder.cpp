/*
 * Objects, entities and proxies become records in one growing byte buffer, and the handle and
 * offset of every record are kept beside it. Records pass through encode, which uses the single
 * writer out_ and ends in append. The links that nextLinks empties belong to the record that
 * follows, so they are filled before it is written. Class numbers are given out as records ask for
 * them, so classes() is complete only after the last object. finish gives the buffer and the
 * locations away and therefore comes last.
 */
#include "kit/dwg/writing/record_encoder.h"

#include "kit/db/entities/viewport.h"
#include "kit/dwg/bits/checksums.h"
#include "kit/dwg/containers/sentinels.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/descriptions.h"
#include "kit/dwg/objects/proxy_data.h"

namespace zkx::dwg {
namespace {

bool hasLayoutOf(const FileHeader& header, const ProxyFields& proxy)
{
    // Data held as groups matches no release's layout, whatever its version says.
    return !proxy.hasGroups && layoutVersion(proxy.dataVersion) == layoutVersion(header.version());
}

/// R13 and R14 have a viewport's view in front of the format's own extended data.
OdDbAttachments attachmentsWithView(const OdDbViewport& viewport)
{
    // A copy, so that the viewport in the database keeps its own extended data.
    OdDbAttachments attachments = viewport.attachments().get();
    attachments.xData = viewport.xDataWithView();
    return attachments;
}

} // namespace

bool canHold(const FileHeader& header, const ProxyFields& proxy)
{
    // From R2000 on a differing version is no obstacle, because the wrapper records which one the
    // data has. Before that the layouts must agree.
    return hasLayoutOf(header, proxy) || (!proxy.hasGroups && header.release >= Release::R2000);
}

RecordEncoder::RecordEncoder(const WriteContext& context)
    : context_(context), progress_(context.database.appServices().progressMeter(), context.database.approxNumObjects()),
      out_(context, links_)
{
    constexpr std::size_t kAmpleRecordSize = 160; // room that stays untouched costs nothing, and growing does
    objects_.reserve(context.database.approxNumObjects() * kAmpleRecordSize);
    // The mark stands before the first record, so that record's offset is 4 and not 0.
    objects_.rawLong(kObjectsMark);
    locations_.reserve(context.database.approxNumObjects());
}

Links& RecordEncoder::nextLinks(std::uint64_t owner)
{
    // Assigns to the same object that out_ was constructed with, so a reference from an earlier
    // call now shows the new links.
    return links_ = {.owner = owner};
}

void RecordEncoder::writeObject(const OdDbObject& object)
{
    progress_.step();
    const auto writeHead = [&](FieldWriter& out) { transferObjectHead(out, object.attachments().get()); };
    if (object.kind() == OdDbKind::ProxyObject)
        return writeProxy(object, static_cast<const OdDbProxyObject&>(object).fields(), writeHead);
    encode(typeOf(object.kind()), object.handle().value(), [&](FieldWriter& out) {
        writeHead(out);
        transferObjectFields(out, object);
    });
}

void RecordEncoder::writeEntity(const OdDbEntity& entity)
{
    progress_.step();
    if (entity.kind() == OdDbKind::ProxyEntity) {
        const ProxyEntityFields& proxy = static_cast<const OdDbProxyEntity&>(entity).fields();
        return writeProxy(entity, proxy, [&](FieldWriter& out) {
            transferEntityHead(out, entity.attachments().get(), entity.properties(), proxy.graphics);
        });
    }
    encode(typeOf(entity.kind()), entity.handle().value(), [&](FieldWriter& out) {
        if (entity.kind() == OdDbKind::Viewport && out.before(Release::R2000))
            transferEntityHead(out, attachmentsWithView(static_cast<const OdDbViewport&>(entity)), entity.properties(),
                               {});
        else
            transferEntityHead(out, entity.attachments().get(), entity.properties(), {});
        transferEntityFields(out, entity);
    });
}

template <class WriteHead>
void RecordEncoder::writeProxy(const OdDbObject& object, const ProxyFields& proxy, WriteHead writeHead)
{
    const bool isEntity = isEntityKind(object.kind());
    // Data that came wrapped stays wrapped, even where its layout would suit the release.
    const bool isWrapped = proxy.isWrapped || !hasLayoutOf(context_.header, proxy);
    // The class is declared for a wrapped proxy too, because the wrapper names it by this number.
    const RecordType ownType = declare(*proxy.classInfo);
    const RecordType wrapperType = isEntity ? RecordType::WrappedEntity : RecordType::WrappedObject;
    encode(isWrapped ? wrapperType : ownType, object.handle().value(), [&](FieldWriter& out) {
        // Checked inside the callback so that encode adds the object's handle to the error.
        if (!canHold(context_.header, proxy))
            throw OdError(OdResult::NotRepresentable, "an entity of the unknown class " + proxy.classInfo->dxfName);
        writeHead(out);
        if (isWrapped)
            writeProxyWrapper(out, {static_cast<std::uint32_t>(ownType), proxy.dataVersion}, isEntity);
        transfer(out, proxy);
    });
}

std::span<const ClassRecord> RecordEncoder::classes()
{
    if (classes_.empty()) {
        // Declaring counts one instance, but no record stands behind this class, so the count goes
        // back to 0.
        declare(classOf(OdDbKind::DictionaryVar));
        classes_.back().instanceCount = 0;
    }
    return classes_;
}

void RecordEncoder::finish(NewSections& sections)
{
    std::ranges::stable_sort(locations_, {}, &ObjectLocation::handle); // a merge is quick on what is nearly sorted
    // Sorting has put equal handles side by side: 5, 9, 5 became 5, 5, 9, and comparing neighbours
    // is enough to find the 5 that was used twice.
    if (const auto twice = std::ranges::adjacent_find(locations_, {}, &ObjectLocation::handle);
        twice != locations_.end())
        throw OdError(OdResult::HandleInUse, OdDbHandle(twice->handle).toString());
    sections.objects = objects_.take();
    sections.locations = std::move(locations_);
}

void RecordEncoder::append(ByteSpan body, std::uint64_t handle)
{
    // Taken before anything is appended, since both the location and the checksum start at the
    // size. A body of 20 bytes takes 2 for its size, 20 for itself and 2 for the checksum, so the
    // next record lies 24 further on.
    const std::size_t offset = objects_.data().size();
    locations_.push_back({handle, offset});
    objects_.modularShort(body.size());
    objects_.bytes(body);
    objects_.rawShort(crc16(objects_.data().subspan(offset)));
}

RecordType RecordEncoder::typeOf(OdDbKind kind)
{
    // The release matters: a kind without a fixed type in it is numbered as a class instead.
    const auto fixed = fixedTypeOf(kind, context_.header.release);
    return fixed ? *fixed : declare(classOf(kind));
}

RecordType RecordEncoder::declare(const OdDbClassInfo& info)
{
    // The map holds places in classes_, so a repeated pair of names finds its old record. The
    // first class gets the number FirstClass, the second FirstClass + 1, and a further use of the
    // first raises its count to 2 without a new number.
    const auto [place, isNew] = classByNames_.try_emplace({info.dxfName, info.cppName}, classes_.size());
    if (isNew) {
        const std::size_t number = static_cast<std::size_t>(RecordType::FirstClass) + classes_.size();
        classes_.push_back({static_cast<std::uint16_t>(fitted<std::int16_t>(number, "the number of a class")), info});
    }
    ClassRecord& record = classes_[place->second];
    ++record.instanceCount;
    return RecordType{record.number};
}

} // namespace zkx::dwg
