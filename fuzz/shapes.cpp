// The same bytes as a shape file, as the contents of a multiline text and of a tolerance, and as proxy graphics.

#include "kit/base/stream.h"
#include "kit/db/visit.h"
#include "kit/shapes/entity_shapes.h"
#include "kit/shapes/text/shape_file.h"
#include "tests/kit/shapes/recorder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zkx;
    const std::string_view bytes = asText({data, size});
    if (const auto file = ShapeFile::parse(bytes))
        for (std::uint16_t number = 0; number < 128; ++number)
            file->outline(number);

    installEntityShapes();
    OdDbDatabase database;
    database.initialize();
    const auto text = OdDbMText::createObject();
    text->fields() = {.width = 2, .contents = OdString(bytes)};
    const auto tolerance = OdDbTolerance::createObject();
    tolerance->fields().text = bytes;
    const auto proxy = OdDbProxyEntity::createObject();
    proxy->fields().graphics.assign(data, data + size);

    for (const OdDbEntityPtr& entity : std::initializer_list<OdDbEntityPtr>{text, tolerance, proxy}) {
        database.modelSpace().appendEntity(entity);
        Recorder(database).drawEntity(*entity);
        OdArray<OdDbEntityPtr> pieces;
        entity->explode(pieces);
    }
    return 0;
}
