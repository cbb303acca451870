/*
 * Gathers the variables in which a dimension departs from its style, and attaches them in one
 * call. A table of fields drives the loop: each field that the source has set is read through its
 * member pointer, turned into an item according to its type, and followed by the tolerance
 * variable that goes with it. The place of the text is settled last, from the overrides and the
 * style together. An empty mask ends the work before the style is opened.
 */
#include "export/converters/dimension_overrides.h"

#include "export/xdata_writers.h"
#include "kit/db/dimension_overrides.h"

#include <optional>

namespace zkx {
namespace {

using Field = DocDimOverrides::Field;

constexpr std::int16_t kDimtadCode = 77, kDimtdecCode = 272, kDimtzinCode = 284;
constexpr std::int16_t kTextInLine = 0, kTextAboveLine = 1;

OdResBuf integerItem(std::int16_t value)
{
    return {xdata::kInt16, std::int64_t{value}};
}

/// The item for the value of one field; nothing for an arrow block that the drawing lacks.
struct ItemOf {
    const DocDimOverrideField& field;
    const ExportContext& context;

    std::optional<OdResBuf> operator()(double value) const { return OdResBuf{xdata::kReal, value}; }

    std::optional<OdResBuf> operator()(std::integral auto value) const
    {
        if (field.field == Field::ExtensionLinesShown)
            return integerItem(value == 0); // the drawing says "suppressed"
        // A variable that the style keeps as a bool is written as 0 or 1, so 5 becomes 1. The
        // result of the lookup is used unchecked, so the group code of each integral field that
        // gets here must be known to it.
        if (std::holds_alternative<bool DimensionVariables::*>(findDimensionVariable(field.groupCode)->member))
            return integerItem(value != 0);
        return integerItem(static_cast<std::int16_t>(value));
    }

    std::optional<OdResBuf> operator()(const decltype(DocDimOverrides::dimpost)& text) const
    {
        return textItem(text.view(), context.database().codePage());
    }

    std::optional<OdResBuf> operator()(const decltype(DocDimOverrides::dimblk)& name) const
    {
        const OdDbObjectId block = context.findBlockId(name.view());
        return block ? std::optional(OdResBuf{xdata::kHandle, block.handle()}) : std::nullopt;
    }
};

/// The variable of the tolerances that the host sets together with this field.
std::optional<std::int16_t> toleranceCodeOf(Field field)
{
    switch (field) {
    case Field::Dimdec:
    case Field::Dimadec: return kDimtdecCode;
    case Field::Dimzin: return kDimtzinCode;
    default: return std::nullopt;
    }
}

bool needsTextInLine(const DocDimension& source, const DimensionVariables& style)
{
    const DocDimOverrides& own = source.overrides;
    // Each variable is taken from the override if there is one, else from the style, so the two
    // may come from different places. A style with dimtad 1 and an override of dimtih to 1
    // together put the text into the line.
    const bool isAbove = (own.has(Field::Dimtad) ? own.dimtad : style.dimtad) == kTextAboveLine;
    const bool isHorizontal = own.has(Field::Dimtih) ? own.dimtih != 0 : style.dimtih;
    return (isAbove && isHorizontal) || source.measuresCircle();
}

} // namespace

void applyDimensionOverrides(const DocDimension& source, OdDbDimension& dimension, const ExportContext& context)
{
    if (source.overrides.mask == 0)
        return;

    std::vector<DimensionOverride> overrides;
    for (const DocDimOverrideField& field : docDimOverrideFields()) {
        if (!source.overrides.has(field.field))
            continue;
        // The type of the member picks the overload of ItemOf.
        const auto item =
            std::visit([&](auto member) { return ItemOf{field, context}(source.overrides.*member); }, field.member);
        if (item)
            overrides.push_back({field.groupCode, *item});
        // The tolerance variable gets the very same item, under its own code.
        if (const auto toleranceCode = toleranceCodeOf(field.field))
            overrides.push_back({*toleranceCode, *item});
    }
    // Added behind any dimtad from the loop, so that 0 is the later entry for that variable.
    if (needsTextInLine(source, dimension.dimensionStyle().openObjectChecked<OdDbDimStyleTableRecord>().fields()))
        overrides.push_back({kDimtadCode, integerItem(kTextInLine)});
    setDimensionOverrides(dimension, overrides);
}

} // namespace zkx
