#include "module/module_app.h"

#include "acis/service/modeler.h"
#include "kit/base/registry.h"
#include "kit/shapes/entity_shapes.h"
#include "module/services/crypt_service.h"

namespace zkx {
namespace {

/// Makes the application object, whose end the C runtime runs as the library is unloaded.
ModuleApp& initModuleApp()
{
    static ModuleApp app;
    return app;
}

/// The application object is made as the library is loaded, before any call: so the two messages have the same ids
/// in every process, whatever a host registers first.
[[maybe_unused]] const ModuleApp& loadedApp = initModuleApp();

} // namespace

ModuleApp::ModuleApp()
{
    InitInstance();
}

void ModuleApp::InitInstance()
{
    odDbInitialize(&services_);
    installEntityShapes();
    registerAcisModeler();
    registerCryptService();
}

void ModuleApp::ExitInstance()
{
    unregisterAcisModeler();
    unregisterCryptService();
    uninstallEntityShapes();
    odDbUninitialize();
}

ModuleApp& theApp()
{
    return initModuleApp();
}

} // namespace zkx
