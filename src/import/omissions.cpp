/*
 * Keeps two tallies, one of entities left out and one of entities changed, each with a count and
 * the text of its first entry, from which summary() builds one line.
 */
#include "import/omissions.h"

#include "kit/db/entity.h"

#include <fmt/core.h>

namespace zkx {
namespace {

std::string told(std::string_view verb, std::size_t count, std::string_view first)
{
    // A count of 3 adds " and 2 more"; a count of 1 adds nothing.
    const std::string others = count > 1 ? fmt::format(" and {} more", count - 1) : "";
    return fmt::format("{} {}{}", verb, first, others);
}

} // namespace

void Omissions::add(const OdDbEntity& entity, std::string_view cause)
{
    // Only the first entry is formatted; later ones cost just the increment.
    if (++left_.count == 1)
        left_.first = fmt::format("{} ({})", describeEntity(entity), cause);
}

void Omissions::amend(const OdDbEntity& entity, std::string_view change)
{
    if (++changed_.count == 1)
        changed_.first = fmt::format("{} ({})", describeEntity(entity), change);
}

std::string Omissions::summary() const
{
    std::string text = left_.count ? told("could not convert", left_.count, left_.first) : "";
    if (changed_.count)
        text += (text.empty() ? "" : "; ") + told("changed", changed_.count, changed_.first);
    return text;
}

std::string describeEntity(const OdDbEntity& entity)
{
    return fmt::format("{} with handle {}", namesOf(entity.kind()).dxfName, entity.handle().toString());
}

} // namespace zkx
