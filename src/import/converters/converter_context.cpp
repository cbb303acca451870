#include "import/converters/converter_context.h"

#include "import/converters/dumpers.h"

namespace zkx {
namespace {

/// For each kind, whether its class is `Base` or derives from it.
template <class Base, class... Classes> constexpr std::array<bool, kKindCount> kindsOf(OdDbClassList<Classes...>)
{
    std::array<bool, kKindCount> kinds{};
    ((kinds[static_cast<std::size_t>(Classes::kKind)] = std::is_base_of_v<Base, Classes>), ...);
    return kinds;
}

} // namespace

template <class Dumper> void ConverterContext::attach()
{
    static const Dumper converter;
    constexpr auto kServed = kindsOf<typename Dumper::Entity>(OdDbEntityClasses());
    for (std::size_t kind = 0; kind < kKindCount; ++kind) {
        if (kServed[kind])
            converters_[kind] = &converter;
    }
}

void ConverterContext::createConverters()
{
    // A base class comes before those derived from it.
    attach<OdDbEntity_Dumper>();
    attach<OdDbLine_Dumper>();
    attach<OdDbLeader_Dumper>();
    attach<OdDbViewport_Dumper>();
    attach<OdDbMText_Dumper>();
    attach<OdDbPoint_Dumper>();
    attach<OdDbDimension_Dumper>();
    attach<OdDbCircle_Dumper>();
    attach<OdDbText_Dumper>();
    attach<OdDbArc_Dumper>();
    attach<OdDbFace_Dumper>();
    attach<OdDbAttributeDefinition_Dumper>();
    attach<OdDbPolyline_Dumper>();
    attach<OdDbRasterImage_Dumper>();
    attach<OdDbHatch_Dumper>();
    attach<OdDb2dPolyline_Dumper>();
    attach<OdDb3dPolyline_Dumper>();
    attach<OdDbPolyFaceMesh_Dumper>();
    attach<OdDbPolygonMesh_Dumper>();
    attach<OdDbBlockReference_Dumper>();
    attach<OdDbMInsertBlock_Dumper>();
    attach<OdDbSpline_Dumper>();
    attach<OdDbEllipse_Dumper>();
    attach<OdDbSolid_Dumper>();
    attach<OdDbTrace_Dumper>();
    attach<OdDb3dSolid_Dumper>();
    attach<OdDbProxyEntity_Dumper>();
}

} // namespace zkx
