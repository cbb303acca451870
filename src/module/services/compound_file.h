#pragma once

#include "kit/base/array.h"

#include <memory>
#include <string_view>

namespace zkx {

/// A compound file held in memory, read by the system's own reader of them.
class CompoundFile {
public:
    /// Damaged or foreign bytes give a file that has no streams.
    explicit CompoundFile(OdBinaryData bytes);
    CompoundFile(CompoundFile&&) noexcept;
    ~CompoundFile();

    /// The bytes of the stream of that name in the root storage, its characters taken as Latin-1; empty when there is
    /// no such stream or it can't be read.
    OdBinaryData streamContents(std::string_view name) const;

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
};

} // namespace zkx
