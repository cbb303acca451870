/*
 * Carries objects of unknown classes out of DXF records and back into them. readProxy splits a
 * record into the groups common to entities and the object's own, then keeps the latter as plain
 * groups or, for a wrapper, looks up the class by number and unpacks groups or bits. typeOfProxy
 * and writeProxy both decide through isWrittenWrapped, so a record's type and its content agree as
 * long as the proxy does not change between the two calls.
 */
#include "kit/dxf/proxies.h"

#include "kit/db/database.h"
#include "kit/dxf/object_frame.h"
#include "kit/dxf/repertoire.h"
#include "kit/dxf/res_bufs.h"
#include "platform/ascii.h"

#include <climits>

namespace zkx::dxf {
namespace {

using enum OdDwgVersion;

constexpr int kClassNumberCode = 91;
constexpr int kGraphicsSizeCode = 92;
constexpr int kBitCountCode = 93;
constexpr int kEndOfReferencesCode = 94;
constexpr int kFormatCode = 95;
constexpr int kHasGroupsCode = 70;
constexpr int kBytesCode = 310;

/// After 2004 the two sizes have 64 bits, and with that other codes.
constexpr int kWideGraphicsSizeCode = 160;
constexpr int kWideBitCountCode = 161;

/// What files call the format of 2004, which hosts know by the number before.
constexpr int kFormatOf2004 = 25;

struct Wrapping {
    std::string_view type;
    std::string_view oldType; ///< R13's
    std::string_view marker;
    int typeNumber;
};

constexpr Wrapping kEntityWrapping{"ACAD_PROXY_ENTITY", "ACAD_ZOMBIE_ENTITY", "AcDbProxyEntity", 498};
constexpr Wrapping kObjectWrapping{"ACAD_PROXY_OBJECT", "ACAD_ZOMBIE_OBJECT", "AcDbProxyObject", 499};

// Serves both directions: readBits looks up the type by code, writeBits the code by type.
constexpr std::pair<int, ProxyReference::Type> kReferenceCodes[] = {{330, ProxyReference::Type::SoftPointer},
                                                                    {340, ProxyReference::Type::HardPointer},
                                                                    {350, ProxyReference::Type::SoftOwner},
                                                                    {360, ProxyReference::Type::HardOwner}};

const Wrapping& wrappingOf(const OdDbObject& proxy)
{
    return proxy.kind() == OdDbKind::ProxyEntity ? kEntityWrapping : kObjectWrapping;
}

/// A class may be declared under a name that no record could bear as its type, such as one that ends with a tab; the
/// wrapper names it by number instead.
bool isWrittenWrapped(const ProxyFields& proxy)
{
    // Bits force a wrapper, because a record under the class's own type has no place for them. The
    // class name is looked at last, when the proxy has groups and did not come wrapped.
    return proxy.isWrapped || !proxy.hasGroups || !isTypeName(proxy.classInfo->dxfName);
}

/// From the first marker that is not that of all entities.
Input ownGroups(const Input& groups)
{
    // For an entity the first marker is kEntityMarker, so the search goes on behind it to the next
    // one. An object's first marker already starts its own groups.
    const Input marked = groups.from({code::kSubclass});
    return equalsIgnoreCase(marked.symbol(code::kSubclass), kEntityMarker) ? marked.rest().from({code::kSubclass})
                                                                           : marked;
}

void readGraphics(const Input& in, OdBinaryData& graphics)
{
    // Graphics and object bits share the code 310. Stopping at the bit count keeps the bits that
    // follow out of the graphics.
    in.from({kGraphicsSizeCode, kWideGraphicsSizeCode})
        .until({kBitCountCode, kWideBitCountCode})
        .bytes(kBytesCode, graphics);
}

void writeGraphics(const Output& out, const OdBinaryData& graphics)
{
    out.value(kGraphicsSizeCode, graphics.size());
    out.bytes(kBytesCode, graphics);
}

void readBits(const Input& in, ProxyFields& proxy)
{
    in.bytes(kBytesCode, proxy.bits);
    // The wide code is the fallback for when the narrow one is absent.
    const auto bitCount = in.get<std::size_t>(kBitCountCode, in.get<std::size_t>(kWideBitCountCode));
    // A file may claim more bits than it brings. With 10 bytes read, a count of 100 is cut to 80.
    proxy.bitCount = static_cast<std::uint32_t>(std::min(bitCount, proxy.bits.size() * CHAR_BIT));
    // Goes by position rather than by code, since many references can share one code and their
    // order has to be kept. Each is read through a part that holds just that one group.
    for (std::size_t at = 0; at < in.groups().size(); ++at)
        for (const auto& [groupCode, type] : kReferenceCodes)
            if (in.groups()[at].code == groupCode)
                proxy.references.push_back({type, in.part(at, at + 1).get<OdDbObjectId>(groupCode)});
}

void writeBits(const Output& out, const ProxyFields& proxy)
{
    out.value(kBitCountCode, proxy.bitCount);
    out.bytes(kBytesCode, proxy.bits);
    for (const ProxyReference& reference : proxy.references)
        for (const auto& [groupCode, type] : kReferenceCodes)
            if (reference.type == type)
                out.value(groupCode, reference.id);
    out.value(kEndOfReferencesCode, 0);
}

/// `content` follows the wrapper's marker.
void readWrapped(const Input& content, const DeclaredClasses& classes, ProxyFields& proxy)
{
    // The wrapper's own fields end at the next subclass marker; past it the codes belong to the
    // wrapped object and could be mistaken for them.
    const Input wrapper = content.until({code::kSubclass});
    proxy.isWrapped = true;
    // This may leave classInfo null, in which case readProxy falls back to the record's type.
    proxy.classInfo = classes.byNumber(wrapper.get<std::int64_t>(kClassNumberCode));
    wrapper.value(kFormatCode, proxy.dataVersion);
    wrapper.value(kHasGroupsCode, proxy.hasGroups);
    if (proxy.hasGroups)
        proxy.groups = readResBufs(content.from({code::kSubclass}), Coordinates::Apart);
    else
        readBits(wrapper.from({kBitCountCode, kWideBitCountCode}), proxy);
}

void writeWrapper(const Output& out, const Wrapping& wrapping, const ProxyFields& proxy)
{
    out.marker(wrapping.marker);
    out.value(90, wrapping.typeNumber);
    out.value(kClassNumberCode, out.target().classes.numberOf(*proxy.classInfo));
    // Before R2000 neither the format nor the flag is written.
    if (out.since(R2000)) {
        out.value(kFormatCode, proxy.dataVersion == R2004 ? kFormatOf2004 : static_cast<int>(proxy.dataVersion));
        out.value(kHasGroupsCode, proxy.hasGroups);
    }
}

} // namespace

void readProxy(Source& source, const Record& record, DeclaredClasses& classes, OdDbObject& proxy)
{
    OdDbProxyEntity* const entity = OdDbProxyEntity::cast(&proxy);
    ProxyFields& fields = entity ? entity->fields() : OdDbProxyObject::checkedCast(&proxy)->fields();
    const Input groups(source, record.groups);
    const Input own = ownGroups(groups);
    // What stands ahead of the own groups: of 12 groups with 8 of its own, the first 4 are common.
    const Input common = groups.part(0, groups.groups().size() - own.groups().size());
    const bool isWrapped = record.type == wrappingOf(proxy).type || record.type == wrappingOf(proxy).oldType;

    // Must come before readWrapped, which reads the wrapper's format number into the same field.
    fields.dataVersion = source.database.originalFileVersion();
    if (isWrapped) {
        readWrapped(own.rest(), classes, fields);
    } else {
        fields.hasGroups = true;
        fields.groups = readResBufs(own, Coordinates::Apart);
    }
    if (!fields.classInfo)
        fields.classInfo = classes.byType(record.type, own, entity != nullptr);
    if (!entity)
        return;
    readProperties(common, *entity);
    readGraphics(common, entity->fields().graphics);
    // writeProxy puts a wrapped entity's graphics behind the wrapper's marker, where the common
    // groups do not reach. So they are looked for there when the common part had none.
    if (isWrapped && entity->fields().graphics.empty())
        readGraphics(own.rest().until({code::kSubclass}), entity->fields().graphics);
}

std::string_view typeOfProxy(const OdDbObject& proxy)
{
    const ProxyFields& fields = *proxyFieldsOf(proxy);
    return isWrittenWrapped(fields) ? wrappingOf(proxy).type : fields.classInfo->dxfName;
}

void writeProxy(const Output& out, const OdDbObject& proxy)
{
    const ProxyFields& fields = *proxyFieldsOf(proxy);
    const OdDbProxyEntity* const entity = OdDbProxyEntity::cast(&proxy);
    if (isWrittenWrapped(fields))
        writeWrapper(out, wrappingOf(proxy), fields);
    // A wrapped entity gets its graphics size even when it is 0; an unwrapped one gets the group
    // only if there are graphics. They precede the content, as readGraphics expects when it stops
    // at the bit count.
    if (entity && (isWrittenWrapped(fields) || !entity->fields().graphics.empty()))
        writeGraphics(out, entity->fields().graphics);
    // Bits never land in an unwrapped record, since isWrittenWrapped is true whenever hasGroups is
    // false.
    if (fields.hasGroups)
        writeResBufs(out, fields.groups);
    else
        writeBits(out, fields);
}

} // namespace zkx::dxf
