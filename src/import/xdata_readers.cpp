/*
 * Carries the extended data of drawing objects over into the document. Items of applications that
 * aren't reserved become properties, in their order and under their group codes. The hyperlink,
 * extra parameter and linetype data are read by position instead, through an `ItemCursor` that
 * stops at the first item out of place, so the fields after it keep what they had. Dimension
 * overrides are matched by group code, and one that doesn't fit is passed over without ending the
 * rest.
 */
#include "import/xdata_readers.h"

#include "import/kit_values.h"
#include "kit/db/dimension_overrides.h"
#include "kit/db/visit.h"
#include "model/xdata_applications.h"

#include <algorithm>
#include <span>

namespace zkx {
namespace {

/// Takes one application's items in turn. Once one is not as asked for, no further one is taken.
class ItemCursor {
public:
    // The items are not copied, so the object has to outlive the cursor and the pointers it gives
    // out. Without the application, every take returns null.
    ItemCursor(const OdDbObject& object, std::string_view application)
    {
        if (const OdArray<OdResBuf>* items = object.xData(application))
            rest_ = *items;
    }

    const OdString* takeText() { return take<OdString>(xdata::kString); }
    const OdString* takeBrace() { return take<OdString>(xdata::kBrace); }
    // A 16-bit integer is held in the same C++ type but has another group code, so it ends the
    // reading here.
    const std::int64_t* takeLong() { return take<std::int64_t>(xdata::kInt32); }
    const double* takeReal() { return take<double>(xdata::kReal); }

private:
    template <class Value> const Value* take(std::int16_t groupCode)
    {
        const bool isNext = !rest_.empty() && rest_.front().groupCode == groupCode;
        const Value* value = isNext ? std::get_if<Value>(&rest_.front().value) : nullptr;
        // A mismatch drops all that is left. Otherwise a later take could pick up a value that was
        // meant for another field.
        rest_ = value ? rest_.subspan(1) : std::span<const OdResBuf>();
        return value;
    }

    std::span<const OdResBuf> rest_;
};

template <class Value> void assignIfPresent(Value& target, const Value* value)
{
    if (value)
        target = *value;
}

/// Under the item's group code, which may be one that no property can have.
XValue valueOf(const OdResBuf& item, const ImportContext& context)
{
    using Data = decltype(XValue::data);
    // `std::visit` needs one result type, hence `Data` on every branch. Integers are held in 64
    // bits, so the group code decides whether 16 or 32 are read. Texts are decoded, but binary
    // chunks are copied byte for byte.
    const Overloaded convert{
        [&](const OdString& text) -> Data { return context.decode(text); },
        [](const OdBinaryData& chunk) -> Data { return std::string(chunk.begin(), chunk.end()); },
        [](OdDbHandle handle) -> Data { return handle.toString(); },
        [](const OdGePoint3d& point) -> Data { return toDoc(point); },
        [](double real) -> Data { return real; },
        [&](std::int64_t) -> Data { return item.groupCode == xdata::kInt16 ? item.getInt16() : item.getInt32(); },
    };
    return {static_cast<PropertyKind>(item.groupCode), std::visit(convert, item.value)};
}

// True only for binary chunks; an empty text is kept as a property.
bool isEmptyChunk(const OdResBuf& item)
{
    const auto* chunk = std::get_if<OdBinaryData>(&item.value);
    return chunk && chunk->empty();
}

/// False when `item` is not of the field's type, as an integer for a real is not.
bool storeOverride(DocDimOverrides& overrides, const DocDimOverrideField& field, const OdResBuf& item,
                   ImportContext& context)
{
    // The `same_as` constraints keep an integer from being converted silently to a real, or a real
    // to an integer, which would make the types seem to agree.
    const Overloaded store{
        [](double& target, std::same_as<double> auto value) { target = value; },
        [](decltype(overrides.dimpost)& target, const OdString& value) { target = std::string_view(value); },
        [&](decltype(overrides.dimblk)& target, OdDbHandle handle) {
            // A handle that leads to no block gives an empty name, and still counts as stored.
            const auto* block = context.database().getObjectId(handle).openObject<OdDbBlockTableRecord>();
            target = block ? std::string_view(context.nameOf(*block)) : std::string_view();
        },
        []<std::integral Integer>(Integer& target, std::same_as<std::int64_t> auto value) {
            // Cut to a signed 16-bit value first, so 65535 is read as -1 before it goes into the
            // field's own type.
            target = static_cast<Integer>(static_cast<std::int16_t>(value));
        },
    };
    const auto storeIfTypesAgree = [&](auto member, const auto& value) {
        // The visit is compiled for every pair of field and value types, and `if constexpr` drops
        // the call for pairs that no `store` branch accepts.
        constexpr bool kAgree = std::is_invocable_v<decltype(store), decltype(overrides.*member), decltype(value)>;
        if constexpr (kAgree)
            store(overrides.*member, value);
        return kAgree;
    };
    return std::visit(storeIfTypesAgree, field.member, item.value);
}

} // namespace

bool hasXDataApplication(const OdDbObject& object, std::string_view application)
{
    return object.xData(application) != nullptr;
}

void readForeignXData(const OdDbObject& object, DocNamedObject& target, const ImportContext& context)
{
    // Properties put on the target before this call are lost, so add others only after it.
    target.clearProperties();
    for (const OdXDataGroup& group : object.xData()) {
        if (xdata_application::isReserved(group.application))
            continue;
        for (const OdResBuf& item : group.items) {
            if (!isEmptyChunk(item))
                target.addProperty(group.application, valueOf(item, context));
        }
    }
}

void readHyperlinkXData(const OdDbObject& object, DocEntity& target, const ImportContext& context)
{
    // Expects address, brace, description, brace, and further texts that are appended: "A", then
    // "B" and "C", gives "ABC". Either brace is accepted in both places. If the first is missing,
    // only the address is read.
    ItemCursor items(object, xdata_application::kHyperlink);
    if (const OdString* address = items.takeText())
        target.hyperlinkAddress = context.decode(*address);
    items.takeBrace();
    if (const OdString* description = items.takeText())
        target.hyperlinkDescription = context.decode(*description);
    items.takeBrace();
    while (const OdString* more = items.takeText())
        target.hyperlinkDescription += context.decode(*more);
}

void readExtraParamXData(const OdDbObject& object, DocEntity& target, const DocHeader& header)
{
    // Without this return, the last step would still run for a target that already has a named
    // pattern, and replace its lines.
    if (!hasXDataApplication(object, xdata_application::kExtraParameters))
        return;

    ItemCursor items(object, xdata_application::kExtraParameters);
    DocFill& fill = target.fill;
    if (const std::int64_t* kind = items.takeLong())
        fill.kind = static_cast<std::int16_t>(*kind);
    // Both colors come twice, here as indexes and near the end as full words. The words win when
    // the list reaches that far.
    for (ColorWord* color : {&fill.color, &fill.secondColor}) {
        if (const std::int64_t* index = items.takeLong())
            *color = makeIndexColor(static_cast<std::int32_t>(*index));
    }
    // The order of these takes is the order of the stored items, so moving one misreads all that
    // follow.
    assignIfPresent(fill.patternScale, items.takeReal());
    assignIfPresent(fill.patternName, items.takeText());
    assignIfPresent(target.secondText, items.takeText());
    assignIfPresent(target.lineWidth, items.takeReal());
    assignIfPresent(fill.patternAngle, items.takeReal());
    for (ColorWord* color : {&fill.color, &fill.secondColor}) {
        if (const std::int64_t* word = items.takeLong())
            color->value = static_cast<std::uint32_t>(*word);
    }

    // Needs the name, scale and angle read above, so it stays last.
    if (fill.kind >= DocFill::kNamedPattern)
        fill.patternLines = header.getHatchPattern(fill.patternName, fill.patternScale, fill.patternAngle);
}

void readExtraLinetypeXData(const OdDbObject& object, DocEntity& target)
{
    // The cursor is gone after this line, but the pointer stays valid, as it points into the
    // object's own data.
    if (const std::int64_t* code = ItemCursor(object, xdata_application::kExtraLinetype).takeLong())
        target.linetypeCode = static_cast<LinetypeCode>(*code);
}

void readDimOverrides(const OdDbObject& object, DocDimension& target, ImportContext& context)
{
    DocDimOverrides& overrides = target.overrides;
    const auto fields = docDimOverrideFields();
    for (const DimensionOverride& item : dimensionOverrides(object)) {
        const auto field = std::ranges::find(fields, item.groupCode, &DocDimOverrideField::groupCode);
        if (field == fields.end() || !storeOverride(overrides, *field, item.value, context))
            continue;
        // Only a field that was really stored is marked; an unknown code or a wrong type leaves no
        // trace.
        overrides.mark(field->field);
        // A stored 1 becomes 0, and 0 becomes 1. A repeated item is stored afresh before it is
        // turned, so the last one counts.
        if (field->field == DocDimOverrides::Field::ExtensionLinesShown)
            overrides.extensionLinesShown = overrides.extensionLinesShown == 0; // the drawing says "suppressed"
    }
}

} // namespace zkx
