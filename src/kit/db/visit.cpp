/*
 * Makes default objects by kind, through a table of constructors that is filled at compile time
 * from the class lists. The build also fails unless `kKindNames` lists the kinds in the order of
 * their values, so that a kind can serve as an index into it.
 */
#include "kit/db/visit.h"

namespace zkx {
namespace {

constexpr bool areKindNamesInOrder()
{
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (static_cast<std::size_t>(kKindNames[i].kind) != i)
            return false;
    return true;
}
static_assert(areKindNamesInOrder());

using Constructors = std::array<OdDbObjectPtr (*)(), kKindCount>;

template <class... Classes> constexpr void enter(OdDbClassList<Classes...>, Constructors& constructors)
{
    ((constructors[static_cast<std::size_t>(Classes::kKind)] = []() -> OdDbObjectPtr {
         return Classes::createObject();
     }),
     ...);
}

constexpr Constructors kConstructors = [] {
    // The braces make every entry null, and a kind that none of the three lists enters stays so.
    Constructors constructors{};
    enter(OdDbEntityClasses(), constructors);
    enter(OdDbRecordClasses(), constructors);
    enter(OdDbPlainClasses(), constructors);
    return constructors;
}();

} // namespace

OdDbObjectPtr createObjectOfKind(OdDbKind kind)
{
    const auto construct = kConstructors[static_cast<std::size_t>(kind)];
    return construct ? construct() : nullptr;
}

} // namespace zkx
