#include "fuzz/dwg_reading.h"

/// The container of R13, R14 and 2000. The input's sixth byte picks one of the three, as a real file's does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const int release = size > 5 ? bytes[5] : 0;
    zkx::fuzzDwg({bytes, size}, release == '2' ? "AC1012" : release == '4' ? "AC1014" : "AC1015");
    return 0;
}
