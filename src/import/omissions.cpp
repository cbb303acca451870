#include "import/omissions.h"

#include "kit/db/entity.h"

#include <fmt/core.h>

namespace zkx {

void Omissions::add(const OdDbEntity& entity, std::string_view cause)
{
    if (++count_ == 1)
        first_ = fmt::format("{} ({})", describeEntity(entity), cause);
}

std::string Omissions::summary() const
{
    const std::string others = count_ > 1 ? fmt::format(" and {} more", count_ - 1) : "";
    return fmt::format("could not convert {}{}", first_, others);
}

std::string describeEntity(const OdDbEntity& entity)
{
    return fmt::format("{} with handle {}", namesOf(entity.kind()).dxfName, entity.handle().toString());
}

} // namespace zkx
