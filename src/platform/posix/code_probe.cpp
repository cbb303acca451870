#include "platform/code_probe.h"

#include <iconv.h>

#include <array>
#include <bit>

namespace zkx {
namespace {

constexpr unsigned kByteValues = 0x100;
const auto kClosed = reinterpret_cast<iconv_t>(-1);

} // namespace

CodeProbe::CodeProbe(const char* name)
    : converter_(iconv_open(std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE", name))
{
}

CodeProbe::~CodeProbe()
{
    if (converter_ != kClosed)
        iconv_close(converter_);
}

char16_t CodeProbe::characterOf(unsigned code)
{
    std::array bytes{static_cast<char>(code >> 8), static_cast<char>(code)};
    std::size_t inLeft = code < kByteValues ? 1 : 2;
    char* in = bytes.data() + bytes.size() - inLeft;
    char16_t character = 0;
    std::size_t outLeft = sizeof character;
    char* out = reinterpret_cast<char*>(&character);
    if (converter_ == kClosed)
        return 0;

    iconv(converter_, &in, &inLeft, &out, &outLeft);
    iconv(converter_, nullptr, nullptr, &out, &outLeft); // some pages hold a letter back for its accent
    return inLeft == 0 ? character : 0;
}

} // namespace zkx
