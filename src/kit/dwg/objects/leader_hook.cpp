/*
 * Gives a slanting text leader its level last stroke, by putting one vertex before the end.
 */
#include "kit/dwg/objects/leader_hook.h"

#include "kit/db/dimension_overrides.h"

namespace zkx::dwg {

void addHookLine(OdDbLeader& leader, const OdDbDatabase& database)
{
    constexpr double kGreatestLevelSlant = toRadians(15);
    LeaderFields& fields = leader.fields();
    auto& vertices = fields.vertices;
    if (fields.annotationType != OdDbLeaderAnnotation::MText || !fields.annotation || fields.isSplined ||
        vertices.size() < 2)
        return;
    const OdGePoint3d end = vertices.back();
    const double slant = (end - vertices[vertices.size() - 2]).angleTo(fields.xDirection);
    // Leaders that run against the x direction count as level too: a slant of 170 degrees is taken
    // as 10 and gets no hook.
    if (!(std::min(slant, kPi - slant) > kGreatestLevelSlant))
        return;

    const DimensionVariables style = effectiveDimensionVariables(leader, fields.style, &database);
    const double length = style.dimasz * (style.dimscale > 0 ? style.dimscale : 1);
    if (!(length > 0))
        return;
    // The vertices A, end become A, start of hook, end, so the leader still ends at the same
    // point.
    vertices.insert(vertices.end() - 1,
                    end + fields.xDirection.normalOr(kXAxis) * (fields.isHookAlongX ? length : -length));
    fields.hasHookLine = true;
}

} // namespace zkx::dwg
