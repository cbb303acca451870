#pragma once

#include "kit/db/tables/block_record.h"
#include "kit/dxf/object_frame.h"

#include <unordered_set>

namespace zkx::dxf {

/// Puts entities where they belong as they are read: in the open block or in a space, or behind the polyline or insert
/// that they follow. A block or sequence that is never closed ends where the next begins.
class BlockBuilder {
public:
    explicit BlockBuilder(Source& source) : source_(source) {}

    /// Takes vertices, and the records that open and close blocks, sequences and repetitions. False for any other. A
    /// vertex that follows no polyline is left out, and a recovering read says so, once for the vertices in a row.
    bool readStructure(const Record& record);

    /// `entity` has been read from `groups`.
    void place(const Input& groups, OdDbEntity& entity);

    void endSection();

private:
    void beginBlock(const Record& record);
    void endBlock(const Record& record);
    void addVertex(const Record& record);
    void endSequence(const Record& record);
    void beginRepetition();
    void endRepetition(const Record& record);

    OdDbBlockTableRecord& recordOfBlock(const Input& groups);
    OdDbBlockTableRecord& spaceOf(const Input& groups, const OdDbEntity& entity);
    OdDbBlockTableRecord& modelSpace();
    OdDbBlockTableRecord& currentBlock() { return block_ ? *block_ : modelSpace(); }

    Source& source_;
    OdDbBlockTableRecord* block_ = nullptr;
    OdDbBlockTableRecord* modelSpace_ = nullptr;
    std::unordered_set<const OdDbBlockTableRecord*> defined_;
    std::unordered_set<const OdDbBlockTableRecord*> sheetsWithViewport_;
    OdDbEntity* sequence_ = nullptr;
    SubEntityOwner sequenceOwner_;
    bool followsStrayVertex_ = false;      ///< The last record was a vertex that was left out.
    std::vector<std::size_t> repetitions_; ///< For each that is open, the place of its first entity in the block.
};

} // namespace zkx::dxf
