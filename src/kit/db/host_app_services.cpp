/*
 * Starts and limits the meter of a progress scope, shares one plot settings validator among all
 * services, and makes databases that are bound to the services that made them.
 */
#include "kit/db/host_app_services.h"

#include "kit/db/database.h"
#include "kit/db/objects/plot_settings_validator.h"

#include <algorithm>
#include <limits>

namespace zkx {

OdDbProgressScope::OdDbProgressScope(OdDbHostAppProgressMeter& meter, std::size_t steps, std::string_view text)
    : meter_(meter)
{
    // Capped at 2147483647, since a larger count would not fit the meter's 32-bit limit.
    meter_.setLimit(static_cast<std::int32_t>(std::min<std::size_t>(steps, std::numeric_limits<std::int32_t>::max())));
    meter_.start(text);
}

const OdDbPlotSettingsValidator& OdDbHostAppServices::plotSettingsValidator() const
{
    static constexpr OdDbPlotSettingsValidator kValidator;
    return kValidator;
}

OdSmartPtr<OdDbDatabase> OdDbHostAppServices::createDatabase(bool createDefaults)
{
    auto database = OdDbDatabase::createObject(this);
    if (createDefaults)
        database->initialize();
    return database;
}

} // namespace zkx
