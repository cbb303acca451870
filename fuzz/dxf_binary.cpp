#include "fuzz/dxf_drawing.h"

/// An input may leave out the signature, so that no run is spent on a damaged one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zkx;
    std::string file(asText({data, size}));
    if (!file.starts_with(dxf::kBinarySignature))
        file.insert(0, dxf::kBinarySignature);
    recoverAndRewrite(asBytes(file), dxf::Form::Binary);
    return 0;
}
