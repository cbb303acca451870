/*
 * Turns the library's last error into an exception, or after a successful call into a warning.
 */
#include "tools/zkx/library_results.h"

#include <cstdio>
#include <stdexcept>

namespace zkx::cli {

void checkCall(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error(zkxGetLastErrorText());
    if (zkxGetLastError() != ZKX_OK)
        std::fprintf(stderr, "zkx: warning: %s\n", zkxGetLastErrorText());
}

} // namespace zkx::cli
