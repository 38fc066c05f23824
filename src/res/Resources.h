// Registers all of the program's resources under its module instance, as the platform finds
// them bound into the module: WinMain does it before anything else.
#pragma once

#include <windows.h>

void RegisterResources(HINSTANCE instance);
