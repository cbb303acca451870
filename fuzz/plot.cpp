// Plots whatever a damaged DXF file recovers to, on a sheet and in the model, and the same bytes as proxy graphics.
// However the file multiplies, dashes or hatches its contents, a plot must end soon, within the sheet.

#include "kit/base/memory_stream.h"
#include "kit/db/audit.h"
#include "kit/db/audit_info.h"
#include "kit/db/database.h"
#include "kit/db/proxy.h"
#include "kit/dxf/reader.h"
#include "kit/plot/layout_plot.h"
#include "kit/plot/svg_device.h"
#include "kit/shapes/entity_shapes.h"
#include "platform/standard_palette.h"

#include <cstdlib>

using namespace zkx;

namespace {

/// Checks each point against the sheet, which the vectoriser promises.
class SheetCheck final : public plot::PlotDevice {
public:
    // Keeps a reference only, so the inner device must outlive this one.
    explicit SheetCheck(plot::PlotDevice& inner) : inner_(inner) {}

    void begin(const plot::SheetSetup& sheet) override
    {
        // Every later check measures against this copy, so `begin` has to come before anything is
        // drawn.
        sheet_ = sheet;
        inner_.begin(sheet);
    }
    void setLayer(std::string_view name) override { inner_.setLayer(name); }
    void polyline(std::span<const plot::DevicePoint> points, const plot::Pen& pen) override
    {
        check(points);
        inner_.polyline(points, pen);
    }
    void arc(plot::DevicePoint center, double radius, double startAngle, double sweep, const plot::Pen& pen) override
    {
        // Checks two opposite corners of the square around the full circle, however short the
        // sweep. A centre of (10, 10) with radius 12 gives (-2, -2) and aborts, even if the arc
        // itself would stay on the sheet.
        check({{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}}});
        inner_.arc(center, radius, startAngle, sweep, pen);
    }
    void area(std::span<const plot::DeviceContour> contours, plot::Rgb fill) override
    {
        for (const plot::DeviceContour& contour : contours)
            check(contour);
        inner_.area(contours, fill);
    }
    void text(const plot::TextRun& text) override
    {
        // Only the position of the text is checked, not the room that its letters take.
        check({&text.position, 1});
        inner_.text(text);
    }
    void image(const plot::ImageRun& image) override
    {
        check(image.clip);
        inner_.image(image);
    }
    void end() override { inner_.end(); }

private:
    void check(std::span<const plot::DevicePoint> points) const
    {
        // The edges belong to the sheet: x = 640 passes on a width of 640. The condition is
        // written as a negated whole because comparisons with NaN are false, so that a NaN
        // coordinate aborts too.
        for (const plot::DevicePoint& p : points)
            if (!(p.x >= 0 && p.x <= sheet_.width && p.y >= 0 && p.y <= sheet_.height))
                std::abort();
    }

    plot::PlotDevice& inner_;
    plot::SheetSetup sheet_;
};

void plotEach(OdDbDatabase& database)
{
    for (const bool onSheet : {false, true}) {
        // The active layout follows this header variable: true plots the model, false the sheet.
        database.header().tilemode = !onSheet;
        plot::SvgOutput out;
        // The SVG text is dropped, but writing it puts the real device through the same input.
        const auto svg = plot::makeSvgDevice({}, out);
        SheetCheck device(*svg);
        plot::plotActiveLayout(database, {640, 480, kStandardPalette}, device);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    installEntityShapes();
    {
        // The inner block ends the life of the recovered drawing before the second database is
        // made.
        OdDbDatabase database;
        OdDbAuditInfo audit;
        try {
            dxf::read({data, size}, database, &audit);
        } catch (const OdError&) {
            return 0;
        }
        auditDatabase(database, audit);
        plotEach(database);
    }
    OdDbDatabase database;
    // No file fills this database, so it is initialised here before its model space is used.
    database.initialize();
    const auto proxy = OdDbProxyEntity::createObject();
    // The input goes in unparsed, as the graphics of a single proxy, and is interpreted only when
    // plotted.
    proxy->fields().graphics.assign(data, data + size);
    database.modelSpace().appendEntity(proxy);
    plotEach(database);
    return 0;
}
