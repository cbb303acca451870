#pragma once

#include <cstdint>
#include <vector>

namespace zkx {
class OdDbDatabase;
} // namespace zkx

namespace zkx::dwg {

/// The handles that a file is written with. Readers in wide use take no handle above 31 bits, though the format
/// allows 64, so a drawing that has such handles is renumbered: handles below that keep their values, and the
/// others follow the highest of those in their own order. Every handle of an object or a sub-entity is mapped;
/// any other value (a handle in extended data that names nothing) stays as it is.
///
/// Mapping a mapped handle again gives it back unchanged, so a handle may pass through more than one step.
class HandleNumbering {
public:
    /// As the drawing has them.
    HandleNumbering() = default;
    explicit HandleNumbering(const OdDbDatabase& database);

    std::uint64_t operator()(std::uint64_t handle) const;
    /// Above every handle that is written, given the database's own seed.
    std::uint64_t seedAfter(std::uint64_t databaseSeed) const;
    bool isRenumbered() const { return !original_.empty(); }

private:
    /// By rising handle, the handles that change and what they become.
    std::vector<std::uint64_t> original_;
    std::vector<std::uint64_t> renumbered_;
};

} // namespace zkx::dwg
