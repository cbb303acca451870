#pragma once

#include "tools/zkx/host_calls.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace zkx::cli {

/// To follow every entry point. Throws its last error when it failed; when it succeeded, prints any notice of what it
/// repaired or left out.
void checkCall(bool succeeded);

/// Owns the block that an entry point has just answered.
class Block {
public:
    /// Does `checkCall`.
    explicit Block(ZkxGlobal answer) : handle_(answer) { checkCall(answer != nullptr); }

    ZkxGlobal handle() const { return handle_.get(); }
    std::string_view bytes() const { return blockBytes(handle()); }

private:
    struct Free {
        void operator()(ZkxGlobal block) const { freeBlock(block); }
    };

    std::unique_ptr<std::remove_pointer_t<ZkxGlobal>, Free> handle_;
};

} // namespace zkx::cli
