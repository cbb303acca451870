#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zkx {

class OdDbEntity;

/// The entities that an import had to leave out, wholly or in part, because something was wrong with them.
/// They cost the drawing nothing else, but the user should hear of them.
class Omissions {
public:
    void add(const OdDbEntity& entity, std::string_view cause);

    bool empty() const { return count_ == 0; }

    /// One line that tells of the first, and counts the others.
    std::string summary() const;

private:
    std::size_t count_ = 0;
    std::string first_;
};

/// "INSERT with handle 2A", for messages.
std::string describeEntity(const OdDbEntity& entity);

} // namespace zkx
