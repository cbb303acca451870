#include "platform/code_page.h"
#include "platform/user_values.h"

namespace zkx {

unsigned hostAnsiCodePageNumber()
{
    constexpr int kUsual = 1252;
    return static_cast<unsigned>(readUserValue(kAnsiCodePage, kUsual));
}

} // namespace zkx
