/*
 * Runs a thousand rounds of opening, saving, failing and freeing against one loaded copy of the
 * library and checks that memory, file descriptors and the folder's contents stay level. A round
 * reports the calls that went wrong by name, and the test counts them over all rounds. Memory and
 * descriptors are measured once after a warm-up and again at the end, so what the library
 * allocates once and keeps does not count as a leak.
 */
#include "tests/support/scratch_folder.h"
#include "tests/support/small_dxf.h"
#include "zkxfiles/zkxfiles.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace zkx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsQuarantined = true; // freed memory is held back, so the resident size tells nothing
#elif defined(__has_feature)
// Clang answers through __has_feature, GCC through the macro tested above. The answer is 1 or 0
// and so serves directly as the constant.
constexpr bool kMemoryIsQuarantined = __has_feature(address_sanitizer);
#else
constexpr bool kMemoryIsQuarantined = false;
#endif

// Reads the first two fields of statm, total and resident size, both counted in pages; hence the
// multiplication by the page size. With 4096-byte pages, 500 resident pages give 2,048,000 bytes.
std::size_t residentBytes()
{
    std::size_t pages = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Counts the entries of the process's descriptor folder. The iterator holds a descriptor of its
// own while it reads, which is counted too; as this happens in every call, two results can still
// be compared.
std::size_t openFiles()
{
    const std::filesystem::directory_iterator descriptors("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(descriptors), end(descriptors)));
}

/// The exports of the library, looked up as a host that loads it by name does.
struct Library {
    Library() : handle(dlopen(ZKX_LIBRARY, RTLD_NOW)) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library()
    {
        if (handle)
            dlclose(handle);
    }

    template <class Function> Function* find(const char* name) const
    {
        return reinterpret_cast<Function*>(dlsym(handle, name));
    }

    // Must stay declared ahead of the function pointers: members are initialised in order of
    // declaration, and each pointer's initialiser calls find, which reads the handle.
    void* handle;
    decltype(zkfopen)* open = find<decltype(zkfopen)>("zkfopen");
    decltype(SaveFromHandle)* save = find<decltype(SaveFromHandle)>("SaveFromHandle");
    decltype(zkxGlobalFree)* release = find<decltype(zkxGlobalFree)>("zkxGlobalFree");
    decltype(zkxGetLastError)* lastError = find<decltype(zkxGetLastError)>("zkxGetLastError");
};

/// One round of a host's day: opens a sound drawing and saves it as DWG and as DXF; opens a cut one, which is
/// recovered; and fails to open what is no drawing or no file, and to save a freed document or into no folder.
/// Answers the calls that did not give what they should.
std::vector<std::string> oneRound(const Library& library, const test::ScratchFolder& folder)
{
    // Failures are gathered instead of asserted, so that a round runs to its end and frees its
    // documents even when a call in the middle goes wrong.
    std::vector<std::string> wrong;
    const auto expect = [&](bool right, const char* call) {
        if (!right)
            wrong.emplace_back(call);
    };
    const auto open = [&](const char* name) {
        return library.open(folder.path(name).c_str(), 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    const auto save = [&](const std::string& path, int16_t type, int16_t version, ZkxGlobal document) {
        return library.save(path.c_str(), type, version, 0, nullptr, document, nullptr, 0, nullptr, nullptr);
    };

    char* summary = nullptr;
    int32_t summaryLength = 0;
    const ZkxGlobal document =
        library.open(folder.path("plan.dxf").c_str(), 0, 0, nullptr, &summary, &summaryLength, nullptr, nullptr);
    // The summary is a malloc block that passes to the caller, unlike the document, which goes
    // back through zkxGlobalFree. If the open failed and left the pointer null, free does nothing.
    std::free(summary);
    expect(document != nullptr, "open plan.dxf");
    expect(save(folder.path("plan.dwg"), ZKX_SAVE_DWG, ZKX_VERSION_2000, document) == 1, "save plan.dwg");
    expect(save(folder.path("copy.dxf"), ZKX_SAVE_DXF, ZKX_VERSION_2004, document) == 1, "save copy.dxf");
    expect(library.release(document) == 1, "free the document");

    const ZkxGlobal recovered = open("cut.dxf");
    // The cut drawing gives a document and an error code at once, so a host cannot take a non-null
    // result to mean that the file was whole. The code is read before the next call into the
    // library can replace it.
    expect(recovered != nullptr && library.lastError() == ZKX_ERROR_END_OF_FILE, "recover cut.dxf");

    expect(open("noise.dxf") == nullptr, "refuse noise.dxf");
    expect(open("missing.dxf") == nullptr, "refuse missing.dxf");
    // Passes the handle released above on purpose: the save must recognise that it is no longer a
    // live block, answer 0 and set the error checked next.
    expect(save(folder.path("freed.dwg"), ZKX_SAVE_DWG, ZKX_VERSION_2000, document) == 0, "refuse a freed block");
    expect(library.lastError() == ZKX_ERROR_INVALID_INPUT, "tell of the freed block");
    // The recovered document is still held here, so the only reason to fail is the folder "gone",
    // which does not exist. It is released afterwards, since a failed save leaves the document
    // with the caller.
    expect(save(folder.path("gone/plan.dwg"), ZKX_SAVE_DWG, ZKX_VERSION_2000, recovered) == 0, "refuse no folder");
    expect(library.release(recovered) == 1, "free the recovered document");
    return wrong;
}

TEST(SharedLibrary, AThousandOpensAndSavesKeepNothingBehind)
{
    const test::ScratchFolder folder;
    folder.write("plan.dxf", test::kSmallDxf);
    folder.write("cut.dxf", test::kCutDxf);
    folder.write("noise.dxf", "no drawing at all\n");
    const Library library;
    ASSERT_TRUE(library.handle) << dlerror();

    constexpr int kRounds = 1000;
    constexpr int kWarmUp = 100;
    std::size_t settledMemory = 0;
    std::size_t settledFiles = 0;
    // Keyed by the call's description, so a failure prints which calls went wrong and in how many
    // rounds.
    std::map<std::string, int> wrong;
    for (int round = 0; round < kRounds; ++round) {
        for (const std::string& call : oneRound(library, folder))
            ++wrong[call];
        // True once, after round 100 (index 99), which leaves 900 rounds to be measured.
        if (round + 1 == kWarmUp) {
            settledMemory = residentBytes();
            settledFiles = openFiles();
        }
    }

    EXPECT_THAT(wrong, IsEmpty());
    // Descriptors get no allowance: a single one left open in the last 900 rounds fails the test.
    EXPECT_EQ(openFiles(), settledFiles);
    // The order matters to ElementsAre. Missing from the list are freed.dwg and anything under
    // "gone", the targets of the two refused saves; the good saves overwrite their files in each
    // round.
    EXPECT_THAT(folder.names(), ElementsAre("copy.dxf", "cut.dxf", "noise.dxf", "plan.dwg", "plan.dxf"))
        << "a failed save leaves no file";
    if (!kMemoryIsQuarantined) {
        // Allows 2 MiB (2 << 20 = 2,097,152 bytes) for noise in the allocator. Over 900 rounds
        // that is about 2,330 bytes a round, so a steady leak larger than this shows.
        EXPECT_LE(residentBytes(), settledMemory + (2U << 20)) << "each round keeps something";
    }
}

} // namespace
} // namespace zkx
