#include "acis/render/solid/drawing_modeler.h"

#include "acis/render/brep/handles.h"
#include "kit/base/memory_stream.h"

namespace zkx {
namespace {

/// From version 500 on, a blend, offset or revolution is saved with the spline that approximates it. Version 400 has
/// no place for that, and not every such surface can be built again from its definition.
AcisSaveFormat formatToDraw(std::uint32_t modelVersion)
{
    return {AcisForm::Text, modelVersion < 500 ? 400u : 700u};
}

} // namespace

bool brepFromModeler(OdDrawingModeler* modeler, OdBrBrep& brep)
{
    try {
        OdMemoryStream stream;
        if (!modeler || !modeler->out(stream, formatToDraw(modeler->modelVersion()).typeVersion()))
            return false;
        brep.setFromSat(std::string(asText(stream.bytes())));
        return true;
    } catch (const OdError& error) {
        if (error.code() == OdResult::Cancelled)
            throw;
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zkx
