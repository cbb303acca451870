/*
 * Edits a hatch's boundary loops and pattern settings. The pattern setters only store their values
 * and raise isPatternStale, so the pattern's lines match again only once they have been remade;
 * appending a loop leaves that flag alone.
 */
#include "kit/db/entities/hatch.h"

namespace zkx {

std::string_view OdDbHatch::patternName() const
{
    if (fields_.isSolidFill)
        return kSolidName;
    return fields_.patternType == OdDbHatchPatternType::UserDefined ? kUserName : std::string_view(fields_.patternName);
}

void OdDbHatch::appendLoop(std::uint32_t type, OdArray<HatchEdge> edges)
{
    // isPolyline() tells readers which array to use, so the bit must agree with it: type 3 given
    // with edges is stored as 1.
    fields_.loops.push_back({.type = type & ~HatchLoop::kPolyline, .edges = std::move(edges)});
}

void OdDbHatch::appendLoop(std::uint32_t type, OdArray<HatchVertex> vertices)
{
    fields_.loops.push_back({.type = type | HatchLoop::kPolyline, .vertices = std::move(vertices)});
}

void OdDbHatch::setPattern(OdDbHatchPatternType type, OdString name)
{
    // A user-defined pattern called "solid" is no solid fill, and patternName() answers _USER for
    // it.
    fields_.isSolidFill = type == OdDbHatchPatternType::Predefined && equalsIgnoreCase(name, kSolidName);
    fields_.patternType = type;
    fields_.patternName = std::move(name);
    fields_.patternLines.clear();
    fields_.isPatternStale = true;
}

void OdDbHatch::setPatternScale(double scale)
{
    fields_.patternScale = scale;
    fields_.isPatternStale = true;
}

void OdDbHatch::setPatternAngle(double angle)
{
    fields_.patternAngle = angle;
    fields_.isPatternStale = true;
}

void OdDbHatch::setPatternDouble(bool on)
{
    fields_.patternDouble = on;
    fields_.isPatternStale = true;
}

} // namespace zkx
