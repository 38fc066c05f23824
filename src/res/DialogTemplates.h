// The program's dialog templates (resources 103, 105 to 109).
#pragma once

#include <windows.h>

void RegisterDialogTemplates(HINSTANCE instance);
