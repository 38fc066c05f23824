// The main window's keyboard shortcuts.
#pragma once

#include <windows.h>

// A new accelerator table of the shortcuts; the caller destroys it.
HACCEL CreateMainAccelerators();
