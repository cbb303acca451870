#pragma once

#include <cstdio>
#include <exception>
#include <fstream>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

/// Whether this build can bound its address space: the sanitizers reserve far more than they use.
#if defined(__SANITIZE_ADDRESS__)
#define ZKX_BOUNDED_ADDRESS_SPACE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZKX_BOUNDED_ADDRESS_SPACE 0
#endif
#endif
#ifndef ZKX_BOUNDED_ADDRESS_SPACE
#define ZKX_BOUNDED_ADDRESS_SPACE 1
#endif

namespace zkx::test {

/// How a step ended in a child process that may take only so much memory.
enum class BoundedEnd { Done, Refused, OutOfMemory, Crashed };

inline const char* nameOf(BoundedEnd end)
{
    constexpr const char* kNames[] = {"done", "refused", "out of memory", "crashed"};
    return kNames[static_cast<int>(end)];
}

/// Runs `step` in a child process whose address space may grow by at most `bytes` beyond this one's. An exception
/// of the system's own (`std::exception` but for `std::bad_alloc`) is a refusal; the child's output is its own.
template <class Step> BoundedEnd runWithin(std::size_t bytes, Step step)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const auto limit = static_cast<rlim_t>(pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + bytes);
        const rlimit bound{limit, limit};
        setrlimit(RLIMIT_AS, &bound);
        BoundedEnd end = BoundedEnd::Done;
        try {
            step();
        } catch (const std::bad_alloc&) {
            end = BoundedEnd::OutOfMemory;
        } catch (const std::exception&) {
            end = BoundedEnd::Refused;
        }
        _exit(static_cast<int>(end));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return BoundedEnd::Crashed;
    return static_cast<BoundedEnd>(WEXITSTATUS(status));
}

} // namespace zkx::test
