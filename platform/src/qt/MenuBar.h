// A top-level window's menu bar, built from its menu (again whenever the menu changes);
// choosing an item posts WM_COMMAND.
#pragma once

#include <windows.h>

class QMenuBar;

namespace platform {

void BuildMenuBar(QMenuBar* bar, HMENU menu, HWND window);

}  // namespace platform
