#pragma once

#include "kit/db/entities/viewport.h"
#include "kit/dwg/legacy/read_context.h"

#include <map>
#include <memory>

/// Decodes the entity records of a file before R13, and puts each entity where it belongs.
namespace zkx::dwg::legacy {

/// Puts entities where they belong as they are read: in a space, in the open block, or behind the POLYLINE or
/// INSERT whose VERTEX or ATTRIB records follow. The context and the blocks must outlive the reader.
class EntityReader {
public:
    EntityReader(const ReadContext& context, const BlocksByOffset& blocks);
    ~EntityReader();

    /// Closes what the section before left open; the records that follow are of the blocks section or not.
    void beginSection(bool isBlocks);

    /// Reads the record at file offset `at`, which is neither erased nor a JUMP, and places what it holds; raises
    /// OdResult::BadDwg for damage. A BLOCK record that the table does not name may be named by `jumpedFrom`, the
    /// JUMP that led to it.
    void read(ByteSpan record, std::size_t at, std::optional<std::size_t> jumpedFrom);

    /// The VIEWPORT entities placed so far, by the file offset of their record.
    const std::map<std::size_t, OdSmartPtr<OdDbViewport>>& viewports() const;

private:
    class Placer;
    std::unique_ptr<Placer> placer_;
};

} // namespace zkx::dwg::legacy
