/*
 * Breaks a multiline text into single texts and lines by handing a receiver to the layout, which
 * calls it for each run and each rule. One receiver makes the entities and may add text styles to
 * the database on the way. The other only counts, over the same layout with the same input, so its
 * number follows from the same runs and rules.
 */
#include "kit/db/database.h"
#include "kit/shapes/annotations/explode.h"
#include "kit/shapes/text/font_names.h"
#include "kit/shapes/text/text_placement.h"

namespace zkx {
namespace {

/// "Arial_Bold", "romans".
std::string styleNameFor(const OdGiTextStyle& font)
{
    constexpr std::string_view kForbidden = "<>/\\\":;?*|,=`. ";
    const Typeface face = typefaceOf(font);
    const std::string_view file = bareFileName(font.fontFileName);
    // The family is preferred. Otherwise the file name loses its extension, so "romans.shx"
    // becomes "romans"; a name without a dot is kept whole.
    std::string name = face.family.empty() ? std::string(file.substr(0, file.rfind('.'))) : face.family;
    std::ranges::replace_if(name, [&](char c) { return kForbidden.find(c) != kForbidden.npos; }, '_');
    return name + (face.bold ? "_Bold" : "") + (face.italic ? "_Italic" : "");
}

/// A style that is named after the font; null when other fonts have taken the names.
OdDbObjectId styleFor(const OdGiTextStyle& font, OdDbDatabase& database)
{
    const std::string stem = styleNameFor(font);
    if (stem.empty())
        return {};
    // A style already there is used only if its font matches, and is never altered. Thus a second
    // run in the same font finds the style added for the first, and a name taken by another font
    // leads on to the second name.
    for (const std::string& name : {stem, stem + "_Font"}) {
        const bool isNew = !database.textStyles().has(name);
        OdDbTextStyleTableRecord& record = database.textStyles().getOrAdd(name);
        if (isNew) {
            OdGiTextStyle plain;
            // Only the font goes into the style; height, width factor and slant are set on each
            // text.
            copyFont(plain, font);
            // A font known only by its typeface gets a file name made from it, such as
            // "Arial.ttf".
            if (plain.fontFileName.empty())
                plain.fontFileName = plain.typeface + ".ttf";
            record.setGiTextStyle(plain);
        }
        if (hasSameFont(record.getGiTextStyle(), font))
            return record.objectId();
    }
    return {};
}

TextFields textOf(const MTextLayout::Run& run, const OdGiTextStyle& style)
{
    TextFields text{.position = toPoint3d(run.position),
                    .alignmentPoint = toPoint3d(run.position),
                    .height = style.textSize,
                    .widthFactor = style.xScale,
                    .oblique = style.obliquingAngle,
                    .text = std::string(style.underlined ? "%%u" : "") + (style.overlined ? "%%o" : "") + run.text};
    // The position stays at the left end of the run and only the alignment point moves. For a run
    // at x 10 with a width of 4 it is 12 when centred and 14 when on the right.
    if (run.anchor == HorizontalAlignment::Center) {
        text.horizontalMode = OdDbTextHorzMode::Center;
        text.alignmentPoint.x += run.width / 2;
    } else if (run.anchor == HorizontalAlignment::Right) {
        text.horizontalMode = OdDbTextHorzMode::Right;
        text.alignmentPoint.x += run.width;
    }
    return text;
}

} // namespace

void explodeEntity(const OdDbMText& text, EntityList& pieces)
{
    class Exploding final : public MTextPieces {
    public:
        Exploding(const OdDbMText& text, EntityList& pieces)
            : text_(text), database_(databaseOf(text)), ownFont_(resolveTextStyle(text.fields().style, database_)),
              sketch_(pieces, text.properties(),
                      textFrame(text.fields().location, text.fields().normal, text.fields().direction))
        {
        }

        void run(const MTextLayout::Run& run, const MTextFormat& format) override
        {
            TextFields piece = textOf(run, format.style);
            if (database_ && !hasSameFont(format.style, ownFont_))
                piece.style = styleFor(format.style, *database_);
            // The text's own style serves when the font is unchanged, when there is no database to
            // add a style to, and when no style could be named for the font.
            if (!piece.style)
                piece.style = text_.fields().style;
            sketchFor(format).add<OdDbText>(std::move(piece));
        }

        void rule(const MTextLayout::Rule& rule, const MTextFormat& format) override
        {
            sketchFor(format).line(rule.start, rule.end);
        }

    private:
        Sketch sketchFor(const MTextFormat& format) const
        {
            // A run without a colour of its own takes that of the whole text.
            return sketch_.withPen(format.color.value_or(text_.color()));
        }

        const OdDbMText& text_;
        // Must be declared before the font, which is resolved through it.
        OdDbDatabase* database_;
        OdGiTextStyle ownFont_;
        Sketch sketch_;
    };

    Exploding exploding(text, pieces);
    layOutMText(text.fields(), databaseOf(text), exploding);
}

std::size_t countExplodedPieces(const OdDbMText& text)
{
    // Makes no entities and adds no styles, so counting leaves the database's text styles as they
    // were.
    class Counting final : public MTextPieces {
    public:
        void run(const MTextLayout::Run&, const MTextFormat&) override { ++count; }
        void rule(const MTextLayout::Rule& rule, const MTextFormat&) override
        {
            count += rule.start.isEqualTo(rule.end) ? 0 : 1; // as a sketch makes no line without length
        }

        std::size_t count = 0;
    };

    Counting counting;
    layOutMText(text.fields(), databaseOf(text), counting);
    return counting.count;
}

} // namespace zkx
