#pragma once

#include "module/services/host_app_services.h"
#include "module/services/host_link.h"
#include "module/services/system_services.h"

namespace zkx {

/// Owns all that lives from one call of the module to the next. While it exists the kit is initialised, and knows the
/// module's services.
class ModuleApp {
public:
    ModuleApp() { InitInstance(); }
    ModuleApp(const ModuleApp&) = delete;
    ModuleApp& operator=(const ModuleApp&) = delete;
    ~ModuleApp() { ExitInstance(); }

    HostLink& host() { return host_; }
    SystemServices& systemServices() { return systemServices_; }
    HostAppServices& hostAppServices() { return hostAppServices_; }

private:
    void InitInstance();
    void ExitInstance();

    HostLink host_;
    SystemServices systemServices_;
    HostAppServices hostAppServices_{host_};
};

/// The one application object. The first call makes it, and it ends when the library is unloaded.
ModuleApp& theApp();

} // namespace zkx
