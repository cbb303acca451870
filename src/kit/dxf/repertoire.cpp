#include "kit/dxf/repertoire.h"

#include "kit/dxf/group.h"

#include <algorithm>

namespace zkx::dxf {
namespace {

/// Other programs refuse a whole file for one record that neither they know nor a subclass marker explains.
bool isPresentable(const ProxyFields& proxy)
{
    const auto isMarker = [](const OdResBuf& group) { return group.groupCode == code::kSubclass; };
    return proxy.classInfo && (!proxy.hasGroups || proxy.isWrapped || std::ranges::any_of(proxy.groups, isMarker));
}

/// As `proxyFieldsOf`, for an object whose kind is known: asking for it is a virtual call.
const ProxyFields* proxyFieldsOf(const OdDbObject& object, OdDbKind kind)
{
    switch (kind) {
    case OdDbKind::ProxyEntity: return &static_cast<const OdDbProxyEntity&>(object).fields();
    case OdDbKind::ProxyObject: return &static_cast<const OdDbProxyObject&>(object).fields();
    default: return nullptr;
    }
}

bool hasRecord(const OdDbObject& object, OdDbKind kind, OdDwgVersion version)
{
    const ProxyFields* proxy = proxyFieldsOf(object, kind);
    return version >= firstVersionOf(kind) && (!proxy || isPresentable(*proxy));
}

} // namespace

const ProxyFields* proxyFieldsOf(const OdDbObject& object)
{
    return proxyFieldsOf(object, object.kind());
}

OdDwgVersion firstVersionOf(OdDbKind kind)
{
    using enum OdDbKind;
    // clang-format off: a table of cases, a version each
    switch (kind) {
    case Line:
    case Point:
    case Circle:
    case Arc:
    case Solid:
    case Trace:
    case Polyline2d:
    case Text:
    case Attribute:
    case AttributeDefinition:
    case Shape:
    case BlockReference:
    case MInsertBlock:
    case SymbolTable:
    case BlockRecord:
    case LayerRecord:
    case LinetypeRecord:
    case TextStyleRecord:
    case ViewRecord: return OdDwgVersion::R2_5;
    case Face:
    case RotatedDimension:
    case AlignedDimension:
    case Angular2LineDimension:
    case DiametricDimension:
    case RadialDimension: return OdDwgVersion::R2_6;
    case Polyline3d:
    case PolygonMesh:
    case UcsRecord:
    case ViewportRecord: return OdDwgVersion::R10;
    case PolyFaceMesh:
    case Angular3PointDimension:
    case OrdinateDimension:
    case Viewport:
    case DimStyleRecord:
    case RegAppRecord: return OdDwgVersion::R12;
    case Polyline:
    case Hatch:
    case RasterImage:
    case Wipeout: return OdDwgVersion::R14;
    default: return OdDwgVersion::R13;
    }
    // clang-format on
}

bool isWritten(const OdDbObject& object, OdDwgVersion version)
{
    // Owners may form a ring in a damaged drawing.
    constexpr int kDeepestOwner = 64;
    const OdDbObject* current = &object;
    for (int depth = 0; current && depth < kDeepestOwner; ++depth) {
        const OdDbKind kind = current->kind();
        if (!hasRecord(*current, kind, version))
            return false;
        if (kind == OdDbKind::BlockRecord)
            break;
        const OdDbObjectId owner = current->ownerId();
        current = owner.isValid() ? owner.stub()->object : nullptr;
    }
    return true;
}

} // namespace zkx::dxf
