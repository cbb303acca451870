/*
 * Pairs each kit class with its converter in one table, which createConverters and
 * releaseConverters both walk. Each converter is attached to its kit class under the class of
 * OdDbEntity_Dumper, and converterOf asks an entity for what is attached under that same class.
 * That class therefore has to exist from before the first attachment until after the last
 * detachment.
 */
#include "import/converters/converter_context.h"

#include "import/converters/dumpers.h"

namespace zkx {
namespace {

/// A converter, and the kit class that it is attached to.
struct Attachment {
    OdRxClass* (*kitClass)();
    OdSmartPtr<OdDbEntity_Dumper> (*create)();
};

// Both members are functions, so the table can be a constant while classes and converters are
// reached only at run time. The lambda widens the pointer to the base, which lets all converters
// share one type.
template <class Dumper> constexpr Attachment attachmentOf()
{
    return {&Dumper::Entity::desc, []() -> OdSmartPtr<OdDbEntity_Dumper> { return Dumper::createObject(); }};
}

/// In the order in which they are made, and then attached.
constexpr std::array kAttachments{
    attachmentOf<OdDbEntity_Dumper>(),       attachmentOf<OdDbLine_Dumper>(),
    attachmentOf<OdDbLeader_Dumper>(),       attachmentOf<OdDbViewport_Dumper>(),
    attachmentOf<OdDbMText_Dumper>(),        attachmentOf<OdDbPoint_Dumper>(),
    attachmentOf<OdDbDimension_Dumper>(),    attachmentOf<OdDbCircle_Dumper>(),
    attachmentOf<OdDbText_Dumper>(),         attachmentOf<OdDbArc_Dumper>(),
    attachmentOf<OdDbFace_Dumper>(),         attachmentOf<OdDbAttributeDefinition_Dumper>(),
    attachmentOf<OdDbPolyline_Dumper>(),     attachmentOf<OdDbRasterImage_Dumper>(),
    attachmentOf<OdDbHatch_Dumper>(),        attachmentOf<OdDb2dPolyline_Dumper>(),
    attachmentOf<OdDb3dPolyline_Dumper>(),   attachmentOf<OdDbPolyFaceMesh_Dumper>(),
    attachmentOf<OdDbPolygonMesh_Dumper>(),  attachmentOf<OdDbBlockReference_Dumper>(),
    attachmentOf<OdDbMInsertBlock_Dumper>(), attachmentOf<OdDbSpline_Dumper>(),
    attachmentOf<OdDbEllipse_Dumper>(),      attachmentOf<OdDbSolid_Dumper>(),
    attachmentOf<OdDbTrace_Dumper>(),        attachmentOf<OdDb3dSolid_Dumper>(),
    attachmentOf<OdDbProxyEntity_Dumper>(),
};
static_assert(kAttachments.size() == ConverterContext::kConverterCount);

} // namespace

void ConverterContext::createConverters()
{
    OdDbEntity_Dumper::rxInit();
    for (std::size_t i = 0; i < kAttachments.size(); ++i)
        converters_[i] = kAttachments[i].create();
    for (std::size_t i = 0; i < kAttachments.size(); ++i)
        kAttachments[i].kitClass()->addX(OdDbEntity_Dumper::desc(), converters_[i]);
}

void ConverterContext::releaseConverters()
{
    // Detaching comes first because rxUninit sets desc() to null, and desc() is the key under
    // which the converters hang.
    for (const Attachment& attachment : kAttachments)
        attachment.kitClass()->delX(OdDbEntity_Dumper::desc());
    OdDbEntity_Dumper::rxUninit();
}

OdSmartPtr<OdDbEntity_Dumper> converterOf(const OdDbEntity& entity)
{
    // The cast relies on createConverters, which attaches nothing but OdDbEntity_Dumper objects
    // under this class.
    auto* const converter = static_cast<OdDbEntity_Dumper*>(entity.queryX(OdDbEntity_Dumper::desc()));
    if (!converter)
        throwOdError(OdResult::NotThatKindOfClass, "no converter is attached to the entity's class");
    return converter;
}

} // namespace zkx
