/*
 * Owns the records and subtypes of a model and finds them by number. Records may be given indices
 * other than their positions, and `sortByIndex` must then run before any lookup.
 */
#include "acis/io/file.h"

#include <algorithm>

namespace zkx::ACIS {
namespace {

constexpr auto kIndexOf = [](const std::unique_ptr<ENTITY>& record) { return record->index; };

} // namespace

ENTITY& File::addEntity(std::unique_ptr<ENTITY> record)
{
    record->index = static_cast<std::int32_t>(records_.size());
    // The record lives on the heap, so this reference outlasts growth and sorting of the list.
    return *records_.emplace_back(std::move(record));
}

void File::sortByIndex()
{
    if (!std::ranges::is_sorted(records_, {}, kIndexOf))
        std::ranges::sort(records_, {}, kIndexOf);
}

std::optional<std::size_t> File::positionOf(AUXPointer pointer) const
{
    if (pointer.index < 0)
        return std::nullopt;
    const auto usual = static_cast<std::size_t>(pointer.index);
    // Direct hit when indices equal positions. With indices 0, 2 and 5, a pointer to 2 fails here,
    // as position 2 holds 5, and the search below finds position 1.
    if (usual < records_.size() && records_[usual]->index == pointer.index)
        return usual;

    const auto found = std::ranges::lower_bound(records_, pointer.index, {}, kIndexOf);
    if (found == records_.end() || (*found)->index != pointer.index)
        return std::nullopt;
    return static_cast<std::size_t>(found - records_.begin());
}

ENTITY* File::findEntityByIndex(std::int32_t index) const
{
    const auto position = positionOf({index});
    return position ? records_[*position].get() : nullptr;
}

SUBTYPE_OBJECT& File::addSubtype(std::unique_ptr<SUBTYPE_OBJECT> subtype)
{
    subtype->number = subtypes_.size();
    return *subtypes_.emplace_back(std::move(subtype));
}

SUBTYPE_OBJECT* File::findSubtypeByIndex(std::int32_t number) const
{
    // A negative number wraps to a huge position and so gives null.
    const auto position = static_cast<std::size_t>(number);
    return position < subtypes_.size() ? subtypes_[position].get() : nullptr;
}

} // namespace zkx::ACIS
