#pragma once

namespace zkx::fit {

/// The root of the library's polymorphic classes. Only a whole object can be copied, never its base alone.
class FitObject {
public:
    virtual ~FitObject() = default;

protected:
    FitObject() = default;
    FitObject(const FitObject&) = default;
    FitObject& operator=(const FitObject&) = default;
};

} // namespace zkx::fit
