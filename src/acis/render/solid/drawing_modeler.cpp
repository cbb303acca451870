#include "acis/render/solid/drawing_modeler.h"

#include "acis/render/brep/handles.h"
#include "kit/base/memory_stream.h"

namespace zkx {

bool brepFromModeler(OdModelerGeometry* modeler, OdBrBrep& brep)
{
    try {
        OdMemoryStream stream;
        if (!modeler || !modeler->out(stream, {AcisForm::Text, 400}))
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
