/*
 * Decides what kind of object a record holds, creates that object and fills it from the record's
 * bits. The constructor builds a map from record types to classes, which `kindOf` consults for
 * types that are not fixed and `readProxyClass` uses to give a proxy its class. `readObject` runs
 * inside `decode`, so a fault in one record costs only that record when recovering. Heads are read
 * before fields, since both come from one stream.
 */
#include "kit/dwg/reading/record_decoder.h"

#include "kit/db/visit.h"
#include "kit/dwg/objects/common_data.h"
#include "kit/dwg/objects/descriptions.h"
#include "kit/dwg/objects/proxy_data.h"

namespace zkx::dwg {
namespace {

// `edit` is called only when there is something to store, so an object without attachments is left
// as it was created.
void attach(OdDbAttachments attachments, OdDbObject& object)
{
    if (!attachments.xData.empty() || !attachments.reactors.empty() || attachments.extensionDictionary)
        object.attachments().edit() = std::move(attachments);
}

} // namespace

// The progress meter is scaled to the number of records, and `decode` steps it once for each one
// that it takes.
RecordDecoder::RecordDecoder(ReadContext& context, RecordIndex& index, std::vector<ClassRecord> classes,
                             const FaultLog& faults)
    : context_(context), index_(index), faults_(faults),
      progress_(context.database.appServices().progressMeter(), index.all().size())
{
    for (ClassRecord& record : classes) {
        const RecordType type{record.number};
        if (type < RecordType::FirstClass)
            continue;
        declare(type, std::move(record.info));
        database().classes().push_back(classes_.at(type).info);
    }
    // These two are described here and go into the map only, not into the database's list of
    // classes. Coming after the loop, they replace whatever was declared under the same type.
    declare(RecordType::OldOleFrame, {.dxfName = "OLEFRAME", .cppName = "AcDbOleFrame", .isEntity = true});
    declare(RecordType::MacroProject, {.dxfName = "VBA_PROJECT", .cppName = "AcDbVbaProject"});
}

void RecordDecoder::declare(RecordType type, OdDbClassInfo info)
{
    // The kind must be found first, because the next statement moves `info` away.
    const OdDbKind kind = kindOfClass(info);
    classes_.insert_or_assign(type, Class{std::make_shared<const OdDbClassInfo>(std::move(info)), kind});
}

std::optional<OdDbKind> RecordDecoder::kindOf(const Record& record) const
{
    if (const auto fixed = kindOfFixedType(record.type))
        return fixed;
    if (record.type == RecordType::WrappedEntity)
        return OdDbKind::ProxyEntity;
    if (record.type == RecordType::WrappedObject)
        return OdDbKind::ProxyObject;
    const auto found = classes_.find(record.type);
    return found != classes_.end() ? std::optional(found->second.kind) : std::nullopt;
}

OdDbObjectPtr RecordDecoder::readObject(Record& record, Links& links)
{
    // A record without a kind throws here, outside of `decode`, and so is not reported as a fault;
    // callers must ask `kindOf` beforehand.
    const OdDbKind kind = kindOf(record).value();
    OdDbObjectPtr object = createObjectOfKind(kind);
    const bool isRead = decode(record, links, [&](FieldReader& in) {
        if (isEntityKind(kind))
            return readEntity(in, record.type, static_cast<OdDbEntity&>(*object));
        readObjectHead(in, *object);
        if (kind == OdDbKind::ProxyObject)
            readProxyClass(in, record.type, static_cast<OdDbProxyObject&>(*object).fields());
        transferObjectFields(in, *object);
    });
    // An object whose decoding broke off is half filled, and is therefore not handed out.
    return isRead ? std::move(object) : nullptr;
}

void RecordDecoder::readObjectHead(FieldReader& in, OdDbObject& object)
{
    OdDbAttachments attachments;
    transferObjectHead(in, attachments);
    attach(std::move(attachments), object);
}

void RecordDecoder::readEntity(FieldReader& in, RecordType type, OdDbEntity& entity) const
{
    OdDbAttachments attachments;
    // The graphics are part of each entity's head and must be read to get past them, but only a
    // proxy keeps them.
    OdBinaryData graphics;
    transferEntityHead(in, attachments, entity.properties(), graphics);
    attach(std::move(attachments), entity);
    if (entity.kind() == OdDbKind::ProxyEntity) {
        ProxyEntityFields& proxy = static_cast<OdDbProxyEntity&>(entity).fields();
        proxy.graphics = std::move(graphics);
        readProxyClass(in, type, proxy);
    }
    transferEntityFields(in, entity);
}

// Must run between the head and the fields, because the wrapper of a wrapped proxy stands there.
// An unwrapped record of type 503 looks up class 503 and gets the file's version; a wrapped one
// takes both the class number and the version from its wrapper.
void RecordDecoder::readProxyClass(FieldReader& in, RecordType type, ProxyFields& proxy) const
{
    proxy.dataVersion = context_.header.version();
    proxy.isWrapped = type == RecordType::WrappedEntity || type == RecordType::WrappedObject;
    if (proxy.isWrapped) {
        const ProxyWrapper wrapper = readProxyWrapper(in);
        proxy.dataVersion = wrapper.dataVersion;
        type = static_cast<RecordType>(wrapper.classNumber);
    }
    const auto found = classes_.find(type);
    if (found == classes_.end())
        throwMalformed("a proxy's class is not declared");
    proxy.classInfo = found->second.info;
}

} // namespace zkx::dwg
