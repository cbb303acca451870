#pragma once

#include <cstring>
#include <string>

namespace zkx {

/// Empties a text that held a secret, overwriting all of its storage in a way that no optimiser removes.
template <class Char> void wipe(std::basic_string<Char>& text)
{
    text.resize(text.capacity());
    explicit_bzero(text.data(), text.size() * sizeof(Char));
    text.clear();
}

} // namespace zkx
