#include "platform/code_page.h"

#include <windows.h>

namespace zkx {

unsigned hostAnsiCodePageNumber()
{
    return GetACP();
}

} // namespace zkx
