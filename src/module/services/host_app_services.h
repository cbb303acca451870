#pragma once

#include "kit/db/host_app_services.h"
#include "module/services/drawing_cache.h"
#include "module/services/font_list.h"
#include "module/services/host_link.h"
#include "module/services/progress_meter.h"

#include <optional>

namespace zkx {

/// The services of every database that the module reads or creates.
class HostAppServices : public OdDbHostAppServices {
public:
    explicit HostAppServices(const HostLink& host) : host_(host), meter_(host) {}

    OdDbHostAppProgressMeter& progressMeter() override { return meter_; }
    std::string substituteFont(const OdTtfDescriptor& font) override;
    std::optional<std::u16string> getPassword(const std::string& drawingName, bool isXref) override;

    /// The plain read, which raises for a damaged file. While a database that was read from that name is alive, it is
    /// the answer.
    OdDbDatabasePtr readFile(const std::string& fileName);

private:
    const HostLink& host_;
    ProgressMeter meter_;
    DrawingCache cache_;
    std::optional<FontList> fonts_;
};

} // namespace zkx
