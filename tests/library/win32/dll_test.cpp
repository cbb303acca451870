// The DLL as a Windows host uses it: loaded by name, its blocks freed with GlobalFree, its window messages sent to a
// real window of the host's.

#include "tests/support/scratch_folder.h"
#include "tests/support/small_dxf.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <windows.h>

#include <vector>

namespace zkx {
namespace {

using testing::HasSubstr;

// Holds the DLL loaded for as long as the object lives; copying is barred because two owners would
// call FreeLibrary twice for one load.
struct Dll {
    Dll() : module(LoadLibraryA("zkxfiles.dll")) {}
    Dll(const Dll&) = delete;
    Dll& operator=(const Dll&) = delete;
    ~Dll()
    {
        if (module)
            FreeLibrary(module);
    }

    template <class Function> Function* find(const char* name) const
    {
        // The step through void* keeps compilers from warning about a cast between unrelated
        // function types, as GetProcAddress returns a generic FARPROC.
        return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    }

    // Declared first because the initialisers of the pointers below look their functions up in it.
    HMODULE module;
    decltype(zkfopen)* open = find<decltype(zkfopen)>("zkfopen");
    decltype(DwgFileToDXFHandle)* toDxf = find<decltype(DwgFileToDXFHandle)>("DwgFileToDXFHandle");
    decltype(SelectWindowHooks)* selectWindow = find<decltype(SelectWindowHooks)>("SelectWindowHooks");
};

// Copies the block while it is locked. GlobalSize may be larger than the size asked for at
// allocation, so the string can end in extra bytes; callers search it for parts and do not compare
// it whole.
std::string textOf(HGLOBAL block)
{
    const std::string text(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
    GlobalUnlock(block);
    return text;
}

TEST(Dll, CanBeLoadedUsedFreedAndLoadedAgain)
{
    const test::ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", test::kSmallDxf);
    for (int round = 0; round < 3; ++round) {
        {
            const Dll dll;
            ASSERT_TRUE(dll.module && dll.toDxf);
            const HGLOBAL block = dll.toDxf(drawing.c_str());
            ASSERT_TRUE(block);
            EXPECT_EQ(GlobalFlags(block) & GMEM_DISCARDED, 0U);
            EXPECT_THAT(textOf(block), AllOf(HasSubstr("AC1015"), HasSubstr("\n2.25"), HasSubstr("\n0.125")));
            // GlobalFree answers null on success and the handle itself on failure.
            EXPECT_EQ(GlobalFree(block), nullptr);
        }
        // Stands outside the inner braces so that the destructor of dll has already run; inside
        // them the module would still be loaded.
        EXPECT_FALSE(GetModuleHandleA("zkxfiles.dll")) << "it is still loaded";
    }
}

std::vector<int> progress;
// Windows gives the same number to everyone who registers the same string, which is how the host
// and the DLL agree on the message without a fixed constant.
UINT progressMessage = RegisterWindowMessageA(ZKX_PROGRESS_MESSAGE);

LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM first, LPARAM second)
{
    if (message == progressMessage)
        progress.push_back(static_cast<int>(first));
    return DefWindowProcA(window, message, first, second);
}

TEST(Dll, TheHostsWindowIsToldOfProgress)
{
    const test::ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", test::kSmallDxf);
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = hostProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ZkxTestHost";
    RegisterClassA(&windowClass);
    // A message-only window is enough, since it receives what is sent to it directly. The test
    // runs no message loop, so progress has to arrive through calls of the window procedure during
    // open.
    const HWND window =
        CreateWindowExA(0, "ZkxTestHost", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_TRUE(window);

    const Dll dll;
    EXPECT_EQ(dll.selectWindow(window), window);
    const HGLOBAL document = dll.open(drawing.c_str(), 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(document);
    GlobalFree(document);
    ASSERT_FALSE(progress.empty());
    // The meter starts at 0 and is put back to 0 at the end, so the last value is 0 and not the
    // highest one reached.
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 0);
    // Detaches the window before it is destroyed, so the DLL holds no handle to a dead window
    // while it is still loaded.
    dll.selectWindow(nullptr);
    DestroyWindow(window);
}

} // namespace
} // namespace zkx
