#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace zkx {

/// Overwrites memory that held a secret, in a way that no optimiser removes.
inline void secureZero(void* data, std::size_t size)
{
#ifdef _WIN32
    for (volatile auto* byte = static_cast<volatile unsigned char*>(data); size != 0; --size)
        *byte++ = 0;
#else
    explicit_bzero(data, size);
#endif
}

/// Empties a text that held a secret, overwriting all of its storage.
template <class Char> void wipe(std::basic_string<Char>& text)
{
    text.resize(text.capacity());
    secureZero(text.data(), text.size() * sizeof(Char));
    text.clear();
}

} // namespace zkx
