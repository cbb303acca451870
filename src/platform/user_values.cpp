#include "platform/user_values.h"

#include "platform/ascii.h"

#include <charconv>

namespace zkx {

int readUserValue(std::string_view name, int fallback)
{
    const std::optional<std::string> text = getUserValue(name);
    if (!text)
        return fallback;
    std::string_view digits = trim(*text);
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

} // namespace zkx
