#pragma once

#include "kit/base/string.h"
#include "kit/db/object_id.h"

#include <array>
#include <string_view>
#include <vector>

namespace zkx::dxf {

/// What a name in a file may stand for. A `Picture` is a dimension's block, an `Arrow` that of its arrowhead.
enum class Named { Layer, Linetype, TextStyle, DimStyle, Block, Picture, Arrow, Ucs, MlineStyle };

/// Turns names into ids while a file is read. A file may use a name before it defines it, or never define it.
class NameResolver {
public:
    explicit NameResolver(OdDbDatabase& database) : database_(database) {}

    /// Sets `slot` now or, when the name is not yet known, in `finish`; until then it must stay where it is.
    void resolve(Named what, std::string_view name, OdDbObjectId& slot);

    /// The record of that name, which is made when there is none. Pictures, arrows, coordinate systems and
    /// multiline styles are never made, since an empty one would be worse than the default: they give null.
    OdDbObjectId supply(Named what, std::string_view name);

    /// Until this is called, every name waits for `finish`.
    void tablesAreRead() { hasSeenTables_ = true; }

    void finish();

private:
    struct Pending {
        Named what;
        OdString name;
        OdDbObjectId* slot;
    };

    /// A record that a name was found as, for names that stand in a symbol table as they are.
    struct Found {
        Named what;
        OdString name;
        OdDbObjectId id;
    };
    static constexpr std::size_t kFoundCount = 64;

    OdDbObjectId find(Named what, std::string_view name);
    OdDbObjectId findInTable(Named what, std::string_view name) const;

    OdDbDatabase& database_;
    std::vector<Pending> pending_;
    /// Entities name the same few records again and again; a table's look-up folds the case of every name.
    std::array<Found, kFoundCount> found_{};
    bool hasSeenTables_ = false;
};

/// The name under which the database knows a block: old files call the two spaces "$MODEL_SPACE" and "$PAPER_SPACE".
std::string_view standardBlockName(std::string_view name);

/// The name by which a file refers to `id`; that of the default when `id` names nothing.
std::string_view nameInFile(Named what, OdDbObjectId id);

} // namespace zkx::dxf
