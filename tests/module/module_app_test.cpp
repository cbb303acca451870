#include "module/module_app.h"
#include "platform/window.h"

#include <gtest/gtest.h>

namespace zkx {
namespace {

TEST(ModuleApp, TheLibraryRegistersItsMessagesAsItLoadsSoThatTheirIdsAreTheSameInEveryProcess)
{
    // Asked in the other order, a process that registered them only now would number them the other way round.
    const std::uint32_t password = registerWindowMessage(ZKX_PASSWORD_MESSAGE);
    const std::uint32_t progress = registerWindowMessage(ZKX_PROGRESS_MESSAGE);
    EXPECT_EQ(password, progress + 1);
    EXPECT_EQ(theApp().host().progressMessage, progress);
}

} // namespace
} // namespace zkx
