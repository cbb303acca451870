/*
 * Keeps one tally for each reason, with the handle of the first entity dropped for it, and makes a
 * single line of them in the order in which the reasons first came up.
 */
#include "export/dropped_entities.h"

#include "kit/base/handle.h"

#include <fmt/core.h>

#include <algorithm>

namespace zkx {

void DroppedEntities::add(std::string_view reason, std::string_view handleText)
{
    auto tally = std::ranges::find(tallies_, reason, &Tally::reason);
    // A new tally starts at zero and is counted below like a known one; later handles for the same
    // reason are not kept.
    if (tally == tallies_.end())
        tally = tallies_.insert(tally, {std::string(reason), OdDbHandle::fromString(handleText).toString()});
    ++tally->count;
}

std::size_t DroppedEntities::count() const
{
    std::size_t total = 0;
    for (const Tally& tally : tallies_)
        total += tally.count;
    return total;
}

std::string DroppedEntities::describe() const
{
    std::string text = fmt::format("{} {} left out", count(), count() == 1 ? "entity was" : "entities were");
    for (const Tally& tally : tallies_) {
        text += &tally == &tallies_.front() ? ": " : "; ";
        text += fmt::format("{} (handle {}", tally.reason, tally.firstHandle);
        // The first entity is named by its handle, so three of one reason read "and 2 more".
        text += tally.count == 1 ? ")" : fmt::format(" and {} more)", tally.count - 1);
    }
    return text;
}

} // namespace zkx
