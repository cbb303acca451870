// The same bytes as a shape file, as the contents of a multiline text and of a tolerance, and as proxy graphics.
// A multiline text that is long enough to be handed on line by line must come out as its whole layout.

#include "kit/base/stream.h"
#include "kit/db/visit.h"
#include "kit/shapes/entity_shapes.h"
#include "kit/shapes/text/mtext_layout.h"
#include "kit/shapes/text/shape_file.h"
#include "tests/kit/shapes/recorder.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace zkx;

// Collects the runs and rules in the order in which they are handed on. The formats that come with
// them are not kept, and so not compared.
class PiecesKept final : public MTextPieces {
public:
    void run(const MTextLayout::Run& run, const MTextFormat&) override { runs.push_back(run); }
    void rule(const MTextLayout::Rule& rule, const MTextFormat&) override { rules.push_back(rule); }

    std::vector<MTextLayout::Run> runs;
    std::vector<MTextLayout::Rule> rules;
};

// Two NaN coordinates count as equal. A damaged text may lead both layouts to NaN, and a plain ==
// would then report a difference where there is none.
bool same(const OdGePoint2d& a, const OdGePoint2d& b)
{
    const auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return same(a.x, b.x) && same(a.y, b.y);
}

// Lays the contents out twice, once as a whole and once through PiecesKept, and aborts at the
// first difference in text, position or rule.
void compareHandedOn(std::string_view contents)
{
    // A text of exactly kShortText bytes is still short; comparison begins one byte above.
    if (contents.size() <= kShortText)
        return;
    // One frame limits the width, the other aligns to the right and leaves the width at its
    // default.
    for (const MTextFrame& frame : {MTextFrame{.width = 2}, MTextFrame{.horizontal = HorizontalAlignment::Right}}) {
        const MTextLayout whole = layOutMText(contents, {.textSize = 1}, frame, {});
        PiecesKept kept;
        layOutMText(contents, {.textSize = 1}, frame, {}, kept);
        // The counts come first, because the loops below index both lists by the size of the whole
        // layout. They compare by place, so the order of the pieces matters as well.
        if (kept.runs.size() != whole.runs.size() || kept.rules.size() != whole.rules.size())
            std::abort();
        for (std::size_t n = 0; n < whole.runs.size(); ++n)
            if (kept.runs[n].text != whole.runs[n].text || !same(kept.runs[n].position, whole.runs[n].position))
                std::abort();
        for (std::size_t n = 0; n < whole.rules.size(); ++n)
            if (!same(kept.rules[n].start, whole.rules[n].start) || !same(kept.rules[n].end, whole.rules[n].end))
                std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = asText({data, size});
    compareHandedOn(bytes);
    // A file that does not parse is passed over. Otherwise all numbers from 0 to 127 are asked
    // for, whether or not the file defines them.
    if (const auto file = ShapeFile::parse(bytes))
        for (std::uint16_t number = 0; number < 128; ++number)
            file->outline(number);

    installEntityShapes();
    OdDbDatabase database;
    database.initialize();
    const auto text = OdDbMText::createObject();
    // Text and tolerance take the bytes as they are, with no check for valid characters or closed
    // codes.
    text->fields() = {.width = 2, .contents = OdString(bytes)};
    const auto tolerance = OdDbTolerance::createObject();
    tolerance->fields().text = bytes;
    const auto proxy = OdDbProxyEntity::createObject();
    proxy->fields().graphics.assign(data, data + size);

    for (const OdDbEntityPtr& entity : std::initializer_list<OdDbEntityPtr>{text, tolerance, proxy}) {
        // Each entity joins the model space before it is drawn and exploded, so both work on an
        // entity that belongs to a database.
        database.modelSpace().appendEntity(entity);
        Recorder(database).drawEntity(*entity);
        OdArray<OdDbEntityPtr> pieces;
        entity->explode(pieces);
    }
    return 0;
}
