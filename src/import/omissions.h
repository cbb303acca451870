#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zkx {

class OdDbEntity;

/// The entities that an import had to leave out, wholly or in part, or to change, because something was wrong with
/// them. They cost the drawing nothing else, but the user should hear of them.
class Omissions {
public:
    void add(const OdDbEntity& entity, std::string_view cause);
    /// One that is kept, with `change` made to it.
    void amend(const OdDbEntity& entity, std::string_view change);

    bool empty() const { return left_.count == 0 && changed_.count == 0; }

    /// One line that tells of the first of each sort, and counts the others.
    std::string summary() const;

private:
    struct Tally {
        std::size_t count = 0;
        std::string first;
    };

    Tally left_, changed_;
};

/// "INSERT with handle 2A", for messages.
std::string describeEntity(const OdDbEntity& entity);

} // namespace zkx
