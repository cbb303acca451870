/*
 * Files what wraps a proxy's data, its class number and version, and then the data itself as plain
 * bits with a list of references. The wrapper must be read first, since the data takes all that is
 * left of the stream.
 */
#include "kit/dwg/objects/proxy_data.h"

#include "kit/dwg/objects/record_types.h"

namespace zkx::dwg {

ProxyWrapper readProxyWrapper(FieldReader& in)
{
    // Before R2000 the data states no version, so the file's own stands in.
    ProxyWrapper wrapper{in.data().bitLong(), in.context().header.version()};
    if (wrapper.classNumber < static_cast<std::uint32_t>(RecordType::FirstClass)) // R13 repeats the record's type
        wrapper.classNumber = in.data().bitLong();
    if (in.since(Release::R2004))
        in.text(unused(OdString()));
    if (in.since(Release::R2000)) {
        // Keeps the low 15 bits, so 65561, which is 65536 + 25, gives 25.
        const auto version = static_cast<std::int16_t>(in.data().bitLong() & INT16_MAX);
        wrapper.dataVersion = OdDwgVersion{version};
        in.bit(unused(false)); // whether the data came from DXF
    }
    return wrapper;
}

void writeProxyWrapper(FieldWriter& out, const ProxyWrapper& wrapper, bool isEntity)
{
    if (out.before(Release::R14))
        out.bitLong(unused(isEntity ? RecordType::WrappedEntity : RecordType::WrappedObject));
    out.bitLong(wrapper.classNumber);
    if (out.since(Release::R2004))
        out.string({});
    if (out.since(Release::R2000)) {
        out.bitLong(wrapper.dataVersion);
        out.bit(unused(false));
    }
}

void transfer(FieldReader& in, ProxyFields& proxy)
{
    // Counted before the bits are taken, as they need not fill the last byte.
    proxy.bitCount = static_cast<std::uint32_t>(in.data().bitsLeft());
    proxy.bits = in.data().rest();
    // A reference takes at least a byte, so fewer than 8 bits are padding.
    while (in.handleStream().bitsLeft() >= 8) {
        const auto [kind, handle] = in.handleStream().reference(in.handle());
        // Kinds outside this range are kept as soft pointers.
        const bool isTyped = kind >= ReferenceKind::SoftOwner && kind <= ReferenceKind::HardPointer;
        proxy.references.push_back(
            {static_cast<ProxyReference::Type>(isTyped ? kind : ReferenceKind::SoftPointer), in.idOf(handle)});
    }
}

void transfer(FieldWriter& out, const ProxyFields& proxy)
{
    out.data().bitRun(proxy.bits, proxy.bitCount);
    for (const auto& [type, id] : proxy.references)
        out.reference(static_cast<ReferenceKind>(type), id);
}

} // namespace zkx::dwg
