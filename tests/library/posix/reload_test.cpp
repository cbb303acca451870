/*
 * Loads the shared library three times in one process, converts the same drawing to DXF text each
 * time and unloads it again. The process runs under a locale with a decimal comma, so number
 * formatting that followed the C locale would show in the text. The text is copied into a string
 * of the host's before the library goes.
 */
#include "tests/support/scratch_folder.h"
#include "tests/support/small_dxf.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <clocale>
#include <dlfcn.h>

namespace zkx {
namespace {

using testing::HasSubstr;

template <class Function> Function* lookUp(void* library, const char* name)
{
    // The compiler cannot check the signature against the symbol; taking it from the header with
    // decltype keeps the two in step.
    return reinterpret_cast<Function*>(dlsym(library, name));
}

std::string dxfOf(void* library, const std::string& path)
{
    const ZkxGlobal block = lookUp<decltype(DwgFileToDXFHandle)>(library, "DwgFileToDXFHandle")(path.c_str());
    const void* bytes = lookUp<decltype(zkxGlobalLock)>(library, "zkxGlobalLock")(block);
    const std::size_t size = lookUp<decltype(zkxGlobalSize)>(library, "zkxGlobalSize")(block);
    return std::string(std::string_view(static_cast<const char*>(bytes), size));
}

TEST(SharedLibrary, CanBeUsedUnloadedAndUsedAgainUnderADecimalComma)
{
    // LOCPATH must be set before setlocale, which looks there for de_DE; the next two checks make
    // sure the comma is really in force, as the test would prove nothing without it.
    setenv("LOCPATH", ZKX_LOCALE_FOLDER, /*overwrite*/ 1);
    ASSERT_TRUE(std::setlocale(LC_ALL, "de_DE"));
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const test::ScratchFolder folder;
    const std::string drawing = folder.write("plan.dxf", test::kSmallDxf);

    for (int round = 0; round < 3; ++round) {
        void* library = dlopen(ZKX_LIBRARY, RTLD_NOW);
        ASSERT_TRUE(library) << dlerror();
        // The newline in front pins the start of the value, so 2.25 must stand at the beginning of
        // its line and with a point.
        EXPECT_THAT(dxfOf(library, drawing), AllOf(HasSubstr("\n2.25"), HasSubstr("\n0.125")));
        EXPECT_EQ(dlclose(library), 0);
        // RTLD_NOLOAD loads nothing and gives a handle only if the library is still resident, so
        // null proves that dlclose really unmapped it.
        EXPECT_FALSE(dlopen(ZKX_LIBRARY, RTLD_NOW | RTLD_NOLOAD)) << "it is still loaded";
    }
    std::setlocale(LC_ALL, "C");
}

} // namespace
} // namespace zkx
