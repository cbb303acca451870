/*
 * Replaces the output to suit the context, which drops pushed transforms but keeps the traits that
 * the entity output reads by reference.
 */
#include "import/capture/geometry_capture.h"

#include "import/capture/entity_output.h"
#include "import/capture/record_output.h"

namespace zkx {

void GeometryCapture::setContext(CaptureContext& context)
{
    context_ = &context;
    if (context.archive())
        output_ = std::make_unique<RecordOutput>(*context.archive());
    else
        output_ = std::make_unique<EntityOutput>(context, traits_);
}

} // namespace zkx
