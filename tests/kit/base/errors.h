#pragma once

#include "kit/base/error.h"

namespace zkx::test {

/// The code of the OdError that `action` raises; Ok when it raises none.
template <class Action> OdResult errorOf(Action action)
{
    try {
        action();
    } catch (const OdError& error) {
        return error.code();
    }
    return OdResult::Ok;
}

} // namespace zkx::test
