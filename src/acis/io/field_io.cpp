/*
 * Holds the list counts and the limit on subtype nesting that both directions share.
 */
#include "acis/io/field_io.h"

#include "acis/io/exception.h"

#include <algorithm>

namespace zkx::ACIS {

std::size_t FieldIo::count(std::size_t size)
{
    auto number = static_cast<std::int32_t>(size);
    field(number);
    return static_cast<std::size_t>(std::max(number, 0));
}

std::size_t FieldIo::countLine(std::size_t size)
{
    const std::size_t number = count(size);
    newLine();
    return number;
}

FieldIo::Nesting::Nesting(FieldIo& io) : io_(io)
{
    constexpr int kDeepest = 200;
    // Tested before the increment, because a constructor that throws gets no destructor call to
    // undo it. Level 200 is allowed, level 201 refused.
    if (io_.depth_ == kDeepest)
        throwUnexpected("subtypes are nested too deeply");
    ++io_.depth_;
}

} // namespace zkx::ACIS
