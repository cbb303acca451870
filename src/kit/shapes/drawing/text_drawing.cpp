#include "kit/db/database.h"
#include "kit/shapes/drawing/entity_drawing.h"
#include "kit/shapes/text/shape_file.h"
#include "kit/shapes/text/text_placement.h"

namespace zkx {
namespace {

/// The values of ATTMODE.
enum class AttributeDisplay { None = 0, Normal = 1, All = 2 };

void drawText(const OdDbText& text, std::string_view shown, OdGiWorldDraw& draw)
{
    if (shown.empty())
        return;
    const TextPlacement placed = placeText(text.fields(), shown, draw.context().database());
    const OdGeVector3d normal = text.normal();
    draw.subEntityTraits().setThickness(text.thickness());
    draw.geometry().textWithStyle(planeToWorld(placed.position, normal), normal,
                                  normal.perpVector().rotatedBy(placed.rotation, normal), shown, false, placed.style);
}

bool isAttributeShown(bool isInvisible, OdGiWorldDraw& draw)
{
    const auto display = static_cast<AttributeDisplay>(headerOf(draw).attmode);
    return display == AttributeDisplay::All || (display != AttributeDisplay::None && !isInvisible);
}

std::optional<ShapeOutline> outlineOf(const ShapeFields& shape, const OdDbDatabase* database)
{
    const auto outlineIn = [&](const OdDbTextStyleTableRecord& style) -> std::optional<ShapeOutline> {
        const auto file = findShapeFile(style.fileName(), FontContext::of(database));
        if (!file)
            return std::nullopt;
        return file->outline(shape.number != 0 ? static_cast<std::uint16_t>(shape.number)
                                               : file->numberOf(shape.name).value_or(0));
    };
    if (const auto* style = shape.style.openObject<OdDbTextStyleTableRecord>())
        return outlineIn(*style);
    if (database)
        for (const OdDbTextStyleTableRecord& style : database->textStyles().records())
            if (auto outline = style.fields().isShapeFile ? outlineIn(style) : std::nullopt)
                return outline;
    return std::nullopt;
}

} // namespace

void drawEntity(const OdDbText& text, OdGiWorldDraw& draw)
{
    drawText(text, text.textString(), draw);
}

void drawEntity(const OdDbAttribute& attribute, OdGiWorldDraw& draw)
{
    if (isAttributeShown(attribute.isInvisible(), draw))
        drawText(attribute, attribute.textString(), draw);
}

/// On its own it shows its tag. In a block that is inserted, a constant one shows its value and any other nothing.
void drawEntity(const OdDbAttributeDefinition& definition, OdGiWorldDraw& draw)
{
    const auto* owner = definition.ownerId().openObject<OdDbBlockTableRecord>();
    if (!owner || owner->isLayout())
        drawText(definition, definition.tag(), draw);
    else if (definition.isConstant() && isAttributeShown(definition.isInvisible(), draw))
        drawText(definition, definition.textString(), draw);
}

void drawEntity(const OdDbMText& text, OdGiWorldDraw& draw)
{
    class Drawing final : public MTextPieces {
    public:
        Drawing(const MTextFields& fields, OdGiWorldDraw& draw)
            : frame_(textFrame(fields.location, fields.normal, fields.direction)), draw_(draw),
              own_(draw.subEntityTraits().trueColor())
        {
        }

        void run(const MTextLayout::Run& run, const MTextFormat& format) override
        {
            setColor(format);
            draw_.geometry().textWithStyle(frame_ * toPoint3d(run.position), frame_.zAxis(), frame_.xAxis(), run.text,
                                           false, format.style);
        }

        void rule(const MTextLayout::Rule& rule, const MTextFormat& format) override
        {
            setColor(format);
            draw_.geometry().polyline(std::array{frame_ * toPoint3d(rule.start), frame_ * toPoint3d(rule.end)});
        }

    private:
        void setColor(const MTextFormat& format)
        {
            draw_.subEntityTraits().setTrueColor(format.color && !format.color->isByBlock() ? *format.color : own_);
        }

        OdGeMatrix3d frame_;
        OdGiWorldDraw& draw_;
        OdCmColor own_;
    };

    Drawing drawing(text.fields(), draw);
    layOutMText(text.fields(), draw.context().database(), drawing);
}

void drawEntity(const OdDbShape& shape, OdGiWorldDraw& draw)
{
    const ShapeFields& fields = shape.fields();
    const std::optional<ShapeOutline> outline = outlineOf(fields, draw.context().database());
    if (!outline)
        return;
    const OdGeVector3d normal = shape.normal();
    const OdGeVector3d along = normal.perpVector().rotatedBy(fields.rotation, normal) * fields.size;
    const OdGeVector3d up = normal.crossProduct(along) + along * std::tan(fields.oblique);
    draw.subEntityTraits().setThickness(fields.thickness);
    for (const std::vector<OdGePoint2d>& stroke : outline->strokes) {
        std::vector<OdGePoint3d> points;
        for (const OdGePoint2d& point : stroke)
            points.push_back(fields.position + along * (point.x * fields.widthFactor) + up * point.y);
        draw.geometry().polyline(points, &normal);
    }
}

} // namespace zkx
