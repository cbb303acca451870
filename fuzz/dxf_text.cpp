/*
 * Hands the raw input to recoverAndRewrite, which writes it back as text.
 */
#include "fuzz/dxf_drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zkx::recoverAndRewrite({data, size}, zkx::dxf::Form::Text);
    return 0;
}
