// The program's icon (resource 102): the main window's class icon and the about box's picture.
#pragma once

#include <windows.h>

void RegisterIcon(HINSTANCE instance);
