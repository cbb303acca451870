#pragma once

#include "kit/dwg/objects/tables.h"
#include "kit/dwg/writing/record_encoder.h"

#include <unordered_map>

namespace zkx::dwg {

/// The table of viewport entities, which files up to 2000 have and the database lacks: a record for each viewport
/// of the current paper space, after one that stands for none. Its handles follow the database's; in 2004 all are 0.
class ViewportEntityTable {
public:
    explicit ViewportEntityTable(const WriteContext& context);

    std::uint64_t handle() const { return handle_; }
    std::uint64_t recordOf(const OdDbEntity& viewport) const;
    /// That of the sheet's own viewport.
    std::uint64_t currentRecord() const { return records_.size() > 1 ? recordAt(1) : 0; }
    /// Above the database's handles and these.
    OdDbHandle handleSeed() const { return seed_; }

    void write(RecordEncoder& encoder) const;

private:
    std::uint64_t recordAt(std::size_t index) const { return handle_ + 1 + index; }

    std::uint64_t handle_ = 0;
    OdDbHandle seed_;
    std::vector<ViewportEntityRecord> records_;
    std::unordered_map<std::uint64_t, std::uint64_t> recordByViewport_;
};

} // namespace zkx::dwg
