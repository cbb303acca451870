#include "fuzz/dwg_reading.h"

/// The container of 2004: its maps, its pages and their compression.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    zkx::fuzzDwg({bytes, size}, "AC1018");
    return 0;
}
