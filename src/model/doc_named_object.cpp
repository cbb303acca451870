/*
 * Keeps the extended properties of a named record and transfers them along with its handle and
 * second text. Values are packed when they are added and unpacked by the typed lookups, which
 * share one search by kind, length and name. The start of a record loads the handle, on which the
 * naming of a nameless record relies.
 */
#include "model/doc_named_object.h"

#include "model/object_list.h"
#include "platform/ascii.h"

#include <utility>

namespace zkx {
namespace {

constexpr std::string_view kRecoveryPrefix = "ZK_RECOVER_";

// An Integer of 3 bytes is passed over in the search, so `numberOr` is not handed a value cut
// short. Text has no least length and may be empty.
std::size_t leastLengthOf(PropertyKind kind)
{
    if (kind == PropertyKind::Real)
        return sizeof(double);
    return kind == PropertyKind::Integer ? sizeof(std::int32_t) : 0;
}

template <class Number> Number numberOr(const DocXProperty* property, Number absent)
{
    // Relies on the caller having searched for the kind that matches `Number`, since std::get
    // takes the value by that type without asking the property's kind.
    return property ? std::get<Number>(propertyValueToXValue(property->value)->data) : absent;
}

} // namespace

std::string recoveredName(std::string_view handleText)
{
    // The handle text "2A" gives "ZK_RECOVER_2A".
    return std::string(kRecoveryPrefix).append(handleText);
}

void DocNamedObject::addProperty(std::string_view name, const XValue& value)
{
    if (auto packed = xValueToPropertyValue(value)) {
        DocXProperty& property = properties.emplace_back();
        property.name = name.substr(0, DocXProperty::kMaxNameLength);
        property.value = std::move(*packed);
    }
}

const DocXProperty* DocNamedObject::findProperty(std::string_view name, PropertyKind kind) const
{
    const auto found = std::ranges::find_if(properties, [&](const DocXProperty& property) {
        return property.value.kind == kind && property.value.bytes.size() >= leastLengthOf(kind) &&
               equalsIgnoreCase(property.name, name);
    });
    return found == properties.end() ? nullptr : &*found;
}

DocXProperty* DocNamedObject::findProperty(std::string_view name, PropertyKind kind)
{
    // The cast removes only the const that std::as_const added.
    return const_cast<DocXProperty*>(std::as_const(*this).findProperty(name, kind));
}

double DocNamedObject::findRealProperty(std::string_view name, double absent) const
{
    return numberOr(findProperty(name, PropertyKind::Real), absent);
}

std::int32_t DocNamedObject::findIntProperty(std::string_view name, std::int32_t absent) const
{
    return numberOr(findProperty(name, PropertyKind::Integer), absent);
}

std::string DocNamedObject::findStringProperty(std::string_view name, std::string_view absent) const
{
    const DocXProperty* property = findProperty(name, PropertyKind::Text);
    return std::string(property ? upToTerminator(property->value.bytes) : absent);
}

void DocNamedObject::transferProperties(ExchangeArchive& archive)
{
    transferObjects<std::int32_t>(archive, properties);
}

void DocNamedObject::transferRecordStart(ExchangeArchive& archive)
{
    archive.stepProgress();
    storeTypeCode(archive);
    archive.transfer(secondText, handleText);
    transferProperties(archive);
}

void DocNamedObject::recoverEmptyName(std::string& name) const
{
    if (name.empty())
        name = recoveredName(handleText);
}

} // namespace zkx
