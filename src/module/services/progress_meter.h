#pragma once

#include "kit/db/host_app_services.h"
#include "module/services/host_link.h"

namespace zkx {

/// The module's one progress counter. It reports 0 at both ends of a run, and in between whenever the percentage has
/// grown by more than 0.7. More steps than the limit give more than 100; a limit of 0 gives no report.
class ProgressMeter : public OdDbHostAppProgressMeter {
public:
    explicit ProgressMeter(const HostLink& host) : host_(host) {}

    void setLimit(std::int32_t steps) override { limit_ = steps; }
    void start(std::string_view = {}) override { restart(); }
    void stop() override { restart(); }
    void meterProgress() override;

private:
    void restart();

    const HostLink& host_;
    std::int32_t limit_ = 0;
    std::int64_t count_ = 0;
    std::int64_t countAtLastReport_ = 0;
};

} // namespace zkx
