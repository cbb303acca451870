#pragma once

#include <memory>
#include <optional>
#include <string>

namespace zkx {

/// The metrics of one installed font, in heights of its capitals.
class TrueTypeFace {
public:
    virtual ~TrueTypeFace() = default;

    /// Nothing for a character that the font lacks.
    virtual std::optional<double> advance(char32_t character) const = 0;
    virtual double descent() const = 0;
};

struct TrueTypeRequest {
    std::string fileName; ///< Without folder; it is preferred to the family when such a file is installed.
    std::string family;   ///< UTF-8. Empty asks for the fall-back face.
    bool bold = false;
    bool italic = false;
};

/// The installed font that comes nearest, which lives as long as the process; null on a machine without fonts.
/// The first call loads the machine's font configuration.
const TrueTypeFace* findTrueTypeFace(const TrueTypeRequest& request);

} // namespace zkx
