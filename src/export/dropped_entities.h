#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zkx {

/// The entities of a document that a drawing could not take, counted by reason.
class DroppedEntities {
public:
    /// Reasons are fixed texts, so that there are few of them.
    void add(std::string_view reason, std::string_view handleText);

    std::size_t count() const;

    /// One line for the user: how many, why, and the first handle for each reason.
    std::string describe() const;

private:
    struct Tally {
        std::string reason;
        std::string firstHandle;
        std::size_t count = 0;
    };

    std::vector<Tally> tallies_;
};

} // namespace zkx
