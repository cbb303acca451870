#pragma once

#include "kit/base/array.h"
#include "kit/base/string.h"
#include "kit/ge/point.h"
#include "platform/ascii.h"

#include <cstdint>
#include <unordered_map>

namespace zkx {

enum class OdDbHatchPatternType : std::int16_t { UserDefined = 0, Predefined = 1, Custom = 2 };

/// One family of parallel lines. A positive dash is drawn, a negative one is a gap, 0 is a dot; none is a solid line.
struct OdHatchPatternLine {
    double angle = 0;
    OdGePoint2d base;
    OdGeVector2d offset; ///< from one line to the next
    OdArray<double> dashes;
};

using OdHatchPattern = OdArray<OdHatchPatternLine>;

/// The patterns that are known by name, in any case: at scale 1 and angle 0, each offset in its line's own frame
/// (along, across). No pattern file is ever read.
class OdHatchPatternManager {
public:
    /// Null when the name is not known.
    const OdHatchPattern* loadPattern(std::string_view name) const
    {
        const auto found = patterns_.find(name);
        return found == patterns_.end() ? nullptr : &found->second;
    }

    /// False when the name is taken.
    bool appendPattern(OdString name, OdHatchPattern lines)
    {
        return patterns_.try_emplace(std::move(name), std::move(lines)).second;
    }

private:
    std::unordered_map<OdString, OdHatchPattern, HashIgnoreCase, EqualIgnoreCase> patterns_;
};

} // namespace zkx
