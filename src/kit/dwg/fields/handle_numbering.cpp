/*
 * Works out which handles a written drawing keeps and which it gets anew. The constructor scans
 * the database and fills two parallel vectors, one of the handles that change and one of their
 * replacements; both stay empty when nothing needs changing. The call operator then looks a handle
 * up by binary search, which relies on the first vector being sorted.
 */
#include "kit/dwg/fields/handle_numbering.h"

#include "kit/db/database.h"
#include "kit/db/sub_entities.h"

#include <algorithm>

namespace zkx::dwg {
namespace {

constexpr std::uint64_t kHighestPortableHandle = INT32_MAX;

/// Calls `visit` with the handle of each object and sub-entity.
template <class Visit> void forEachHandle(const OdDbDatabase& database, Visit visit)
{
    database.forEachObject([&](const OdDbObject& object) {
        visit(object.handle().value());
        forEachSubEntity(object, [&](const OdDbSubEntity& part) { visit(part.handle.value()); });
    });
}

} // namespace

HandleNumbering::HandleNumbering(const OdDbDatabase& database)
{
    if (database.handseed().value() <= kHighestPortableHandle)
        return; // the seed is above every handle in use
    // This first pass only tests, so a drawing with a high seed but no high handle collects
    // nothing.
    bool hasHighHandles = false;
    forEachHandle(database, [&](std::uint64_t handle) { hasHighHandles |= handle > kHighestPortableHandle; });
    if (!hasHighHandles)
        return;

    std::vector<std::uint64_t> handles;
    forEachHandle(database, [&](std::uint64_t handle) { handles.push_back(handle); });
    std::ranges::sort(handles);
    const auto firstHigh = std::ranges::upper_bound(handles, kHighestPortableHandle);
    // With handles 1, 5, 0x80000000 and 0x90000000, the last two become 6 and 7.
    std::uint64_t next = firstHigh == handles.begin() ? 1 : *(firstHigh - 1) + 1;
    for (auto at = firstHigh; at != handles.end(); ++at) {
        // Equal handles are neighbours after the sort; skipping repeats gives each distinct handle
        // one replacement.
        if (!original_.empty() && original_.back() == *at)
            continue;
        original_.push_back(*at);
        renumbered_.push_back(next++);
    }
}

std::uint64_t HandleNumbering::operator()(std::uint64_t handle) const
{
    if (handle <= kHighestPortableHandle || original_.empty())
        return handle;
    const auto found = std::ranges::lower_bound(original_, handle);
    if (found == original_.end() || *found != handle)
        return handle;
    return renumbered_[static_cast<std::size_t>(found - original_.begin())];
}

std::uint64_t HandleNumbering::seedAfter(std::uint64_t databaseSeed) const
{
    return isRenumbered() ? renumbered_.back() + 1 : databaseSeed;
}

} // namespace zkx::dwg
