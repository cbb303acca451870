#include "module/module_app.h"

#include "acis/service/modeler.h"
#include "kit/base/registry.h"
#include "kit/shapes/entity_shapes.h"
#include "module/services/crypt_service.h"

namespace zkx {

void ModuleApp::InitInstance()
{
    odDbInitialize(&systemServices_);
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
    static ModuleApp app;
    return app;
}

} // namespace zkx
