#pragma once

#include "tools/zkx/host_calls.h"

#include <cstdint>

namespace zkx::cli {

/// For as long as it lives, the library's window: it draws a progress bar when standard error is a terminal, and asks
/// for passwords when standard input is one.
class Terminal {
public:
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

private:
    static std::intptr_t receive(void* terminal, std::uint32_t message, std::uintptr_t first, std::intptr_t second);

    /// 0 takes the bar away.
    void showProgress(int percent);
    bool askForPassword();

    std::uint32_t progressMessage_ = registerMessage(ZKX_PROGRESS_MESSAGE);
    std::uint32_t passwordMessage_ = registerMessage(ZKX_PASSWORD_MESSAGE);
    ZkxWindowHandle window_ = createMessageWindow(receive, this);
    bool isTerminal_;
    int shownPercent_ = 0;
};

} // namespace zkx::cli
