#include "fuzz/dwg_reading.h"

/// The files before R13. The input's sixth byte picks the release, as a real file's does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const int release = size > 5 ? bytes[5] : 0;
    const std::string_view code = release == '2'   ? "AC1002"
                                  : release == '3' ? "AC1003"
                                  : release == '4' ? "AC1004"
                                  : release == '6' ? "AC1006"
                                                   : "AC1009";
    zkx::fuzzDwg({bytes, size}, code);
    return 0;
}
