/*
 * Reads and writes the dimension settings an object has of its own, and lays them over those of
 * its style. Reading turns the flat run of extended data into pairs of code and value; each pair
 * is then stored through the table of dimension variables in a copy of the style's values. Writing
 * builds the whole section anew and hands it over for replacement. Values keep the type they were
 * read with until they are stored, so a mismatch shows only there.
 */
#include "kit/db/dimension_overrides.h"

#include "kit/db/database.h"
#include "kit/db/xdata_section.h"

#include <algorithm>

namespace zkx {
namespace {

constexpr std::string_view kOverridesMarker = "DSTYLE";

/// Up to R14 these three codes give DIMBLK, DIMBLK1 and DIMBLK2 by name.
constexpr std::int16_t kFirstArrowNameCode = 5, kLastArrowNameCode = 7, kFirstArrowIdCode = 342;
// Neither code is in the variable table, since each spreads over two members; `apply` hands them
// to the setters that split them.
constexpr std::int16_t kDimunitCode = 270, kDimfitCode = 287;

/// Stores one override's value in a variable, unless it is of another type.
struct Assign {
    const OdResBuf::Value& value;
    const OdDbDatabase* database;

    template <std::integral T> void operator()(T& variable) const
    {
        // An integer is narrowed to the member's width, and for a bool any value but 0 is true. A
        // real or a text leaves the variable as the style has it.
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            variable = static_cast<T>(*integer);
    }
    template <class T>
        requires std::same_as<T, double> || std::same_as<T, OdString>
    void operator()(T& variable) const
    {
        if (const auto* same = std::get_if<T>(&value))
            variable = *same;
    }
    void operator()(OdCmColor& variable) const
    {
        if (const auto* index = std::get_if<std::int64_t>(&value))
            variable.setColorIndex(static_cast<std::int16_t>(*index));
    }
    void operator()(OdDbObjectId& variable) const
    {
        // Handles and names can only be resolved in a database, so without one the style's block
        // or text style stays.
        if (!database)
            return;
        // A name that is no block is looked up with an underscore before it: "DOT" becomes "_DOT".
        if (const auto* handle = std::get_if<OdDbHandle>(&value))
            variable = database->getObjectId(*handle);
        else if (const auto* name = std::get_if<OdString>(&value))
            variable = database->blocks().getIdAt(database->blocks().has(*name) ? *name : "_" + *name);
    }
};

void apply(const DimensionOverride& item, DimensionVariables& variables, const OdDbDatabase* database)
{
    const bool isInteger = std::holds_alternative<std::int64_t>(item.value.value);
    // The old codes map onto the ids in order: 6 - 5 + 342 = 343, which is DIMBLK1.
    const bool isArrowName = item.groupCode >= kFirstArrowNameCode && item.groupCode <= kLastArrowNameCode;
    if (item.groupCode == kDimunitCode && isInteger)
        variables.setDimunit(item.value.getInt16());
    else if (item.groupCode == kDimfitCode && isInteger)
        variables.setDimfit(item.value.getInt16());
    else if (const auto* variable = findDimensionVariable(
                 isArrowName ? item.groupCode - kFirstArrowNameCode + kFirstArrowIdCode : item.groupCode))
        std::visit([&](auto member) { Assign{item.value.value, database}(variables.*member); }, variable->member);
}

} // namespace

OdArray<DimensionOverride> dimensionOverrides(const OdDbObject& object)
{
    OdArray<DimensionOverride> overrides;
    const auto* items = object.xData(xdata::kFormatApplication);
    if (!items)
        return overrides;
    const auto marker =
        std::ranges::find_if(*items, [](const OdResBuf& item) { return namesXDataSection(item, kOverridesMarker); });
    if (marker == items->end())
        return overrides;

    // Other programs put the braces elsewhere, or texts between the pairs: only a code and the item after it count.
    for (auto item = std::next(marker); item != items->end() && std::next(item) != items->end(); ++item) {
        // The value is stepped over along with its code, as it may be an integer itself: in 271,
        // 2, 40, 1.5 the 2 would otherwise pass for the next code.
        if (item->groupCode == xdata::kInt16 && std::holds_alternative<std::int64_t>(item->value)) {
            overrides.push_back({item->getInt16(), *std::next(item)});
            ++item;
        }
    }
    return overrides;
}

void setDimensionOverrides(OdDbObject& object, std::span<const DimensionOverride> overrides)
{
    OdArray<OdResBuf> section;
    if (!overrides.empty()) {
        section = {{xdata::kString, OdString(kOverridesMarker)}, {xdata::kBrace, "{"}};
        for (auto item = overrides.begin(); item != overrides.end(); ++item) {
            // An override is left out when its code comes again later, so the codes 40, 271, 40
            // are written as 271 and the second 40.
            if (std::ranges::find(item + 1, overrides.end(), item->groupCode, &DimensionOverride::groupCode) !=
                overrides.end())
                continue;
            section.push_back({xdata::kInt16, std::int64_t(item->groupCode)});
            section.push_back(item->value);
        }
        section.push_back({xdata::kBrace, "}"});
    }
    replaceXDataSection(object, kOverridesMarker, section);
}

DimensionVariables effectiveDimensionVariables(const OdDbObject& object, OdDbObjectId style,
                                               const OdDbDatabase* database)
{
    const auto* record = style.openObject<OdDbDimStyleTableRecord>();
    if (!record && database)
        record = database->dimStyles().getAt(kStandardStyle);
    // This is a copy, so the overrides never reach the style record. With no record at all, the
    // imperial initial values serve as the base.
    DimensionVariables variables = record ? record->fields() : DimensionVariables();
    for (const DimensionOverride& item : dimensionOverrides(object))
        apply(item, variables, database);
    return variables;
}

} // namespace zkx
