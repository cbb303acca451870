#pragma once

#include "kit/base/error.h"

namespace zkx::test {

/// The code of the OdError that `action` raises; OdResult::Ok when it raises none.
template <class Action> OdResult errorCodeOf(Action action)
{
    try {
        action();
        return OdResult::Ok;
    } catch (const OdError& error) {
        return error.code();
    }
}

} // namespace zkx::test
