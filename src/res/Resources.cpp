/*
 * Registers menu, icon and dialog templates under the same module instance.
 */
#include "res/Resources.h"

#include "res/DialogTemplates.h"
#include "res/Icon.h"
#include "res/Menu.h"

void RegisterResources(HINSTANCE instance) {
    RegisterMainMenu(instance);
    RegisterIcon(instance);
    RegisterDialogTemplates(instance);
}
