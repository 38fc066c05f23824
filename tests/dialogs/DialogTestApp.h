// An application object for running the program's dialogs in a test: started with the module
// instance (its Run returns at once) and with the program's resources registered.
#pragma once

#include "Tool/window/cApp.h"
#include "res/Resources.h"

#include <resources/Registry.h>

class DialogTestApp : public cApp {
public:
    DialogTestApp() {
        Start(platform::ModuleInstance(), nullptr, SW_SHOWNORMAL);
        RegisterResources(GetInstance());
    }
    int Run(int) override { return 0; }
};
