/*
 * Stores the window handle in the host link and returns that same handle.
 */
#include "module/entry_guard.h"
#include "module/module_app.h"
#include "zkxfiles/zkxfiles.h"

using namespace zkx;

ZkxWindowHandle SelectWindowHooks(ZkxWindowHandle window)
{
    return runEntryPoint(nullptr, [&] { return theApp().host().window = window; });
}
