#include "import/converters/shared_fields.h"

#include "import/xdata_readers.h"

namespace zkx {
namespace {

/// The host takes a spline as a curve in space, whatever plane it lies in.
OdGeVector3d entityNormal(const OdDbEntity& entity)
{
    return entity.kind() == OdDbKind::Spline ? kZAxis : entity.normal();
}

} // namespace

void convertEntityCommon(const OdDbEntity& source, DocEntity& target, ImportContext& context)
{
    target.handleText = source.handle().toString();
    // An entity without a linetype of its own, as most in files are, draws with its layer's.
    target.linetypeCode = context.linetypeCodeOf(source.linetypeId(), kByLayerLinetypeCode);
    target.extrusion = toDoc(entityNormal(source));
    target.color = colorWordFromCmColor(source.color());
    context.takeName<OdDbLayerTableRecord>(target.layerName, source.layerId());
    target.lineweight = source.lineWeight();
    target.linetypeScale = source.linetypeScale();
    target.visible = source.isVisible();

    if (source.xData().empty())
        return;
    readForeignXData(source, target, context);
    readHyperlinkXData(source, target, context);
    readExtraParamXData(source, target, context.header());
    readExtraLinetypeXData(source, target);
}

} // namespace zkx
