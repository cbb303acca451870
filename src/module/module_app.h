#pragma once

#include "import/converters/converter_context.h"
#include "module/services/host_app_services.h"
#include "module/services/host_link.h"
#include "module/services/system_services.h"

#include <cstdint>

namespace zkx {

/// The services that the kit calls back, in one object: the system's part first, then the application's.
class ModuleServices : public SystemServices, public HostAppServices {
public:
    explicit ModuleServices(const HostLink& host) : HostAppServices(host) {}
};

/// Owns all that lives from one call of the module to the next. While it exists the kit is initialised, and knows the
/// module's services.
///
/// Every call that opens, saves, plots or takes a preview runs with converters of its own: see `ConverterScope`.
class ModuleApp {
public:
    /// Builds the members, the host's link registering the two messages of its window, then initialises the kit.
    ModuleApp();
    ModuleApp(const ModuleApp&) = delete;
    ModuleApp& operator=(const ModuleApp&) = delete;
    ~ModuleApp() { ExitInstance(); }

    HostLink& host() { return host_; }
    ModuleServices& services() { return services_; }
    SystemServices& systemServices() { return services_; }
    HostAppServices& hostAppServices() { return services_; }

    void createConverters() { converters_.createConverters(); }
    void releaseConverters() { converters_.releaseConverters(); }

private:
    void InitInstance();
    void ExitInstance();

    HostLink host_;
    ModuleServices services_{host_};
    /// The last member, so that it goes first: the converters end before the services.
    ConverterContext converters_;
};

/// The one application object. It is made as the library is loaded (`initModuleApp`), and ends as it is unloaded.
ModuleApp& theApp();

/// The converters of one call of the module, released as the call ends, by an error too.
using CallConverters = ConverterScope<ModuleApp>;

} // namespace zkx
