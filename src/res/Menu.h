// The main window's class menu (resource 101).
#pragma once

#include <windows.h>

void RegisterMainMenu(HINSTANCE instance);
